/*
 * Turns changes of the enabled flag into lifecycle notifications and hands routine calls to the
 * scheduler with this behaviour as their owner.
 */
#include "engine/object/Behaviour.h"

#include "engine/object/Lifecycle.h"
#include "engine/object/RoutineScheduler.h"

namespace engine {

void Behaviour::enabled(bool value) {
    if (m_Enabled == value) {
        return;
    }
    // Stored before the notification, so lifecycle code reads the new value.
    m_Enabled = value;
    if (IsAlive()) {
        detail::LifecycleAccess::EnabledChanged(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return detail::RoutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    detail::RoutineScheduler::Stop(*this, handle);
}

void Behaviour::StopAllRoutines() {
    detail::RoutineScheduler::StopAll(*this);
}

} // namespace engine
