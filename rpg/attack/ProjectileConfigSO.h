#pragma once
#include "engine/assets/TypeBuilder.h"
#include "rpg/attack/BaseProjectileConfigSO.h"
#include "rpg/attack/ProjectileConfig.h"

#include <type_traits>

namespace Corvane::RPG {

// A config asset holding a config of one kind; ProjectileConfigSO<> (content name "ProjectileConfigSO")
// holds the plain one.
template <class TConfig = ProjectileConfig> class ProjectileConfigSO : public BaseProjectileConfigSO {
    static_assert(std::is_base_of_v<ProjectileConfig, TConfig>,
                  "a projectile config asset holds a ProjectileConfig");

public:
    const ProjectileConfig& config() const override { return m_Config; }
    TConfig& editableConfig() noexcept { return m_Config; }

    static void Reflect(engine::TypeBuilder<ProjectileConfigSO>& t) {
        t.template Base<BaseProjectileConfigSO>();
        t.Field("m_Config", &ProjectileConfigSO::m_Config).Protected();
    }

protected:
    TConfig m_Config;
};

} // namespace Corvane::RPG
