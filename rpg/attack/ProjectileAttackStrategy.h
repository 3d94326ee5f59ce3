/*
 * Declares the attack that launches projectiles from a pool and keeps track of them until they are
 * released. The prefab, spawn point, muzzle effect and shot interval are settings; the pool and
 * the in-flight list are state built from them while running. Initialize must come before the
 * first shot, because it is what obtains the pool. The launch steps and both projectile callbacks
 * are virtual, so a derived attack can replace one of them and keep the rest.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Routine.h"
#include "rpg/attack/EntityAttackStrategy.h"
#include "rpg/attack/Projectile.h"
#include "services/pools/ComponentObjectPool.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
} // namespace engine

namespace Corvane::RPG {

// Fires pooled projectiles at the clip's "ProjectileAttack" frame: a volley of ProjectileCapacity
// shots at each remembered target still valid. Projectiles in flight end and go back to their pool
// when this strategy or its entity is destroyed, so none outlives its shooter.
class ProjectileAttackStrategy : public EntityAttackStrategy {
public:
    // Compared for equality with the string parameter of the animation event; events carrying
    // another string are ignored.
    static constexpr const char* k_ProjectileAttackEvent = "ProjectileAttack";

    ProjectileAttackStrategy() = default;
    ~ProjectileAttackStrategy() override;
    // Projectiles in flight hold handlers bound to this object's address, and the destructor
    // releases the listed ones, so a copy would claim flights it did not start.
    ProjectileAttackStrategy(const ProjectileAttackStrategy&) = delete;
    ProjectileAttackStrategy& operator=(const ProjectileAttackStrategy&) = delete;

    float multiShotInterval() const noexcept { return m_MultiShotInterval; }
    // The interval is passed by value when a volley starts, so a change affects later volleys and
    // not one already running.
    void multiShotInterval(float value) noexcept { m_MultiShotInterval = value; }
    engine::Transform* projectileSpawnPoint() const noexcept { return m_ProjectileSpawnPoint.get(); }
    void projectileSpawnPoint(engine::Transform* value) { m_ProjectileSpawnPoint = value; }
    engine::ParticleSystem* muzzleParticleEffect() const noexcept { return m_MuzzleParticleEffect.get(); }
    void muzzleParticleEffect(engine::ParticleSystem* value) { m_MuzzleParticleEffect = value; }
    Projectile* projectilePrefab() const noexcept { return m_ProjectilePrefab.get(); }
    void projectilePrefab(Projectile* value) { m_ProjectilePrefab = value; }
    const std::shared_ptr<PoolManagement::ComponentObjectPool<Projectile>>& projectilePool() const noexcept {
        return m_ProjectilePool;
    }
    // The projectiles launched and not yet back in the pool.
    const std::vector<engine::Ref<Projectile>>& inFlightProjectiles() const noexcept {
        return m_InFlightProjectiles;
    }

    void Initialize(Entity& owner) override;
    void OnEntityDestroyed() override;
    void OnAnimationEventTriggered(AnimationEventTrigger::TriggeredEventData eventData) override;

    // Does nothing here; it is subscribed for each flight so that a derived class can react to
    // hits by overriding it.
    virtual void OnProjectileHitTarget(Projectile& projectile, engine::Collider* collider);
    virtual void OnProjectileLifeTimeEnded(Projectile& projectile);
    // The target is taken by value as a checked reference: the coroutine keeps its own copy across
    // waits and can notice that the target is gone.
    virtual engine::Routine LaunchMultipleProjectiles_CR(engine::Ref<Entity> attackTarget, float interval);
    virtual void LaunchProjectile(Entity* attackTarget);

    static void Reflect(engine::TypeBuilder<ProjectileAttackStrategy>& t);

protected:
    float m_MultiShotInterval = 0.075f;
    engine::Ref<engine::Transform> m_ProjectileSpawnPoint;
    engine::Ref<engine::ParticleSystem> m_MuzzleParticleEffect;
    engine::Ref<Projectile> m_ProjectilePrefab;
    std::shared_ptr<PoolManagement::ComponentObjectPool<Projectile>> m_ProjectilePool;
    // An entry is added just before launch and removed by Detach. References to destroyed
    // projectiles may remain until the next Detach, so test an entry before using it.
    std::vector<engine::Ref<Projectile>> m_InFlightProjectiles;

private:
    void Detach(Projectile& projectile);
    void ReturnToPool(Projectile& projectile);
    void EndInFlightProjectiles();
};

} // namespace Corvane::RPG
