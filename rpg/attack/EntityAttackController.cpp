/*
 * Finds targets within a range and an angle, picks the closest and hands them to the attack
 * strategy, turning the entity first if so set. FrameTick drives automatic attacks: it runs the
 * cooldown down, asks IsAbleToAttack and calls PerformAttack, which scans again, restarts the
 * cooldown and attacks at once or at the end of a turn. OnEntityCreated has to run before that,
 * since it fetches the strategy and may give the detector its root. All searches share one
 * detector.
 */
#include "rpg/attack/EntityAttackController.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/math/Mathf.h"
#include "engine/pool/ListPool.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "rpg/attack/EntityAttackStrategy.h"
#include "rpg/damage/NumericConversion.h"
#include "rpg/entities/Entity.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Corvane::RPG {

namespace {

using EntityRefs = std::vector<engine::Ref<Entity>>;

// Degrees between two rotations, 0 when they are all but equal.
float TurnAngle(const engine::Quaternion& from, const engine::Quaternion& to) {
    // A quaternion and its negative are the same rotation, so the absolute value picks the shorter
    // turn. The cap at 1 keeps rounding from pushing acos out of its range, which would give NaN.
    const float d = std::min(std::fabs(engine::Quaternion::Dot(from, to)), 1.0f);
    // The dot is the cosine of half the turn: 0.7071 is 45 degrees, so the turn is 90. The
    // threshold drops turns below about 0.16 degrees, and TurnThenAttack then uses a duration of
    // zero.
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * engine::Mathf::Rad2Deg;
}

} // namespace

int EntityAttackController::FindAttackTargetsNonAlloc(const engine::Vector3& center,
                                                      const engine::Quaternion& rotation,
                                                      float detectionRange, float detectionAngle,
                                                      EntityList* attackTargets,
                                                      const EntityPredicate& predicate) {
    if (attackTargets == nullptr) {
        throw engine::ArgumentError("List attackTargets cannot be null");
    }
    // Range and angle stay on the shared detector after the scan. Each search sets both again, so
    // none depends on what the last one left.
    m_AttackTargetDetector.maxRadius(detectionRange);
    m_AttackTargetDetector.maxAngle(detectionAngle);
    const int found = m_AttackTargetDetector.ScanAllObjectsInDetectAreaNonAlloc<Entity>(
        center, rotation * engine::Vector3::forward(), *attackTargets,
        engine::QueryTriggerInteraction::Collide, predicate);
    // A negative answer from the scan becomes 0, so callers can use the result as a count.
    return std::max(found, 0);
}

int EntityAttackController::FindAttackTargetsNonAlloc(float detectionRange, float detectionAngle,
                                                      EntityList* attackTargets,
                                                      const EntityPredicate& predicate) {
    const engine::Transform& root = DetectorRoot();
    return FindAttackTargetsNonAlloc(root.position(), root.rotation(), detectionRange, detectionAngle,
                                     attackTargets, predicate);
}

int EntityAttackController::FindClosestAttackTargetsNonAlloc(const engine::Vector3& center,
                                                             const engine::Quaternion& rotation,
                                                             float detectionRange, float detectionAngle,
                                                             int count, EntityList* closestAttackTargets,
                                                             const EntityPredicate& predicate) {
    if (closestAttackTargets == nullptr) {
        throw engine::ArgumentError("List closestAttackTargets cannot be null");
    }
    // The caller's list serves twice: first as the output of the scan, then, once its entries are
    // copied out, for the sorted result.
    const int found = FindAttackTargetsNonAlloc(center, rotation, detectionRange, detectionAngle,
                                                closestAttackTargets, predicate);
    if (found <= 0) {
        return 0;
    }
    // Per-frame path: the sort works on the stack, never on the heap.
    std::array<Entity*, RadarDetector::k_MaxDetectedColliders> entities{};
    std::array<float, RadarDetector::k_MaxDetectedColliders> distances{};
    // Only these indices are moved by the sort; entities and distances stay in scan order.
    std::array<int, RadarDetector::k_MaxDetectedColliders> order{};
    // Indexes the fixed arrays up to found, so a scan must report no more than
    // k_MaxDetectedColliders entities.
    for (int i = 0; i < found; ++i) {
        const auto at = static_cast<std::size_t>(i);
        entities[at] = (*closestAttackTargets)[at];
        // Squared distances sort like distances and need no root. They are taken from the given
        // center, which need not be the entity's own position.
        distances[at] = (entities[at]->transform().position() - center).sqrMagnitude();
        order[at] = i;
    }
    // Stable: an index moves in front only when strictly closer, so ties keep scan order.
    for (int i = 1; i < found; ++i) {
        // Insertion sort: squared distances 9, 4, 4, 1 for indices 0 to 3 end as the order 3, 1,
        // 2, 0.
        const int key = order[static_cast<std::size_t>(i)];
        int j = i - 1;
        while (j >= 0 && distances[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])] >
                             distances[static_cast<std::size_t>(key)]) {
            order[static_cast<std::size_t>(j + 1)] = order[static_cast<std::size_t>(j)];
            --j;
        }
        order[static_cast<std::size_t>(j + 1)] = key;
    }
    // Clamped at both ends: with 3 found, a count of 5 keeps 3 and a count of -1 keeps none.
    const int kept = std::max(std::min(count, found), 0);
    closestAttackTargets->clear();
    for (int i = 0; i < kept; ++i) {
        closestAttackTargets->push_back(
            entities[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])]);
    }
    return kept;
}

