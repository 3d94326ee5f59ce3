/*
 * Picks a point of the route for an actor and on each update turns the way there into a move
 * direction, following a navigation-mesh path when one can be computed. An update first checks
 * whether the target is reached, picks the next one if so, and then steers. Arrival is measured
 * between positions projected down, so height above the ground does not count. Init must have
 * supplied the actor before the behaviour is enabled.
 */
#include "services/statemachine/FollowPath.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>
#include <cstddef>

namespace Corvane::StateMachine {

namespace {

constexpr float k_PathEndTolerance = 0.01f;
constexpr float k_RunSpeed = 0.1f;

} // namespace

void FollowPath::Init(IMovingActor& actor) {
    m_MovingActor = &actor;
    m_NavMeshPath = engine::NavMeshPath();
}

void FollowPath::Enable() {
    Behaviour::Enable();
    UpdateTargetPosition();
}

void FollowPath::Disable() {
    Behaviour::Disable();
    // The last direction set by Update would otherwise remain the actor's latest order.
    m_MovingActor->SetMoveDirection(engine::Vector3::zero());
}

engine::Vector3 FollowPath::ProjectPosition(const engine::Vector3& position) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(position, engine::Vector3::down(), hit)) {
        return hit.point;
    }
    return position;
}

bool FollowPath::ReachCurrentTarget() const {
    const engine::Vector3 actor = ProjectPosition(m_MovingActor->GetPosition());
    return engine::Vector3::Distance(actor, ProjectPosition(m_TargetPosition)) < m_TargetReachThreshold;
}

void FollowPath::UpdateTargetPosition() {
    const PolyPath* path = m_MovingPath.get();
    if (path == nullptr) {
        return;
    }
    std::vector<engine::Vector3> points = path->GetWorldPosition();
    if (points.empty()) {
        return;
    }
    const engine::Vector3 actor = ProjectPosition(m_MovingActor->GetPosition());
    std::size_t nearest = 0;
    float nearestDistance = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Projected in place, so the chosen target is the point on the ground and not the raw
        // route point.
        points[i] = ProjectPosition(points[i]);
        const float distance = engine::Vector3::Distance(actor, points[i]);
        if (i == 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    // Already at the nearest point, so aim for the one after it. With distances 3, 0.2 and 4 and
    // the default threshold 0.4, index 1 is nearest and index 2 becomes the target. At the last
    // point a loop wraps to index 0; without it the target stays.
    if (nearestDistance < m_TargetReachThreshold) {
        if (nearest + 1 < points.size()) {
            ++nearest;
        } else if (m_Loop) {
            nearest = 0;
        }
    }
    m_TargetPosition = points[nearest];
}

// Corner 1 of a path over the mesh when the actor stands on it, else the target itself.
engine::Vector3 FollowPath::SteerPoint() {
    engine::Vector3 steer = m_TargetPosition;
    // Remains true without an agent on the mesh: the straight line to the target then counts as a
    // found path.
    m_FoundPath = true;
    engine::NavMeshAgent* agent = m_NavMeshAgent.get();
    if (agent == nullptr || !agent->isOnNavMesh()) {
        return steer;
    }
    m_FoundPath = false;
    // Moves the agent to the actor so the path begins where the actor is now. The agent may be off
    // the mesh afterwards, hence the second check.
    agent->Warp(m_MovingActor->GetPosition());
    if (agent->isOnNavMesh() && agent->CalculatePath(m_TargetPosition, m_NavMeshPath)) {
        const std::vector<engine::Vector3>& corners = m_NavMeshPath.corners();
        if (corners.size() >= 2) {
            steer = corners[1];
        }
        // A path can end short of the target. It is still followed, but counts as found only when
        // its last corner is within 0.01 of the target.
        m_FoundPath = !corners.empty() &&
                      engine::Vector3::Distance(m_TargetPosition, corners.back()) < k_PathEndTolerance;
    }
    return steer;
}

void FollowPath::Update() {
    if (ReachCurrentTarget()) {
        UpdateTargetPosition();
    }
    const engine::Vector3 delta = SteerPoint() - m_MovingActor->GetPosition();
    // Full speed from one unit away, falling linearly inside it: 0.5 away gives 0.5, and at 0.1 or
    // less m_CanRun turns false.
    const float speed = std::min(delta.magnitude(), 1.0f);
    m_CanRun = speed > k_RunSpeed;
    m_MovingActor->SetMoveDirection(delta.normalized() * speed);
}

} // namespace Corvane::StateMachine
