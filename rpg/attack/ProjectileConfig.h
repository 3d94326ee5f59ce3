/*
 * Holds the tuning values a projectile reads, with a usable default for the scalar ones. Code
 * outside the class hierarchy gets read-only access; values come from the initializers or through
 * the registration in Reflect. A default-constructed instance is also what ProjectileOf falls back
 * on when it has no asset.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "rpg/attack/DamageAreaType.h"
#include "services/audio/SoundID.h"

namespace Corvane::RPG {

// The tuning of a kind of projectile: contacts, lifetime, ricochets, area damage and feedback.
class ProjectileConfig {
public:
    // Virtual because more specific configs derive from this class and are handed out as
    // references to it.
    virtual ~ProjectileConfig() = default;

    bool ignoreTriggerCollider() const noexcept { return m_IgnoreTriggerCollider; }
    float lifeTime() const noexcept { return m_LifeTime; }
    bool preventRicochetToSameTarget() const noexcept { return m_PreventRicochetToSameTarget; }
    bool applyRemainingRicochetsToLastTarget() const noexcept {
        return m_ApplyRemainingRicochetsToLastTarget;
    }
    float intervalRicochetDamageDelay() const noexcept { return m_IntervalRicochetDamageDelay; }
    bool stopIntervalRicochetDamageOnSourceDeath() const noexcept {
        return m_StopIntervalRicochetDamageOnSourceDeath;
    }
    DamageAreaType damageAreaType() const noexcept { return m_DamageAreaType; }
    // Returned by reference, as are the effect and the sounds, so the result is valid only as long
    // as the config itself.
    const engine::AnimationCurve& damageFalloffCurve() const noexcept { return m_DamageFalloffCurve; }
    const engine::Ref<engine::ParticleSystem>& hitExplosionParticlePrefab() const noexcept {
        return m_HitExplosionParticlePrefab;
    }
    const SoundID& hitSound() const noexcept { return m_HitSound; }
    const SoundID& launchSound() const noexcept { return m_LaunchSound; }

    static void Reflect(engine::TypeBuilder<ProjectileConfig>& t);

protected:
    bool m_IgnoreTriggerCollider = true;
    float m_LifeTime = 10.0f;
    bool m_PreventRicochetToSameTarget = true;
    bool m_ApplyRemainingRicochetsToLastTarget = false;
    float m_IntervalRicochetDamageDelay = 0.1f;
    bool m_StopIntervalRicochetDamageOnSourceDeath = true;
    DamageAreaType m_DamageAreaType = DamageAreaType::Single;
    // The line runs from value 1 to value 1, so by default the curve is flat and distance does not
    // reduce the damage.
    engine::AnimationCurve m_DamageFalloffCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    // Empty by default, so test the reference before using the effect.
    engine::Ref<engine::ParticleSystem> m_HitExplosionParticlePrefab;
    SoundID m_HitSound;
    SoundID m_LaunchSound;
};

} // namespace Corvane::RPG
