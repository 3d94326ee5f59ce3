/*
 * Stores and reflects the target of a transition asset; setting a new target does not touch a
 * transition that is already built.
 */
#include "services/statemachine/TransitionSO.h"

#include "engine/assets/TypeBuilder.h"
#include "services/statemachine/StateSO.h"

namespace Corvane::EditableStateMachine {

void TransitionSO::targetState(StateSO* value) {
    m_TargetState = engine::Ref<StateSO>(value);
}

void TransitionSO::Reflect(engine::TypeBuilder<TransitionSO>& t) {
    t.Base<engine::DataAsset>();
    t.Field("targetState", &TransitionSO::m_TargetState).Private();
}

} // namespace Corvane::EditableStateMachine
