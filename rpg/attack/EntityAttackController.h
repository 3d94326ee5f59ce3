#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "rpg/attack/RadarDetector.h"
#include "rpg/entities/EntityComponent.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::RPG {

class EntityAttackStrategy;

// Decides when the entity attacks and whom: counts the cooldown down, finds the closest enemies in
// the attack cone with its detector, turns to the first and hands the targets to the entity's attack
// strategy. Its searches also serve area damage and projectile ricochets.
class EntityAttackController : public EntityComponent {
public:
    using EntityList = std::vector<Entity*>;
    using EntityPredicate = std::function<bool(Entity*)>;

    static constexpr float k_DefaultAttackRange = 5.0f;
    static constexpr float k_DefaultAttackAngle = 360.0f;

    bool isAutoAttack() const noexcept { return m_IsAutoAttack; }
    void isAutoAttack(bool value) noexcept { m_IsAutoAttack = value; }
    RadarDetector& attackTargetDetector() noexcept { return m_AttackTargetDetector; }
    const RadarDetector& attackTargetDetector() const noexcept { return m_AttackTargetDetector; }
    void attackTargetDetector(const RadarDetector& value) { m_AttackTargetDetector = value; }
    float attackCooldown() const noexcept { return m_AttackCooldown; }
    void attackCooldown(float value) noexcept { m_AttackCooldown = value; }
    bool faceToAttackTargetWhenAttack() const noexcept { return m_FaceToAttackTargetWhenAttack; }
    void faceToAttackTargetWhenAttack(bool value) noexcept { m_FaceToAttackTargetWhenAttack = value; }
    bool shouldSetAsDetectorRootTransform() const noexcept { return m_ShouldSetAsDetectorRootTransform; }
    void shouldSetAsDetectorRootTransform(bool value) noexcept { m_ShouldSetAsDetectorRootTransform = value; }
    // The strategy found at creation (none once it left the entity).
    std::shared_ptr<EntityAttackStrategy> attackStrategy() const { return m_AttackStrategy.lock(); }

    // The number of targets written into the list. The detector keeps the range and angle.
    virtual int FindAttackTargetsNonAlloc(const engine::Vector3& center, const engine::Quaternion& rotation,
                                          float detectionRange, float detectionAngle,
                                          EntityList* attackTargets, const EntityPredicate& predicate);
    // From the detector's root transform, which must be set.
    virtual int FindAttackTargetsNonAlloc(float detectionRange, float detectionAngle,
                                          EntityList* attackTargets, const EntityPredicate& predicate);
    // The closest `count` targets by distance to their entity's position, nearer first, ties in scan order.
    virtual int FindClosestAttackTargetsNonAlloc(const engine::Vector3& center,
                                                 const engine::Quaternion& rotation, float detectionRange,
                                                 float detectionAngle, int count,
                                                 EntityList* closestAttackTargets,
                                                 const EntityPredicate& predicate);
    virtual int FindClosestAttackTargetsNonAlloc(float detectionRange, float detectionAngle, int count,
                                                 EntityList* closestAttackTargets,
                                                 const EntityPredicate& predicate);
    virtual int CountAllAttackTargetsInAttackRange();
    virtual Entity* FindClosestAttackTarget();
    virtual bool IsInAttackRange(Entity* target);
    // Alive and on another team.
    virtual bool FilterAttackTarget(Entity* target);
    virtual bool IsAbleToAttack();
    virtual void PerformAttack(const EntityList* attackTargets, int facingTargetIndex);
    virtual void PerformAttack();
    virtual void CancelAttack();

    void OnEntityCreated() override;
    void FrameTick() override;

    static void Reflect(engine::TypeBuilder<EntityAttackController>& t);

protected:
    float AttackRange() const { return GetStatValue(StatType::AttackRange, k_DefaultAttackRange); }
    float AttackAngle() const { return GetStatValue(StatType::AttackAngle, k_DefaultAttackAngle); }
    engine::Transform& DetectorRoot() const;
    // Hands the targets to the strategy once the entity faces the first one.
    void TurnThenAttack(const EntityList& attackTargets, Entity& facingTarget);

    bool m_FaceToAttackTargetWhenAttack = true;
    bool m_IsAutoAttack = true;
    bool m_ShouldSetAsDetectorRootTransform = true;
    RadarDetector m_AttackTargetDetector;
    float m_AttackCooldown = 0.0f;
    std::weak_ptr<EntityAttackStrategy> m_AttackStrategy;
};

} // namespace Corvane::RPG
