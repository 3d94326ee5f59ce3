/*
 * Keeps which state is current and the one subscription that goes with it. Start enters the entry
 * state, and from then on the current state's own event drives the changes.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "services/statemachine/behaviour/State.h"

namespace Corvane::StateMachineBehaviour {

// Runs the current state's behaviour every frame and follows the current state's transitions.
class StateMachineController : public engine::Behaviour {
public:
    State* entryState() const noexcept { return m_EntryState.get(); }
    void entryState(State* value) { m_EntryState = engine::Ref<State>(value); }
    State* currentState() const noexcept { return m_CurrentState.get(); }

    static void Reflect(engine::TypeBuilder<StateMachineController>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Enter(State& state);
    void OnChangeState(State* newState);

    engine::Ref<State> m_EntryState;
    engine::Ref<State> m_CurrentState;
    // Belongs to the current state's ChangeState. Enter overwrites it, so it must be removed from
    // the old state first.
    engine::Delegate<void(State*)> m_Listener;
};

} // namespace Corvane::StateMachineBehaviour
