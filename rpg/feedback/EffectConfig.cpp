/*
 * Works out where an effect sits relative to its entity from the entity's visual bounds, and
 * registers the setting's fields.
 */
#include "rpg/feedback/EffectConfig.h"

#include "engine/assets/TypeBuilder.h"
#include "rpg/entities/Entity.h"

engine::Vector3 EffectConfig::GetOffset(const Corvane::RPG::Entity& entity) const {
    const engine::Bounds bounds = entity.GetVisualBounds();
    return bounds.center() + GetOffsetFromCenter(bounds.extents() * 2.0f);
}

engine::Vector3 EffectConfig::GetOffsetFromCenter(const engine::Vector3& size) const {
    if (m_OffsetType == OffsetType::FixedValue) {
        return m_Offset;
    }
    // Scales per axis: offset (0, 1, 0) with size (1, 2, 1) gives (0, 2, 0), one full height above
    // the centre.
    return engine::Vector3::Scale(m_Offset, size);
}

void EffectConfig::Reflect(engine::TypeBuilder<EffectConfig>& t) {
    t.Field("m_IsEnabled", &EffectConfig::m_IsEnabled).Private();
    t.Field("m_IsFollowEntity", &EffectConfig::m_IsFollowEntity).Private();
    t.Field("m_OffsetType", &EffectConfig::m_OffsetType).Private();
    t.Field("m_Offset", &EffectConfig::m_Offset).Private();
}
