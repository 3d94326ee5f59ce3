/*
 * Runs the states: starting one enables its behaviour and events and subscribes its transitions. A
 * firing event travels through the transition to the state and on to the controller, which stops
 * the old state and starts the target. The switch takes place inside the call that raised the
 * event, so code after a trigger may already run with another state current.
 */
#include "services/statemachine/StateMachine.h"

namespace Corvane::StateMachine {

void StateMachine::PredicateEvent::Update() {
    if (m_Predicate && m_Predicate()) {
        Trigger();
    }
}

void StateMachine::ManualEvent::InvokeTrigger() const {
    if (Enabled()) {
        Trigger();
    }
}

void StateMachine::ActionBehaviour::Enable() {
    // The flag changes before the action runs, so the action already sees the behaviour as
    // enabled; Disable keeps the same order.
    SetEnabled(true);
    if (m_OnEnable) {
        m_OnEnable();
    }
}

void StateMachine::ActionBehaviour::Disable() {
    SetEnabled(false);
    if (m_OnDisable) {
        m_OnDisable();
    }
}

void StateMachine::ActionBehaviour::Update() {
    if (m_OnUpdate) {
        m_OnUpdate();
    }
}

StateMachine::State::Transition::~Transition() {
    // The event is shared and may outlive this transition, so it must not keep a handler to a dead
    // object.
    UnSub();
}

void StateMachine::State::Transition::Sub() {
    m_TriggerEvent->Triggered.Add(this, &Transition::OnTriggered);
}

void StateMachine::State::Transition::UnSub() {
    if (m_TriggerEvent) {
        m_TriggerEvent->Triggered.Remove(this, &Transition::OnTriggered);
    }
}

void StateMachine::State::Transition::OnTriggered() {
    EventTriggered.Invoke(*this);
}

// Events raised while the state enables its parts reach no transition: the transitions subscribe last.
void StateMachine::State::Start(IEventCallback& callback) {
    for (const auto& transition : m_Transitions) {
        transition->EventTriggered.Add(this, &State::OnTransitionTriggered);
    }
    m_Behaviour->Enable();
    for (const auto& transition : m_Transitions) {
        transition->TriggerEvent().Enable();
    }
    for (const auto& transition : m_Transitions) {
        transition->Sub();
    }
    // Until this is set, isRunning is false and a transition that fires is ignored.
    m_EventCallback = &callback;
    StateStarted.Invoke(*this);
}

void StateMachine::State::Update() {
    m_Behaviour->Update();
    // A copy: a switch during the poll may hand this list to someone who edits it.
    const TransitionList transitions = m_Transitions;
    // Listed order is priority: with two conditions true, the first one switches. The loop still
    // polls the rest, but Stop has unsubscribed them, so they cannot reach a state that has ended.
    for (const auto& transition : transitions) {
        transition->TriggerEvent().Update();
    }
}

void StateMachine::State::Stop() {
    m_Behaviour->Disable();
    for (const auto& transition : m_Transitions) {
        transition->TriggerEvent().Disable();
    }
    for (const auto& transition : m_Transitions) {
        transition->UnSub();
    }
    for (const auto& transition : m_Transitions) {
        transition->EventTriggered.Remove(this, &State::OnTransitionTriggered);
    }
    m_EventCallback = nullptr;
    StateEnded.Invoke(*this);
}

void StateMachine::State::OnTransitionTriggered(Transition& transition) {
    // A stopped state has no callback, so a late trigger is dropped.
    if (m_EventCallback != nullptr) {
        m_EventCallback->StateChanged(transition.TargetState());
    }
}

void StateMachine::Controller::Start(State& state) {
    if (m_CurrentState != nullptr) {
        m_CurrentState->Stop();
    }
    // Stored before the new state starts, so a switch raised from its StateStarted handlers finds
    // it as current and stops it. Starting the current state again leaves and re-enters it.
    m_CurrentState = &state;
    state.Start(*this);
}

void StateMachine::Controller::StateChanged(State& newState) {
    Start(newState);
}

void StateMachine::Controller::Update() {
    if (m_CurrentState != nullptr) {
        m_CurrentState->Update();
    }
}

void StateMachine::Controller::Stop() {
    if (m_CurrentState != nullptr) {
        m_CurrentState->Stop();
    }
}

} // namespace Corvane::StateMachine
