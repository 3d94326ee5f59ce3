#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "rpg/attack/BaseProjectileConfigSO.h"
#include "rpg/attack/ProjectileOf.h"

namespace Corvane::RPG {

// Flies in a straight line by its body's velocity towards the target's visual centre, at the shooter's
// ProjectileSpeed; its trigger collider passes through the excluded layers.
class StraightProjectile : public ProjectileOf<BaseProjectileConfigSO> {
public:
    engine::Rigidbody* projectileRb() const noexcept { return m_ProjectileRb.get(); }
    void projectileRb(engine::Rigidbody* value) { m_ProjectileRb = value; }
    engine::Collider* projectileCollider() const noexcept { return m_ProjectileCollider.get(); }
    void projectileCollider(engine::Collider* value) { m_ProjectileCollider = value; }

    void OnCreate() override;
    void OnReturnToPool() override;
    int excludeLayers() const override;
    void Launch(Entity* attackSource, Entity* attackTarget, int excludeLayers, int maxRicochets,
                bool resetDamagedTargetsHistory, HitHandler onTargetHit,
                LifeHandler onLifeTimeEnded) override;
    virtual engine::Vector3 CalculateAttackTargetPosition(Entity* attackTarget);

    static void Reflect(engine::TypeBuilder<StraightProjectile>& t);

protected:
    engine::Ref<engine::Rigidbody> m_ProjectileRb;
    engine::Ref<engine::Collider> m_ProjectileCollider;
};

} // namespace Corvane::RPG
