#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "rpg/attack/ProjectileConfig.h"

namespace Corvane::RPG {

// A data asset that holds a projectile's tuning.
class BaseProjectileConfigSO : public engine::DataAsset {
public:
    virtual const ProjectileConfig& config() const = 0;

    static void Reflect(engine::TypeBuilder<BaseProjectileConfigSO>& t);
};

} // namespace Corvane::RPG
