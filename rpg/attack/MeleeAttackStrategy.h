#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "rpg/attack/DamageAreaType.h"
#include "rpg/attack/EntityAttackStrategy.h"
#include "services/audio/SoundID.h"

#include <vector>

namespace Corvane::RPG {

class IAttackable;

// Hits at the clip's "MeleeAttack" frame: each remembered target still valid (Single), or every enemy
// in the damage area with a distance falloff (AoE), with a pooled hit particle and a hit sound.
class MeleeAttackStrategy : public EntityAttackStrategy {
public:
    static constexpr const char* k_MeleeAttackEvent = "MeleeAttack";

    DamageAreaType damageAreaType() const noexcept { return m_DamageAreaType; }
    void damageAreaType(DamageAreaType value) noexcept { m_DamageAreaType = value; }
    const engine::AnimationCurve& damageFalloffCurve() const noexcept { return m_DamageFalloffCurve; }
    void damageFalloffCurve(engine::AnimationCurve value) { m_DamageFalloffCurve = std::move(value); }
    engine::ParticleSystem* attackHitEffectPrefab() const noexcept { return m_AttackHitEffectPrefab.get(); }
    void attackHitEffectPrefab(engine::ParticleSystem* value) { m_AttackHitEffectPrefab = value; }
    const SoundID& hitSound() const noexcept { return m_HitSound; }
    void hitSound(SoundID value) { m_HitSound = std::move(value); }

    void OnAnimationEventTriggered(AnimationEventTrigger::TriggeredEventData eventData) override;

    virtual void PerformMeleeAttack();
    virtual void PerformSingleTargetAttack(Entity& target, const IAttackable& damageSource);
    virtual void PerformAoEAttack();
    virtual void ApplyAoEDamage(const EntityList& targets, const engine::Vector3& attackCenter,
                                float maxRadius);
    virtual void PlayAttackHitEffect(Entity& target);

    static void Reflect(engine::TypeBuilder<MeleeAttackStrategy>& t);

protected:
    DamageAreaType m_DamageAreaType = DamageAreaType::Single;
    engine::AnimationCurve m_DamageFalloffCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    engine::Ref<engine::ParticleSystem> m_AttackHitEffectPrefab;
    SoundID m_HitSound;
};

// The damage factor of the falloff curve at a distance from the centre of an area (1 without a curve).
float FalloffFactor(const engine::AnimationCurve& curve, float distance, float maxRadius);

} // namespace Corvane::RPG
