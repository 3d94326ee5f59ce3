/*
 * Turns an animation event into volleys of pooled projectiles and collects them again afterwards.
 * Initialize obtains the pool, the event starts one routine per valid target, and each routine
 * calls LaunchProjectile until its shots are used up. A launch records the projectile in the
 * in-flight list and subscribes two handlers; the lifetime handler undoes both and releases the
 * projectile. The destructor and the entity's destruction do the same for whatever is still
 * flying.
 */
#include "rpg/attack/ProjectileAttackStrategy.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "rpg/damage/NumericConversion.h"
#include "rpg/entities/Entity.h"
#include "services/pools/PoolManager.h"

#include <algorithm>

namespace Corvane::RPG {

using PoolManagement::PoolManager;

// If OnEntityDestroyed ran first, it already emptied the in-flight list, so this finds only what
// was launched since.
ProjectileAttackStrategy::~ProjectileAttackStrategy() {
    // Left an entity that lives on: nothing may call back into this strategy afterwards.
    try {
        EndInFlightProjectiles();
    } catch (...) {
        // A destructor must not throw; the pool drops whatever could not be handed back.
    }
}

void ProjectileAttackStrategy::Initialize(Entity& owner) {
    EntityAttackStrategy::Initialize(owner);
    Projectile* prefab = m_ProjectilePrefab.get();
    // Without a prefab or a spawn point the pool stays null and each shot ends in
    // LaunchProjectile's warning. Setting them later creates no pool until this runs again.
    if (prefab != nullptr && m_ProjectileSpawnPoint) {
        m_ProjectilePool = PoolManager::GetOrCreatePool<Projectile>(*prefab, false, 10, 10000, false);
    }
}

void ProjectileAttackStrategy::OnEntityDestroyed() {
    EndInFlightProjectiles();
    EntityAttackStrategy::OnEntityDestroyed();
}

void ProjectileAttackStrategy::OnAnimationEventTriggered(
    AnimationEventTrigger::TriggeredEventData eventData) {
    if (eventData.stringParam != k_ProjectileAttackEvent) {
        return;
    }
    // Each target gets its own routine, so volleys run side by side: two targets and a capacity of
    // 3 make up to six shots.
    for (Entity* target : GetValidAttackTargets()) {
        StartRoutine(LaunchMultipleProjectiles_CR(engine::Ref<Entity>(target), m_MultiShotInterval));
    }
    // The routines carry their own references, so dropping the remembered targets does not cut a
    // running volley short.
    m_AttackTargets.clear();
}

engine::Routine ProjectileAttackStrategy::LaunchMultipleProjectiles_CR(engine::Ref<Entity> attackTarget,
                                                                       float interval) {
    // The routine runs on the entity; this strategy may leave it in the meantime.
    const std::weak_ptr<const void> life = LifeToken();
    int capacity = NumericConversion::TruncToInt32(GetStatValue(StatType::ProjectileCapacity, 1.0f));
    // A stat of zero or below still gives one shot.
    capacity = std::max(capacity, 1);
    for (int i = 0;; ++i) {
        // A target destroyed between shots has nothing left to aim at.
        if (Entity* target = attackTarget.get()) {
            LaunchProjectile(target);
        }
        // The wait follows the last shot too. With a capacity of 3 and an interval of 0.075, shots
        // leave at about 0, 0.075 and 0.15 seconds and the routine ends after the third wait.
        co_yield engine::WaitForSeconds(interval);
        // The token has to be tested before any member is used again, because the strategy may
        // have been destroyed during the wait; this condition reads only locals.
        if (life.expired() || i + 1 >= capacity) {
            co_return;
        }
    }
}

void ProjectileAttackStrategy::LaunchProjectile(Entity* attackTarget) {
    engine::Transform* spawnPoint = m_ProjectileSpawnPoint.get();
    if (m_ProjectilePool == nullptr || !m_ProjectilePool->isInitialized() || spawnPoint == nullptr) {
        engine::Log::Warning(
            "ProjectileAttackStrategy: '" + name() +
            "' has no projectile pool (template, spawn point or pool manager missing); no shot");
        return;
    }
    const engine::Ref<Projectile> projectile = m_ProjectilePool->Get();
    // When the pool hands out nothing, the shot is dropped without a warning.
    if (!projectile) {
        return;
    }
    projectile->transform().SetPositionAndRotation(spawnPoint->position(), spawnPoint->rotation());
    // Teams are layers: the shot passes through the shooter's own team.
    const int excludeMask = static_cast<int>(1u << (static_cast<unsigned>(gameObject().layer()) % 32u));
    const int maxRicochets = NumericConversion::TruncToInt32(GetStatValue(StatType::RicochetCapacity, 0.0f));
    // Listed before Launch, so that a life ending during the launch already finds its entry to
    // remove.
    m_InFlightProjectiles.push_back(projectile);
    // The history is reset because a pooled instance may have flown before. The mask holds a
    // single bit: layer 8 gives 256, and the remainder by 32 keeps the shift in range.
    projectile->Launch(entity(), attackTarget, excludeMask, maxRicochets, true,
                       Projectile::HitHandler(this, &ProjectileAttackStrategy::OnProjectileHitTarget),
                       Projectile::LifeHandler(this, &ProjectileAttackStrategy::OnProjectileLifeTimeEnded));
    if (engine::ParticleSystem* muzzle = m_MuzzleParticleEffect.get()) {
        muzzle->transform().SetPositionAndRotation(spawnPoint->position(), spawnPoint->rotation());
        muzzle->Play();
    }
}

void ProjectileAttackStrategy::OnProjectileHitTarget(Projectile&, engine::Collider*) {}

void ProjectileAttackStrategy::OnProjectileLifeTimeEnded(Projectile& projectile) {
    // Detaching comes first: once released, the instance may be taken for another flight, whose
    // entry and handlers must stay untouched.
    Detach(projectile);
    ReturnToPool(projectile);
}

void ProjectileAttackStrategy::Detach(Projectile& projectile) {
    // Both removals must name the same object and methods as the handlers given to Launch, or they
    // do not match the subscriptions.
    projectile.onTargetHit.Remove(this, &ProjectileAttackStrategy::OnProjectileHitTarget);
    projectile.onLifeTimeEnded.Remove(this, &ProjectileAttackStrategy::OnProjectileLifeTimeEnded);
    const engine::Ref<Projectile> ref(&projectile);
    // Entries whose projectile has been destroyed are dropped in the same pass.
    m_InFlightProjectiles.erase(
        std::remove_if(m_InFlightProjectiles.begin(), m_InFlightProjectiles.end(),
                       [&ref](const engine::Ref<Projectile>& flying) { return flying == ref || !flying; }),
        m_InFlightProjectiles.end());
}

void ProjectileAttackStrategy::ReturnToPool(Projectile& projectile) {
    if (m_ProjectilePool != nullptr && m_ProjectilePool->isInitialized()) {
        m_ProjectilePool->Release(engine::Ref<Projectile>(&projectile));
    }
}

void ProjectileAttackStrategy::EndInFlightProjectiles() {
    // Detach erases from the member list, so the loop walks a list moved out of it; walking the
    // member itself would invalidate the iterators.
    const std::vector<engine::Ref<Projectile>> flying = std::move(m_InFlightProjectiles);
    m_InFlightProjectiles.clear();
    for (const engine::Ref<Projectile>& ref : flying) {
        if (Projectile* projectile = ref.get()) {
            Detach(*projectile);
            ReturnToPool(*projectile);
        }
    }
}

void ProjectileAttackStrategy::Reflect(engine::TypeBuilder<ProjectileAttackStrategy>& t) {
    // The pool and the in-flight list are not registered, since both are filled at run time.
    t.Base<EntityAttackStrategy>();
    t.Field("m_MultiShotInterval", &ProjectileAttackStrategy::m_MultiShotInterval).Protected();
    t.Field("m_ProjectileSpawnPoint", &ProjectileAttackStrategy::m_ProjectileSpawnPoint).Protected();
    t.Field("m_MuzzleParticleEffect", &ProjectileAttackStrategy::m_MuzzleParticleEffect).Protected();
    t.Field("m_ProjectilePrefab", &ProjectileAttackStrategy::m_ProjectilePrefab).Protected();
}

} // namespace Corvane::RPG
