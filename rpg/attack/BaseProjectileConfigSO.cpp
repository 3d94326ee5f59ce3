/*
 * Registers the abstract projectile tuning asset as a data asset without fields.
 */
#include "rpg/attack/BaseProjectileConfigSO.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

void BaseProjectileConfigSO::Reflect(engine::TypeBuilder<BaseProjectileConfigSO>& t) {
    t.Base<engine::DataAsset>();
}

} // namespace Corvane::RPG
