/*
 * Connects events to state changes. A firing event calls its transition's handler, which hands the
 * target state to the owning state, and that raises ChangeState for whoever listens. Subscriptions
 * last from Awake to OnDestroy, while entering and leaving merely switch the behaviour and the
 * events on and off.
 */
#include "services/statemachine/behaviour/State.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::StateMachineBehaviour {

void State::EventTriggerTransition::Subscribe(std::function<void(State*)> onTriggered) {
    callback = std::move(onTriggered);
    // The callback is stored even when no event is set; such a transition simply has no
    // subscription.
    if (StateEvent* event = Event.get()) {
        m_Handler = event->Triggered.Add([this] { OnTriggered(); });
    }
}

void State::EventTriggerTransition::Unsubscribe() {
    if (StateEvent* event = Event.get(); event != nullptr && !m_Handler.IsNull()) {
        event->Triggered.Remove(m_Handler);
    }
    // Clearing the handle makes a second call harmless, as a null handle skips the removal.
    m_Handler = {};
}

void State::EventTriggerTransition::OnTriggered() {
    if (callback) {
        // An unset target is passed on as null, which leaves the controller without a current
        // state.
        callback(NewState.get());
    }
}

void State::EventTriggerTransition::Reflect(engine::TypeBuilder<EventTriggerTransition>& t) {
    t.Field("Event", &EventTriggerTransition::Event);
    t.Field("NewState", &EventTriggerTransition::NewState);
}

// The transitions are subscribed for the state's whole life, so their addresses must not move after.
void State::Awake() {
    for (EventTriggerTransition& transition : m_TriggerTransitions) {
        transition.Subscribe([this](State* newState) { OnEventCallback(newState); });
    }
}

void State::OnDestroy() {
    for (EventTriggerTransition& transition : m_TriggerTransitions) {
        transition.Unsubscribe();
    }
}

void State::OnEventCallback(State* newState) {
    ChangeState.Invoke(newState);
}

void State::EnterState() {
    if (StateBehaviour* behaviour = m_Behaviour.get()) {
        behaviour->OnBehaviourEnable();
    }
    // The behaviour is enabled first, so an event that fires as soon as it is enabled finds it
    // prepared.
    for (const EventTriggerTransition& transition : m_TriggerTransitions) {
        if (StateEvent* event = transition.Event.get()) {
            event->EnableTrigger();
        }
    }
}

void State::LeaveState() {
    if (StateBehaviour* behaviour = m_Behaviour.get()) {
        behaviour->OnBehaviourDisable();
    }
    for (const EventTriggerTransition& transition : m_TriggerTransitions) {
        if (StateEvent* event = transition.Event.get()) {
            event->DisableTrigger();
        }
    }
}

void State::Reflect(engine::TypeBuilder<State>& t) {
    t.Base<engine::Behaviour>();
    t.Field("Behaviour", &State::m_Behaviour).Private();
    t.Field("TriggerTransitions", &State::m_TriggerTransitions).Private();
}

} // namespace Corvane::StateMachineBehaviour
