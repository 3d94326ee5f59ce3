#pragma once
#include "core/events/ParamEvent.h"
#include "core/serialization/SerializableDataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "services/statemachine/StateMachine.h"
#include "services/statemachine/TransitionSO.h"

#include <memory>
#include <vector>

namespace Corvane::EditableStateMachine {

// An edited state: its body is the four hooks below, its transitions the listed assets in priority
// order. The state is built once per loaded asset and shared by every machine that names it.
class StateSO : public SerializableDataAsset {
public:
    using State = StateMachine::StateMachine::State;
    using TransitionList = std::vector<engine::Ref<TransitionSO>>;

    const TransitionList& transitions() const noexcept { return m_Transitions; }
    void transitions(TransitionList value) { m_Transitions = std::move(value); }

    // Builds on first use the whole graph reachable from here. Throws ContentError when a listed
    // transition is missing or delivers no transition.
    virtual State& GetState();
    bool isBuilt() const noexcept { return m_State != nullptr; }

    virtual void SetupState(const Tessarine::Events::Payload* parameters) = 0;
    virtual void StateEnable() = 0;
    virtual void StateUpdate() = 0;
    virtual void StateDisable() = 0;

    static void Reflect(engine::TypeBuilder<StateSO>& t);

private:
    TransitionList m_Transitions;
    std::unique_ptr<State> m_State;
};

} // namespace Corvane::EditableStateMachine
