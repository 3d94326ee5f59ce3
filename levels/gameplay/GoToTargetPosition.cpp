/*
 * Steers an actor towards a target, one direction per Update, and records whether it has arrived,
 * may run and has a complete path. Init must supply the actor first. The agent only plans: it is
 * warped to the actor before each path query, and the actor does the moving. Update and both path
 * queries share one stored path, which each successful query refills.
 */
#include "levels/gameplay/GoToTargetPosition.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>

namespace {

// Lifts the ray's start above the path's end, so that it does not begin on or just under the
// ground it should hit.
constexpr float k_PathEndRaise = 0.1f;
constexpr float k_PathEndTolerance = 0.01f;
constexpr float k_RunSpeed = 0.1f;

// Straight down onto whatever lies below; the point itself when nothing does.
engine::Vector3 Ground(const engine::Vector3& point) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(point, engine::Vector3::down(), hit) ? hit.point : point;
}

} // namespace

void GoToTargetPosition::Init(IMoveActor& actor) {
    m_NavMeshPath = engine::NavMeshPath();
    // Keeps a plain pointer, so the actor must outlive its use here. The target, agent and result
    // flags are left as they were.
    m_Actor = &actor;
}

void GoToTargetPosition::Disable() {
    Behaviour::Disable();
    // Clears the direction last given by Update; an actor may be absent if Init has not run.
    if (m_Actor != nullptr) {
        m_Actor->SetMoveDirection(engine::Vector3::zero());
    }
}

engine::Vector3 GoToTargetPosition::TargetPoint() const {
    const engine::Transform* target = m_TargetPosition.get();
    // Zero also stands for a missing target, so Update tests for the target itself.
    return target != nullptr ? Ground(target->position()) : engine::Vector3::zero();
}

bool GoToTargetPosition::PathEndsOnTarget(const engine::Vector3& targetPoint) const {
    const std::vector<engine::Vector3>& corners = m_NavMeshPath.corners();
    if (corners.empty()) return false;
    engine::RaycastHit hit;
    // Both points are on the ground, so they can be compared closely: an end 0.005 from the target
    // counts, one 0.02 away does not.
    return engine::Physics::Raycast(corners.back() + engine::Vector3::up() * k_PathEndRaise,
                                    engine::Vector3::down(), hit) &&
           engine::Vector3::Distance(hit.point, targetPoint) < k_PathEndTolerance;
}

void GoToTargetPosition::Update() {
    const engine::Transform* target = m_TargetPosition.get();
    if (m_Actor == nullptr || target == nullptr) return;
    const engine::Vector3 targetPoint = TargetPoint();
    const engine::Vector3 actor = m_Actor->GetPosition();
    // The straight line is the fallback. On the mesh without a usable path the actor still heads
    // for the target, but PathFound is false.
    engine::Vector3 waypoint = targetPoint;
    m_PathFound = true;
    engine::NavMeshAgent* agent = m_NavMeshAgent.get();
    if (agent != nullptr && agent->isOnNavMesh()) {
        m_PathFound = false;
        agent->Warp(actor);
        // Asked again because the warp may have changed whether the agent is on the mesh. The
        // path's first corner is its start, so a next corner needs at least two.
        if (agent->isOnNavMesh() && agent->CalculatePath(targetPoint, m_NavMeshPath) &&
            m_NavMeshPath.corners().size() > 1) {
            waypoint = m_NavMeshPath.corners()[1];
            m_PathFound = PathEndsOnTarget(targetPoint);
        }
    }
    const engine::Vector3 delta = waypoint - actor;
    // Full strength until the last unit, then slowing: 3 away gives 1, 0.4 away gives 0.4. At 0.1
    // or less CanRun turns false.
    const float m = std::min(delta.magnitude(), 1.0f);
    m_Actor->SetMoveDirection(delta.normalized() * m);
    // Compares ground points, so the height of either pivot does not count. The distance is a
    // straight line to the target, not to the waypoint.
    m_ReachTargetPosition =
        engine::Vector3::Distance(Ground(actor), Ground(target->position())) < m_ReachThreshold;
    m_CanRun = m > k_RunSpeed;
}

bool GoToTargetPosition::IsClearPathFound() {
    engine::NavMeshAgent* agent = m_NavMeshAgent.get();
    if (agent == nullptr || !agent->enabled() || m_Actor == nullptr) return false;
    // Matches Update, which heads straight for the target when off the mesh.
    if (!agent->isOnNavMesh()) return true;
    agent->Warp(m_Actor->GetPosition());
    const engine::Vector3 targetPoint = TargetPoint();
    if (!agent->isOnNavMesh() || !agent->CalculatePath(targetPoint, m_NavMeshPath)) return false;
    return PathEndsOnTarget(targetPoint);
}

engine::Vector3 GoToTargetPosition::GetNavMeshEndPoint() {
    engine::NavMeshAgent* agent = m_NavMeshAgent.get();
    if (agent == nullptr || m_Actor == nullptr) return engine::Vector3::zero();
    const engine::Vector3 actor = m_Actor->GetPosition();
    if (agent->isOnNavMesh()) {
        agent->Warp(actor);
        if (agent->isOnNavMesh() && agent->CalculatePath(TargetPoint(), m_NavMeshPath) &&
            !m_NavMeshPath.corners().empty()) {
            // The end may fall short of the target; unlike IsClearPathFound, this does not check.
            return m_NavMeshPath.corners().back();
        }
    }
    return actor;
}
