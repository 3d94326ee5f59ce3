/*
 * Takes a shot from launch through its contacts to the end of its life. Launch stores the shooter
 * and the bounces left and starts the visuals and the lifetime timer; a trigger contact then runs
 * HitTarget, which applies direct damage, tries a ricochet and deals area damage. A ricochet goes
 * back into Launch with one bounce fewer, so a contact ends the life only when no new bounce
 * began. The shooter is looked up again at each step because it may be destroyed in flight; the
 * hit then deals no damage but still plays its effects and notifies listeners.
 */
#include "rpg/attack/Projectile.h"

#include "core/runtime/CommonRoutine.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ListPool.h"
#include "rpg/attack/AttackEffects.h"
#include "rpg/attack/EntityAttackController.h"
#include "rpg/attack/MeleeAttackStrategy.h"
#include "rpg/attack/RadarDetector.h"
#include "rpg/attack/ShooterAttack.h"
#include "rpg/damage/HitAttack.h"
#include "rpg/entities/Entity.h"

#include <algorithm>
#include <memory>

namespace Corvane::RPG {

namespace {

float AreaRadius(const Entity& source) {
    return source.GetStatValue(
        StatType::DamageAreaRadius,
        source.GetStatValue(StatType::AttackRange, EntityAttackController::k_DefaultAttackRange));
}

float AreaAngle(const Entity& source) {
    return source.GetStatValue(
        StatType::DamageAreaAngle,
        source.GetStatValue(StatType::AttackAngle, EntityAttackController::k_DefaultAttackAngle));
}

} // namespace

void Projectile::OnTakeFromPool() {
    sceneObject().SetActive(true);
}

// Leaves the trail disabled, which is how Launch recognises a fresh flight and clears the old
// points.
void Projectile::OnReturnToPool() {
    sceneObject().SetActive(false);
    if (engine::ParticleSystem* particle = m_ProjectileParitcle.get()) {
        particle->Stop();
    }
    if (engine::TrailRenderer* trail = m_TrailRenderer.get()) {
        trail->enabled(false);
    }
}

Entity* Projectile::attackSource() const {
    return m_AttackSource.get();
}

void Projectile::OnTriggerEnter(engine::Collider& other) {
    if (other.isTrigger() && config().ignoreTriggerCollider()) {
        return;
    }
    HitTarget(&other);
}

// Without a collider the projectile's own position serves as the hit point.
engine::Vector3 Projectile::CalculateHitPoint(engine::Collider* collider) {
    const engine::Vector3 own = transform().position();
    return collider != nullptr ? collider->ClosestPoint(own) : own;
}

// The order matters: the direct hit comes first because its target is excluded from both the
// ricochet search and the area damage. The life end waits until the area damage is dealt, since
// its listeners may release the projectile.
void Projectile::HitTarget(engine::Collider* collider) {
    const engine::Vector3 hitPoint = CalculateHitPoint(collider);
    PlayHitEffects(hitPoint);
    IDamageable* direct = HandleDirectDamage(collider);
    const bool ended = HandleRicochet(hitPoint, direct);
    HandleAoEDamage(hitPoint, direct);
    if (ended) {
        NotifyLifeTimeEndedEvent();
    }
    // After the life end: the owner's contact handler is gone on the last contact.
    NotifyTargetHitEvent(collider);
}

void Projectile::PlayHitEffects(const engine::Vector3& hitPoint) {
    const ProjectileConfig& settings = config();
    // The explosion keeps the rotation authored on its prefab, whatever direction the projectile
    // came from.
    if (const engine::ParticleSystem* prefab = settings.hitExplosionParticlePrefab().get()) {
        AttackEffects::PlayPooledParticle(settings.hitExplosionParticlePrefab(), hitPoint,
                                          prefab->transform().rotation());
    }
    AttackEffects::PlaySound(settings.hitSound());
}

IDamageable* Projectile::HandleDirectDamage(engine::Collider* collider) {
    if (collider == nullptr) {
        return nullptr;
    }
    // A collider with no damageable owner, such as a wall, yields no direct target, yet the
    // ricochet and area steps still run.
    IDamageable* direct = RadarDetector::FindOwner<IDamageable>(*collider);
    if (direct == nullptr) {
        return nullptr;
    }
    // A destroyed shooter has nothing to hit with.
    if (Entity* source = attackSource()) {
        direct->TakeDamage(*source);
    }
    // Recorded before the ricochet search, which reads this history, and even when the shooter is
    // gone and no damage was dealt.
    m_DamagedTargetsHistory.emplace_back(direct);
    return direct;
}

// Returns true when the flight is over and false when the projectile was launched again. A missing
// shooter or controller ends it too, as there is then no search to pick the next target.
bool Projectile::HandleRicochet(const engine::Vector3& hitPoint, IDamageable* directHitTarget) {
    if (m_RicochetCount <= 0) {
        return true;
    }
    Entity* source = attackSource();
    const std::shared_ptr<EntityAttackController> controller =
        source != nullptr ? source->GetEntityComponent<EntityAttackController>() : nullptr;
    if (controller == nullptr) {
        return true;
    }
    const ProjectileConfig& settings = config();
    const bool preventSameTarget = settings.preventRicochetToSameTarget();
    EntityAttackController* filter = controller.get();
    auto candidates = engine::ListPool<Entity*>::Scoped();
    const int kept = controller->FindClosestAttackTargetsNonAlloc(
        hitPoint, transform().rotation(),
        source->GetStatValue(StatType::AttackRange, EntityAttackController::k_DefaultAttackRange),
        source->GetStatValue(StatType::AttackAngle, EntityAttackController::k_DefaultAttackAngle),
        m_RicochetCount, &*candidates, [this, directHitTarget, filter, preventSameTarget](Entity* candidate) {
            // Excluded even when repeat hits are allowed, or the projectile could bounce straight
            // back into what it just struck. With repeats allowed it can still go from A to B and
            // back to A; with them prevented, the history check below rules A out.
            if (static_cast<IDamageable*>(candidate) == directHitTarget) {
                return false;
            }
            if (preventSameTarget && WasDamaged(candidate)) {
                return false;
            }
            return filter->FilterAttackTarget(candidate);
        });
    if (kept > 0) {
        // Goes to the nearest candidate: with 3 bounces left, the new leg starts with 2. The
        // damage history is kept so that earlier targets stay known, and the handlers are empty
        // because those of the first launch are not removed here.
        Launch(source, candidates->front(), excludeLayers(), m_RicochetCount - 1, false, {}, {});
        return false;
    }
    // With nobody left to bounce to, the unused bounces become repeated damage on the target just
    // hit: 2 left means a count of 2. The count is above zero here, as zero returned at the top.
    if (directHitTarget != nullptr && settings.applyRemainingRicochetsToLastTarget()) {
        const float delay = settings.intervalRicochetDamageDelay();
        directHitTarget->TakeDamageInterval(std::make_shared<ShooterAttack>(source), m_RicochetCount, delay,
                                            delay, settings.stopIntervalRicochetDamageOnSourceDeath());
    }
    return true;
}

void Projectile::HandleAoEDamage(const engine::Vector3& hitPoint, IDamageable* directHitTarget) {
    if (config().damageAreaType() != DamageAreaType::AoE) {
        return;
    }
    Entity* source = attackSource();
    if (source == nullptr) {
        return;
    }
    const float radius = AreaRadius(*source);
    const float angle = AreaAngle(*source);
    if (radius <= 0.0f || angle <= 0.0f) {
        return;
    }
    // Held for the whole search, since the predicate keeps only a raw pointer to the controller.
    const std::shared_ptr<EntityAttackController> controller =
        source->GetEntityComponent<EntityAttackController>();
    if (controller == nullptr) {
        return;
    }
    EntityAttackController* filter = controller.get();
    auto targets = engine::ListPool<Entity*>::Scoped();
    controller->FindAttackTargetsNonAlloc(hitPoint, transform().rotation(), radius, angle, &*targets,
                                          [directHitTarget, filter](Entity* target) {
                                              // The direct target has already taken the full hit
                                              // and would otherwise be damaged twice by one
                                              // contact.
                                              return static_cast<IDamageable*>(target) != directHitTarget &&
                                                     filter->FilterAttackTarget(target);
                                          });
    ApplyAoEDamageToTargets(*targets, hitPoint, radius);
}

void Projectile::ApplyAoEDamageToTargets(const std::vector<Entity*>& targets, const engine::Vector3& hitPoint,
                                         float maxRadius) {
    Entity* source = attackSource();
    if (source == nullptr) {
        return;
    }
    const float damage = source->GetStatValue(StatType::AttackDamage, 0.0f);
    const engine::AnimationCurve& curve = config().damageFalloffCurve();
    for (Entity* target : targets) {
        const float distance = engine::Vector3::Distance(hitPoint, target->transform().position());
        // Same falloff as the melee area: at distance 1 in a radius of 4 the curve is read at
        // 0.25, and a factor of 0.8 turns a damage of 50 into 40. An empty curve gives full damage
        // everywhere in the area.
        const float factor = FalloffFactor(curve, distance, maxRadius);
        target->TakeDamage(HitAttack(std::max(damage * factor, 0.0f), *source));
    }
}

void Projectile::NotifyTargetHitEvent(engine::Collider* collider) {
    onTargetHit.Invoke(*this, collider);
}

void Projectile::NotifyLifeTimeEndedEvent() {
    // A life ended by a hit must not be ended a second time by the timer still running.
    if (m_LifetimeEndRoutine) {
        StopRoutine(m_LifetimeEndRoutine);
    }
    // Cleared before the listeners run: one that launches the projectile again stores a new
    // handle, which a later reset would wipe.
    m_LifetimeEndRoutine = engine::RoutineHandle();
    onLifeTimeEnded.Invoke(*this);
}

void Projectile::Launch(Entity* attackSource, Entity* /*attackTarget*/, int /*excludeLayers*/,
                        int maxRicochets, bool resetDamagedTargetsHistory, HitHandler onTargetHitHandler,
                        LifeHandler onLifeTimeEndedHandler) {
    m_AttackSource = attackSource;
    // Zero means that the first contact ends the flight.
    m_RicochetCount = maxRicochets;
    if (engine::ParticleSystem* particle = m_ProjectileParitcle.get()) {
        particle->Play();
    }
    // A trail already enabled belongs to a ricochet and runs on unbroken. One switched off by the
    // pool is cleared, or it would draw a streak from where the last flight ended.
    if (engine::TrailRenderer* trail = m_TrailRenderer.get(); trail != nullptr && !trail->enabled()) {
        trail->enabled(true);
        trail->Clear();
    }
    AttackEffects::PlaySound(config().launchSound());
    // Returning to the pool does not empty the history, so a new shot has to ask for the reset
    // here; otherwise targets of the previous flight could be refused as ricochet targets.
    if (resetDamagedTargetsHistory) {
        ResetDamagedTargetsHistory();
    }
    onTargetHit.Add(std::move(onTargetHitHandler));
    onLifeTimeEnded.Add(std::move(onLifeTimeEndedHandler));
    m_LifetimeEndRoutine = StartRoutine(
        CommonRoutine::Delay(config().lifeTime(), false, [this] { NotifyLifeTimeEndedEvent(); }));
}

// Compares as IDamageable, the type the history stores, so the candidate is converted first. An
// entry whose object was destroyed matches no living candidate.
bool Projectile::WasDamaged(const Entity* target) const {
    const auto* damageable = static_cast<const IDamageable*>(target);
    return std::any_of(
        m_DamagedTargetsHistory.begin(), m_DamagedTargetsHistory.end(),
        [damageable](const engine::Ref<IDamageable>& damaged) { return damaged.get() == damageable; });
}

void Projectile::Reflect(engine::TypeBuilder<Projectile>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_TrailRenderer", &Projectile::m_TrailRenderer).Protected();
    t.Field("m_ProjectileParitcle", &Projectile::m_ProjectileParitcle).Protected();
}

} // namespace Corvane::RPG
