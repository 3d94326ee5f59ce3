/*
 * Registers the projectile tuning with the type builder, pairing each member with a string of the
 * same spelling. There is no base registration because the class has no base.
 */
#include "rpg/attack/ProjectileConfig.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

void ProjectileConfig::Reflect(engine::TypeBuilder<ProjectileConfig>& t) {
    // The builder learns only of fields named in this function, so a member added to the class
    // needs its own entry here. The string is separate from the member name: renaming the member
    // alone leaves the registered name as it was.
    t.Field("m_IgnoreTriggerCollider", &ProjectileConfig::m_IgnoreTriggerCollider).Protected();
    t.Field("m_LifeTime", &ProjectileConfig::m_LifeTime).Protected();
    t.Field("m_PreventRicochetToSameTarget", &ProjectileConfig::m_PreventRicochetToSameTarget).Protected();
    t.Field("m_ApplyRemainingRicochetsToLastTarget", &ProjectileConfig::m_ApplyRemainingRicochetsToLastTarget)
        .Protected();
    t.Field("m_IntervalRicochetDamageDelay", &ProjectileConfig::m_IntervalRicochetDamageDelay).Protected();
    t.Field("m_StopIntervalRicochetDamageOnSourceDeath",
            &ProjectileConfig::m_StopIntervalRicochetDamageOnSourceDeath)
        .Protected();
    t.Field("m_DamageAreaType", &ProjectileConfig::m_DamageAreaType).Protected();
    t.Field("m_DamageFalloffCurve", &ProjectileConfig::m_DamageFalloffCurve).Protected();
    t.Field("m_HitExplosionParticlePrefab", &ProjectileConfig::m_HitExplosionParticlePrefab).Protected();
    t.Field("m_HitSound", &ProjectileConfig::m_HitSound).Protected();
    t.Field("m_LaunchSound", &ProjectileConfig::m_LaunchSound).Protected();
}

} // namespace Corvane::RPG
