/*
 * Walks a route by steering towards one target on every update and choosing another once that
 * target is reached.
 */
#include "services/statemachine/behaviour/Patrol.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"

#include <cstddef>

namespace Corvane::StateMachineBehaviour {

void Patrol::Awake() {
    // An object that has not moved since counts as having arrived, so the first update picks a
    // route point.
    m_TargetPosition = transform().position();
}

void Patrol::UpdateTarget() {
    const engine::Vector3 own = transform().position();
    m_ReachTarget = engine::Vector3::Distance(own, m_TargetPosition) <= m_ReachCheckPointThreshold;
    const PolyPath* route = m_PatrolRoute.get();
    if (!m_ReachTarget || route == nullptr) {
        return;
    }
    const std::vector<engine::Vector3> points = route->GetWorldPosition();
    if (points.empty()) {
        return;
    }
    std::size_t closest = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (engine::Vector3::Distance(own, points[i]) < engine::Vector3::Distance(own, points[closest])) {
            closest = i;
        }
    }
    engine::Vector3 candidate = points[closest];
    // Goes round the list from the closest point until one lies beyond the threshold. With 4
    // points, closest 3 and point 0 far enough, i = 1 gives (3 + 1) % 4 = 0. If all are within
    // reach, the last step returns to the closest and the search ends.
    for (std::size_t i = 1;
         engine::Vector3::Distance(own, candidate) <= m_ReachCheckPointThreshold && i <= points.size(); ++i) {
        candidate = points[(closest + i) % points.size()];
    }
    m_TargetPosition = candidate;
}

void Patrol::UpdateBehaviour() {
    UpdateTarget();
    SteerTowards(m_TargetPosition, m_PatrolSpeed);
}

void Patrol::Reflect(engine::TypeBuilder<Patrol>& t) {
    ReflectMoving(t);
    t.Field("patrolRoute", &Patrol::m_PatrolRoute).Private();
    t.Field("reachCheckPointThreshold", &Patrol::m_ReachCheckPointThreshold).Private();
    t.Field("PatrolSpeed", &Patrol::m_PatrolSpeed).Private();
}

} // namespace Corvane::StateMachineBehaviour
