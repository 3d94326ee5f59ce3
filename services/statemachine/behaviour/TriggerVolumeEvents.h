/*
 * Turns a volume's collider events into a state event, filtered by tag. One template serves both
 * directions, its bool choosing the source event. The subscription is made in Awake or on setting
 * a volume, moves along when the volume is replaced, and ends in OnDestroy. Enabling and disabling
 * are not overridden, so the volume is heard whether or not the state is current.
 */
#pragma once
#include "engine/object/Ref.h"
#include "levels/TriggerEvent.h"
#include "services/statemachine/behaviour/StateEvent.h"

#include <string>

namespace Corvane::StateMachineBehaviour {

// Fires when an object enters (or leaves) the volume and `tagCompare` is empty or its tag.
template <bool OnEnter> class TriggerVolumeEvent : public StateEvent {
public:
    TriggerEvent* trigger() const noexcept { return m_Trigger.get(); }
    void trigger(TriggerEvent* value) {
        // The handler must come off the old volume before the reference changes, because Source
        // looks at the current one.
        Unsubscribe();
        m_Trigger = engine::Ref<TriggerEvent>(value);
        Subscribe();
    }
    const std::string& tagCompare() const noexcept { return m_TagCompare; }
    void tagCompare(std::string value) { m_TagCompare = std::move(value); }

    template <class Derived> static void ReflectVolume(engine::TypeBuilder<Derived>& t) {
        t.template Base<StateEvent>();
        t.Field("trigger", &TriggerVolumeEvent::m_Trigger).Private();
        t.Field("tagCompare", &TriggerVolumeEvent::m_TagCompare).Private();
    }

protected:
    void Awake() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    engine::Event<engine::Collider&>* Source() const {
        TriggerEvent* volume = m_Trigger.get();
        if (volume == nullptr) {
            return nullptr;
        }
        return OnEnter ? &volume->OnTriggerEnteredEvent : &volume->OnTriggerExitedEvent;
    }
    void Subscribe() {
        // The setter may have subscribed before Awake runs; without the flag one entry would then
        // fire twice.
        if (auto* source = Source(); source != nullptr && !m_Subscribed) {
            source->Add(this, &TriggerVolumeEvent::OnVolumeEvent);
            m_Subscribed = true;
        }
    }
    void Unsubscribe() {
        if (auto* source = Source(); source != nullptr && m_Subscribed) {
            source->Remove(this, &TriggerVolumeEvent::OnVolumeEvent);
        }
        // Cleared even when the volume is gone, so that another volume can be subscribed later.
        m_Subscribed = false;
    }
    void OnVolumeEvent(engine::Collider& other) {
        if (m_TagCompare.empty() || other.CompareTag(m_TagCompare)) {
            Trigger();
        }
    }

    engine::Ref<TriggerEvent> m_Trigger;
    std::string m_TagCompare;
    bool m_Subscribed = false;
};

class EnterTrigger : public TriggerVolumeEvent<true> {
public:
    static void Reflect(engine::TypeBuilder<EnterTrigger>& t);
};

class ExitTrigger : public TriggerVolumeEvent<false> {
public:
    static void Reflect(engine::TypeBuilder<ExitTrigger>& t);
};

} // namespace Corvane::StateMachineBehaviour
