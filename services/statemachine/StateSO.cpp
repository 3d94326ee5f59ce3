/*
 * Builds the runtime state of an asset on first request and returns the cached one afterwards.
 * Asking the listed transitions for their objects may build their target states in turn, so one
 * call can walk a whole graph.
 */
#include "services/statemachine/StateSO.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"

namespace Corvane::EditableStateMachine {

StateSO::State& StateSO::GetState() {
    if (m_State) {
        return *m_State;
    }
    using Machine = StateMachine::StateMachine;
    // The functions hold a plain pointer to this asset, so it must outlive any use of the body.
    auto body = std::make_shared<Machine::ActionBehaviour>(
        [this] { StateEnable(); }, [this] { StateDisable(); }, [this] { StateUpdate(); });
    // Cached before the transitions are asked for, so a cycle back here finds this state.
    m_State = std::make_unique<State>(std::move(body));
    State::TransitionList built;
    built.reserve(m_Transitions.size());
    for (const engine::Ref<TransitionSO>& asset : m_Transitions) {
        std::shared_ptr<TransitionSO::Transition> transition = asset ? asset->GetTransition() : nullptr;
        if (!transition) {
            throw engine::ContentError("State '" + name() + "' lists a transition that delivers none");
        }
        // Listed order is kept because the state polls in that order.
        built.push_back(std::move(transition));
    }
    m_State->Transitions(std::move(built));
    return *m_State;
}

void StateSO::Reflect(engine::TypeBuilder<StateSO>& t) {
    t.Base<SerializableDataAsset>();
    t.Field("transitions", &StateSO::m_Transitions).Private();
}

} // namespace Corvane::EditableStateMachine