int EntityAttackController::FindClosestAttackTargetsNonAlloc(float detectionRange, float detectionAngle,
                                                             int count, EntityList* closestAttackTargets,
                                                             const EntityPredicate& predicate) {
    const engine::Transform& root = DetectorRoot();
    return FindClosestAttackTargetsNonAlloc(root.position(), root.rotation(), detectionRange, detectionAngle,
                                            count, closestAttackTargets, predicate);
}

int EntityAttackController::CountAllAttackTargetsInAttackRange() {
    auto targets = engine::ListPool<Entity*>::Scoped();
    return FindAttackTargetsNonAlloc(AttackRange(), AttackAngle(), &*targets,
                                     [this](Entity* target) { return FilterAttackTarget(target); });
}

Entity* EntityAttackController::FindClosestAttackTarget() {
    auto targets = engine::ListPool<Entity*>::Scoped();
    const int kept =
        FindClosestAttackTargetsNonAlloc(AttackRange(), AttackAngle(), 1, &*targets,
                                         [this](Entity* target) { return FilterAttackTarget(target); });
    return kept > 0 ? targets->front() : nullptr;
}

// Scans with a predicate that accepts only this entity, so range and angle are judged just as for
// an attack. Team and death are not looked at, so a teammate or a dead target can be in range.
bool EntityAttackController::IsInAttackRange(Entity* target) {
    auto targets = engine::ListPool<Entity*>::Scoped();
    return FindAttackTargetsNonAlloc(AttackRange(), AttackAngle(), &*targets,
                                     [target](Entity* found) { return found == target; }) > 0;
}

bool EntityAttackController::FilterAttackTarget(Entity* target) {
    return target != nullptr && !entity()->IsSameTeam(target) && !target->IsDead();
}

bool EntityAttackController::IsAbleToAttack() {
    // The scan comes last because it costs the most; while the cooldown runs or without a strategy
    // it is skipped.
    return m_AttackCooldown <= 0.0f && attackStrategy() != nullptr &&
           CountAllAttackTargetsInAttackRange() > 0;
}

void EntityAttackController::PerformAttack() {
    // The stat is cut toward zero: 2.9 allows two targets and 0.9 allows none. With none, no
    // attack is made and the cooldown is not restarted.
    const int count = NumericConversion::TruncToInt32(GetStatValue(StatType::MaxAttackTargets, 1.0f));
    auto targets = engine::ListPool<Entity*>::Scoped();
    const int kept =
        FindClosestAttackTargetsNonAlloc(AttackRange(), AttackAngle(), count, &*targets,
                                         [this](Entity* target) { return FilterAttackTarget(target); });
    if (kept > 0) {
        // The list is sorted by distance, so index 0 turns the entity toward the closest target.
        PerformAttack(&*targets, 0);
    }
}

// Neither the cooldown nor range and team are tested here; whoever calls this with its own list
// decides those.
void EntityAttackController::PerformAttack(const EntityList* attackTargets, int facingTargetIndex) {
    if (attackTargets == nullptr || attackTargets->empty()) {
        throw engine::ArgumentError("Attack targets cannot be null or empty");
    }
    // The cooldown restarts at the decision: turning time counts against the next attack.
    m_AttackCooldown = 1.0f / GetStatValue(StatType::FireRate, 1.0f);
    const std::shared_ptr<EntityAttackStrategy> strategy = attackStrategy();
    if (strategy == nullptr) {
        return;
    }
    // An index out of range is not an error: the attack goes ahead without a turn.
    const bool validIndex =
        facingTargetIndex >= 0 && facingTargetIndex < static_cast<int>(attackTargets->size());
    Entity* facing = validIndex ? (*attackTargets)[static_cast<std::size_t>(facingTargetIndex)] : nullptr;
    if (!m_FaceToAttackTargetWhenAttack || facing == nullptr) {
        strategy->PerformAttack(*attackTargets);
        return;
    }
    TurnThenAttack(*attackTargets, *facing);
}

