/*
 * Deals melee damage when the clip reports its hit frame. In single mode it hits the targets
 * remembered by the base class, with the entity itself as the damage source. In AoE mode it
 * ignores that list, searches the area afresh through the controller and wraps each hit in a
 * HitAttack scaled by distance. Both paths end in PerformSingleTargetAttack, so an override there
 * affects both.
 */
#include "rpg/attack/MeleeAttackStrategy.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/pool/ListPool.h"
#include "rpg/attack/AttackEffects.h"
#include "rpg/attack/EntityAttackController.h"
#include "rpg/damage/HitAttack.h"
#include "rpg/entities/Entity.h"

#include <algorithm>

namespace Corvane::RPG {

// The curve is read at the distance as a fraction of the radius: 3 in a radius of 4 reads it at
// 0.75, and anything beyond the radius reads it at 1. The radius must be above zero, which
// PerformAoEAttack ensures by returning early.
float FalloffFactor(const engine::AnimationCurve& curve, float distance, float maxRadius) {
    if (curve.length() == 0) {
        return 1.0f;
    }
    return curve.Evaluate(engine::Mathf::Clamp01(distance / maxRadius));
}

void MeleeAttackStrategy::OnAnimationEventTriggered(AnimationEventTrigger::TriggeredEventData eventData) {
    if (eventData.stringParam == k_MeleeAttackEvent) {
        PerformMeleeAttack();
    }
}

void MeleeAttackStrategy::PerformMeleeAttack() {
    if (m_DamageAreaType == DamageAreaType::AoE) {
        PerformAoEAttack();
    } else {
        for (Entity* target : GetValidAttackTargets()) {
            PerformSingleTargetAttack(*target, *entity());
        }
    }
    // A second hit event in the same clip then finds no remembered target to hit again.
    m_AttackTargets.clear();
}

void MeleeAttackStrategy::PerformSingleTargetAttack(Entity& target, const IAttackable& damageSource) {
    target.TakeDamage(damageSource);
    PlayAttackHitEffect(target);
}

void MeleeAttackStrategy::PerformAoEAttack() {
    // Falls back in two steps: the area radius, then the attack range, then the default of 5. The
    // angle does the same and ends at 360.
    const float radius =
        GetStatValue(StatType::DamageAreaRadius,
                     GetStatValue(StatType::AttackRange, EntityAttackController::k_DefaultAttackRange));
    const float angle =
        GetStatValue(StatType::DamageAreaAngle,
                     GetStatValue(StatType::AttackAngle, EntityAttackController::k_DefaultAttackAngle));
    if (radius <= 0.0f || angle <= 0.0f) {
        return;
    }
    // The shared pointer keeps the controller alive while the filter below uses it through a raw
    // pointer.
    const std::shared_ptr<EntityAttackController> controller = attackController();
    if (controller == nullptr) {
        return;
    }
    auto targets = engine::ListPool<Entity*>::Scoped();
    EntityAttackController* filter = controller.get();
    controller->FindAttackTargetsNonAlloc(
        radius, angle, &*targets, [filter](Entity* target) { return filter->FilterAttackTarget(target); });
    // Falloff is measured from the detector's root, the same point the search started from.
    ApplyAoEDamage(*targets, controller->attackTargetDetector().rootTransform()->position(), radius);
}

void MeleeAttackStrategy::ApplyAoEDamage(const EntityList& targets, const engine::Vector3& attackCenter,
                                         float maxRadius) {
    const float damage = GetStatValue(StatType::AttackDamage, 0.0f);
    for (Entity* target : targets) {
        // Checked for each target in turn, because an earlier hit in this loop may have caused a
        // death.
        if (target == nullptr || target->IsDead()) {
            continue;
        }
        const float distance = engine::Vector3::Distance(attackCenter, target->transform().position());
        const float factor = FalloffFactor(m_DamageFalloffCurve, distance, maxRadius);
        // Each area target shows its hit once before and once after the damage.
        PlayAttackHitEffect(*target);
        // A damage of 40 with a factor of 0.5 hits for 20; a curve that dips below zero gives 0,
        // not a negative hit.
        const HitAttack hit(std::max(damage * factor, 0.0f), *entity());
        PerformSingleTargetAttack(*target, hit);
    }
}

void MeleeAttackStrategy::PlayAttackHitEffect(Entity& target) {
    AttackEffects::PlayPooledParticle(m_AttackHitEffectPrefab, AttackEffects::VisualCenterOf(target),
                                      target.transform().rotation());
    AttackEffects::PlaySound(m_HitSound);
}

void MeleeAttackStrategy::Reflect(engine::TypeBuilder<MeleeAttackStrategy>& t) {
    t.Base<EntityAttackStrategy>();
    t.Field("m_DamageAreaType", &MeleeAttackStrategy::m_DamageAreaType).Protected();
    t.Field("m_DamageFalloffCurve", &MeleeAttackStrategy::m_DamageFalloffCurve).Protected();
    t.Field("m_AttackHitEffectPrefab", &MeleeAttackStrategy::m_AttackHitEffectPrefab).Protected();
    t.Field("m_HitSound", &MeleeAttackStrategy::m_HitSound).Protected();
}

} // namespace Corvane::RPG
