/*
 * Turns a world point into the followed transform's local space, so one stored value stays valid
 * while the target moves, turns or scales.
 */
#include "rpg/feedback/PopupText.h"

#include "engine/assets/TypeBuilder.h"

engine::Vector3 PopupText::CalcFollowLocalPosition(const engine::Vector3& worldPosition) const {
    const engine::Transform* follow = m_FollowTransform.get();
    return follow != nullptr ? follow->InverseTransformPoint(worldPosition) : engine::Vector3::zero();
}

void PopupText::Reflect(engine::TypeBuilder<PopupText>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_RichText", &PopupText::m_RichText).Private();
}
