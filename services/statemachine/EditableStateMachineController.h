#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "services/statemachine/StateMachine.h"
#include "services/statemachine/StateSO.h"

#include <vector>

namespace Corvane::EditableStateMachine {

// Runs a machine of edited states; the first listed state is the entry. Stopping only stops the
// per-frame polling: the current state stays entered until the next start leaves it.
class EditableStateMachineController : public engine::Behaviour {
public:
    using StateList = std::vector<engine::Ref<StateSO>>;

    const StateList& states() const noexcept { return m_States; }
    void states(StateList value) { m_States = std::move(value); }
    bool isRunning() const noexcept { return m_IsRunning; }
    StateMachine::StateMachine::Controller& stateMachineController() noexcept {
        return m_StateMachineController;
    }

    virtual void StartStateMachine();
    virtual void StopStateMachine();

    static void Reflect(engine::TypeBuilder<EditableStateMachineController>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    StateList m_States;
    bool m_IsRunning = false;
    StateMachine::StateMachine::Controller m_StateMachineController;
};

} // namespace Corvane::EditableStateMachine
