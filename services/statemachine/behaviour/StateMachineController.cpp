/*
 * Moves a machine from its entry state onward: one state is current at a time, its behaviour is
 * updated per frame, and its ChangeState event names the next.
 */
#include "services/statemachine/behaviour/StateMachineController.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::StateMachineBehaviour {

void StateMachineController::Start() {
    if (State* entry = m_EntryState.get()) {
        Enter(*entry);
    }
}

void StateMachineController::Update() {
    if (State* current = m_CurrentState.get()) {
        if (StateBehaviour* behaviour = current->Behaviour()) {
            behaviour->UpdateBehaviour();
        }
    }
}

void StateMachineController::Enter(State& state) {
    m_CurrentState = engine::Ref<State>(&state);
    // Listening starts before the state is entered, so an event that fires while being enabled is
    // not missed.
    m_Listener = state.ChangeState.Add(this, &StateMachineController::OnChangeState);
    state.EnterState();
}

// The new state may be the current one: it is left and entered again.
void StateMachineController::OnChangeState(State* newState) {
    if (State* current = m_CurrentState.get()) {
        current->LeaveState();
        current->ChangeState.Remove(m_Listener);
    }
    // With a null target the machine stops here: no state is current and Update does nothing.
    m_CurrentState.reset();
    if (newState != nullptr) {
        Enter(*newState);
    }
}

void StateMachineController::OnDestroy() {
    if (State* current = m_CurrentState.get()) {
        // Leaving switches off the state's behaviour and events; the listener goes too, as the
        // state may outlive this controller.
        current->LeaveState();
        current->ChangeState.Remove(m_Listener);
    }
    m_CurrentState.reset();
}

void StateMachineController::Reflect(engine::TypeBuilder<StateMachineController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("entryState", &StateMachineController::m_EntryState).Private();
}

} // namespace Corvane::StateMachineBehaviour
