/*
 * Sets up the listed states once at Awake, then starts the machine at the first one and polls the
 * current state each frame while the running flag is set. Empty entries are skipped in setup, and
 * an empty first entry means nothing starts.
 */
#include "services/statemachine/EditableStateMachineController.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::EditableStateMachine {

void EditableStateMachineController::Awake() {
    for (const engine::Ref<StateSO>& state : m_States) {
        if (state) {
            state->SetupState(nullptr);
        }
    }
}

void EditableStateMachineController::StartStateMachine() {
    if (m_States.empty() || !m_States.front()) {
        return;
    }
    // Set before the entry state starts, so a stop requested from that state's enable hook is not
    // overwritten.
    m_IsRunning = true;
    m_StateMachineController.Start(m_States.front()->GetState());
}

void EditableStateMachineController::Update() {
    if (m_IsRunning && m_StateMachineController.CurrentState() != nullptr) {
        m_StateMachineController.CurrentState()->Update();
    }
}

void EditableStateMachineController::StopStateMachine() {
    m_IsRunning = false;
}

void EditableStateMachineController::Reflect(engine::TypeBuilder<EditableStateMachineController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("states", &EditableStateMachineController::m_States).Private();
}

} // namespace Corvane::EditableStateMachine
