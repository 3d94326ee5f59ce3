/*
 * Supplies the frame step that running animations add to their elapsed time, and registers the
 * time-scale flag with four parameterless methods that content can call by name.
 */
#include "ui/visibility/EZAnimBase.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Time.h"

float EZAnimBase::FrameTime() const {
    return m_IsIgnoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void EZAnimBase::Reflect(engine::TypeBuilder<EZAnimBase>& t) {
    t.Base<engine::Behaviour>();
    t.Field("isIgnoreTimeScale", &EZAnimBase::m_IsIgnoreTimeScale);
    // Content wires these from events (a button's click, a panel's show).
    t.Method("Play", &EZAnimBase::PlayForward);
    // The registered forwarders call the virtual methods, so a derived animation's override is
    // what runs.
    t.Method("InversePlay", &EZAnimBase::PlayBackward);
    t.Method("SetToStart", &EZAnimBase::ToStart);
    t.Method("SetToEnd", &EZAnimBase::ToEnd);
}
