/*
 * Drives a pooled projectile through rest and flight by switching its body and collider. OnCreate
 * and OnReturnToPool leave it kinematic with the collider off; Launch turns both on after the base
 * class has taken over the shot's data. A missing body or collider is tolerated throughout, and
 * only the part of the work that needs it is skipped.
 */
#include "rpg/attack/StraightProjectile.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "rpg/attack/AttackEffects.h"
#include "rpg/entities/Entity.h"

namespace Corvane::RPG {

void StraightProjectile::OnCreate() {
    Projectile::OnCreate();
    if (engine::Rigidbody* body = m_ProjectileRb.get()) {
        body->isKinematic(true);
        body->useGravity(false);
    }
    if (engine::Collider* collider = m_ProjectileCollider.get()) {
        collider->enabled(false);
        collider->isTrigger(true);
    }
}

void StraightProjectile::OnReturnToPool() {
    Projectile::OnReturnToPool();
    if (engine::Rigidbody* body = m_ProjectileRb.get()) {
        body->isKinematic(true);
    }
    if (engine::Collider* collider = m_ProjectileCollider.get()) {
        collider->enabled(false);
    }
}

int StraightProjectile::excludeLayers() const {
    const engine::Collider* collider = m_ProjectileCollider.get();
    // Without a collider the mask is 0, meaning no layer is excluded.
    return collider != nullptr ? collider->excludeLayers() : 0;
}

engine::Vector3 StraightProjectile::CalculateAttackTargetPosition(Entity* attackTarget) {
    // With no target the projectile aims at its own position, which gives Launch a zero offset and
    // so no flight direction.
    return attackTarget != nullptr ? AttackEffects::VisualCenterOf(*attackTarget) : transform().position();
}

void StraightProjectile::Launch(Entity* attackSource, Entity* attackTarget, int excludeLayers,
                                int maxRicochets, bool resetDamagedTargetsHistory,
                                HitHandler onTargetHitHandler, LifeHandler onLifeTimeEndedHandler) {
    Projectile::Launch(attackSource, attackTarget, excludeLayers, maxRicochets, resetDamagedTargetsHistory,
                       std::move(onTargetHitHandler), std::move(onLifeTimeEndedHandler));
    // For an offset of (3, 0, 4) the length is 5 and the direction (0.6, 0, 0.8); at speed 10 the
    // velocity becomes (6, 0, 8). A length of 1e-5 or less gives a zero direction instead of a
    // division by almost nothing, and the projectile stays put.
    const engine::Vector3 offset = CalculateAttackTargetPosition(attackTarget) - transform().position();
    const float length = offset.magnitude();
    const engine::Vector3 direction = length > 1e-5f ? offset / length : engine::Vector3::zero();
    const Entity* source = this->attackSource();
    const float speed = source != nullptr ? source->GetStatValue(StatType::ProjectileSpeed, 1.0f) : 1.0f;
    if (engine::Rigidbody* body = m_ProjectileRb.get()) {
        // A zero vector has no direction to look along, so the old rotation is kept.
        if (direction != engine::Vector3::zero()) {
            body->transform().rotation(engine::Quaternion::LookRotation(direction));
        }
        // The body has to leave the kinematic state first, as velocity does not move a kinematic
        // body.
        body->isKinematic(false);
        body->velocity(direction * speed);
    }
    if (engine::Collider* collider = m_ProjectileCollider.get()) {
        collider->enabled(true);
        collider->excludeLayers(excludeLayers);
    }
}

void StraightProjectile::Reflect(engine::TypeBuilder<StraightProjectile>& t) {
    t.Base<ProjectileOf<BaseProjectileConfigSO>>();
    t.Field("m_ProjectileRb", &StraightProjectile::m_ProjectileRb).Protected();
    t.Field("m_ProjectileCollider", &StraightProjectile::m_ProjectileCollider).Protected();
}

} // namespace Corvane::RPG