void EntityAttackController::TurnThenAttack(const EntityList& attackTargets, Entity& facingTarget) {
    engine::Transform& own = transform();
    const engine::Quaternion targetRotation =
        engine::Quaternion::LookRotation(facingTarget.transform().position() - own.position());
    const float angle = TurnAngle(own.rotation(), targetRotation);
    // Degrees over degrees per second: a turn of 90 at a speed of 360 takes 0.25 seconds.
    const float duration = angle > 0.0f ? angle / GetStatValue(StatType::RotationSpeed, 360.0f) : 0.0f;

    // The targets wait in a borrowed list for the turn; it goes back to its pool with the tween, whether
    // the tween completes or is killed.
    auto waiting = std::make_shared<engine::ListPool<engine::Ref<Entity>>::Lease>();
    // Copied because the given list may be the one PerformAttack borrowed, which goes back to its
    // pool before the turn ends.
    for (Entity* target : attackTargets) {
        (*waiting)->emplace_back(target);
    }
    // Stops a turn still under way without completing it, so the attack that waited on that turn
    // is dropped and two turns never pull at the same transform.
    engine::DOKill(own, false);
    // Held weakly so that a pending turn does not keep the strategy alive; if it is gone at the
    // end of the turn, nothing happens.
    const std::weak_ptr<EntityAttackStrategy> strategy = m_AttackStrategy;
    engine::DORotate(own, targetRotation.eulerAngles(), duration)->OnComplete([waiting, strategy] {
        const std::shared_ptr<EntityAttackStrategy> owner = strategy.lock();
        if (owner == nullptr) {
            return;
        }
        auto targets = engine::ListPool<Entity*>::Scoped();
        // Leaves out entities destroyed during the turn. FilterAttackTarget is not asked again, so
        // a target that has died or moved away but still exists is passed on to the strategy.
        for (const engine::Ref<Entity>& target : **waiting) {
            if (Entity* alive = target.get()) {
                targets->push_back(alive);
            }
        }
        if (!targets->empty()) {
            owner->PerformAttack(*targets);
        }
    });
}

void EntityAttackController::CancelAttack() {
    if (const std::shared_ptr<EntityAttackStrategy> strategy = attackStrategy()) {
        strategy->CancelAttack();
    }
}

void EntityAttackController::OnEntityCreated() {
    m_AttackStrategy = GetEntityComponent<EntityAttackStrategy>();
    // With the flag off, the detector needs a root from elsewhere, or the searches that take no
    // center throw in DetectorRoot.
    if (m_ShouldSetAsDetectorRootTransform) {
        m_AttackTargetDetector.rootTransform(&transform());
    }
}

void EntityAttackController::FrameTick() {
    // With automatic attacks off, the cooldown does not run down here either.
    if (!m_IsAutoAttack) {
        return;
    }
    const float attackSpeed = GetStatValue(StatType::AttackSpeed, 1.0f);
    // AttackSpeed sets how fast the cooldown runs: a FireRate of 2 starts it at 0.5, which lasts
    // 0.5 seconds at speed 1 and 0.25 at speed 2. The floor at 0 keeps idle time from building up
    // credit for later attacks.
    m_AttackCooldown = std::max(m_AttackCooldown - attackSpeed * engine::Time::deltaTime(), 0.0f);
    if (IsAbleToAttack()) {
        PerformAttack();
    }
}

engine::Transform& EntityAttackController::DetectorRoot() const {
    engine::Transform* root = m_AttackTargetDetector.rootTransform();
    if (root == nullptr) {
        throw engine::NullReferenceError("The attack target detector of '" + name() +
                                         "' has no root transform");
    }
    return *root;
}

void EntityAttackController::Reflect(engine::TypeBuilder<EntityAttackController>& t) {
    t.Base<EntityComponent>();
    t.Field("m_FaceToAttackTargetWhenAttack", &EntityAttackController::m_FaceToAttackTargetWhenAttack)
        .Protected();
    t.Field("m_IsAutoAttack", &EntityAttackController::m_IsAutoAttack).Protected();
    t.Field("m_ShouldSetAsDetectorRootTransform", &EntityAttackController::m_ShouldSetAsDetectorRootTransform)
        .Protected();
    t.Field("m_AttackTargetDetector", &EntityAttackController::m_AttackTargetDetector).Protected();
    // Registered beside the settings, so content can start with a wait before the first attack.
    t.Field("m_AttackCooldown", &EntityAttackController::m_AttackCooldown).Protected();
}

} // namespace Corvane::RPG
