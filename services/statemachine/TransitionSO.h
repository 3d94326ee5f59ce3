#pragma once
#include "core/events/ParamEvent.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "services/statemachine/StateMachine.h"

#include <memory>

namespace Corvane::EditableStateMachine {

class StateSO;

// An edited transition to `targetState`. A concrete transition builds, on first use, a transition
// from its own event object and the target's state, and keeps it in the asset.
class TransitionSO : public engine::DataAsset {
public:
    using Transition = StateMachine::StateMachine::State::Transition;

    StateSO* targetState() const noexcept { return m_TargetState.get(); }
    // Out of line: a reference is made from a complete StateSO, which includes this header.
    void targetState(StateSO* value);

    virtual std::shared_ptr<Transition> GetTransition() { return m_Transition; }
    // Parameters come from the owning state's setup; none may be given.
    virtual void SetupTransition(const Tessarine::Events::Payload* parameters) = 0;

    static void Reflect(engine::TypeBuilder<TransitionSO>& t);

protected:
    std::shared_ptr<Transition> m_Transition;

private:
    engine::Ref<StateSO> m_TargetState;
};

} // namespace Corvane::EditableStateMachine
