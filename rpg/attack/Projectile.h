#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Routine.h"
#include "rpg/attack/ProjectileConfig.h"
#include "services/pools/IPoolEventListener.h"

#include <vector>

namespace engine {
class Collider;
} // namespace engine

namespace Corvane::RPG {

class Entity;
class IDamageable;

// A pooled projectile. On trigger contact it plays its hit effects, damages what it hit, bounces on
// to the next enemy while it has ricochets left and deals area damage; its life ends after the
// config's lifetime or when a contact leaves it nothing to do. The shooter is held by a liveness-checked
// reference: once it is destroyed the projectile has no source and deals no damage.
class Projectile : public engine::Behaviour, public PoolManagement::IPoolEventListener {
public:
    using HitEvent = engine::Event<Projectile&, engine::Collider*>;
    using LifeEvent = engine::Event<Projectile&>;
    using HitHandler = HitEvent::Handler;
    using LifeHandler = LifeEvent::Handler;

    HitEvent onTargetHit = HitEvent::WithEmptyHandler();
    LifeEvent onLifeTimeEnded = LifeEvent::WithEmptyHandler();

    void OnCreate() override {}
    void OnTakeFromPool() override;
    void OnReturnToPool() override;
    void OnDispose() override {}

    // The layers the projectile passes through.
    virtual int excludeLayers() const = 0;
    virtual const ProjectileConfig& config() const = 0;
    virtual int ricochetCount() const { return m_RicochetCount; }
    // None once the shooter is destroyed.
    virtual Entity* attackSource() const;
    virtual const std::vector<engine::Ref<IDamageable>>& damagedTargetsHistory() const {
        return m_DamagedTargetsHistory;
    }
    engine::TrailRenderer* trailRenderer() const noexcept { return m_TrailRenderer.get(); }
    void trailRenderer(engine::TrailRenderer* value) { m_TrailRenderer = value; }
    engine::ParticleSystem* projectileParticle() const noexcept { return m_ProjectileParitcle.get(); }
    void projectileParticle(engine::ParticleSystem* value) { m_ProjectileParitcle = value; }

    void OnTriggerEnter(engine::Collider& other) override;

    // The point of the collider nearest to the projectile (the projectile's position without one).
    virtual engine::Vector3 CalculateHitPoint(engine::Collider* collider);
    virtual void HitTarget(engine::Collider* collider);
    virtual void PlayHitEffects(const engine::Vector3& hitPoint);
    virtual IDamageable* HandleDirectDamage(engine::Collider* collider);
    // Whether the life ends.
    virtual bool HandleRicochet(const engine::Vector3& hitPoint, IDamageable* directHitTarget);
    virtual void HandleAoEDamage(const engine::Vector3& hitPoint, IDamageable* directHitTarget);
    virtual void ApplyAoEDamageToTargets(const std::vector<Entity*>& targets, const engine::Vector3& hitPoint,
                                         float maxRadius);
    virtual void NotifyTargetHitEvent(engine::Collider* collider);
    virtual void NotifyLifeTimeEndedEvent();
    virtual void ResetDamagedTargetsHistory() { m_DamagedTargetsHistory.clear(); }
    // Starts or continues a flight. Empty handlers are not subscribed. An earlier lifetime wait keeps
    // running, so a ricochet never stretches the life past the first launch's.
    virtual void Launch(Entity* attackSource, Entity* attackTarget, int excludeLayers, int maxRicochets,
                        bool resetDamagedTargetsHistory, HitHandler onTargetHit, LifeHandler onLifeTimeEnded);

    static void Reflect(engine::TypeBuilder<Projectile>& t);

protected:
    Projectile() = default;

    bool WasDamaged(const Entity* target) const;

    engine::Ref<engine::TrailRenderer> m_TrailRenderer;
    engine::Ref<engine::ParticleSystem> m_ProjectileParitcle;
    int m_RicochetCount = 0;
    engine::Ref<Entity> m_AttackSource;
    engine::RoutineHandle m_LifetimeEndRoutine;
    std::vector<engine::Ref<IDamageable>> m_DamagedTargetsHistory;
};

} // namespace Corvane::RPG
