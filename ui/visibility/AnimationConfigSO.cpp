/*
 * Registers the asset's one embedded config with the type builder, after the DataAsset base.
 */
#include "ui/visibility/AnimationConfigSO.h"

#include "engine/assets/TypeBuilder.h"

void AnimationConfigSO::Reflect(engine::TypeBuilder<AnimationConfigSO>& t) {
    t.Base<engine::DataAsset>();
    t.Field("m_AnimationConfig", &AnimationConfigSO::m_AnimationConfig).Private();
}
