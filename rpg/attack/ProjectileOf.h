/*
 * Binds a projectile class to one kind of config asset and answers config() from it.
 */
#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "rpg/attack/BaseProjectileConfigSO.h"
#include "rpg/attack/Projectile.h"

#include <type_traits>

namespace Corvane::RPG {

// A projectile tuned by a config asset of one kind. Without an asset it flies with the default tuning.
template <class TConfigSO> class ProjectileOf : public Projectile {
    // config() calls the asset's own config(), which this base class provides.
    static_assert(std::is_base_of_v<BaseProjectileConfigSO, TConfigSO>,
                  "a projectile is tuned by a config asset");

public:
    TConfigSO* projectileConfigSO() const noexcept { return m_ProjectileConfigSO.get(); }
    void projectileConfigSO(TConfigSO* value) { m_ProjectileConfigSO = value; }

    // The asset is looked up on each call, so assigning another one, or losing it, shows at the
    // next call. The fallback is one constant object shared by all projectiles of the same
    // instantiation.
    const ProjectileConfig& config() const override {
        static const ProjectileConfig s_Default;
        const TConfigSO* asset = m_ProjectileConfigSO.get();
        return asset != nullptr ? asset->config() : s_Default;
    }

    static void Reflect(engine::TypeBuilder<ProjectileOf>& t) {
        t.template Base<Projectile>();
        t.Field("m_ProjectileConfigSO", &ProjectileOf::m_ProjectileConfigSO).Protected();
    }

protected:
    engine::Ref<TConfigSO> m_ProjectileConfigSO;
};

} // namespace Corvane::RPG
