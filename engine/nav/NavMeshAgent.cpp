/*
 * Walks an agent along a path from NavMesh and describes the navigation types to the type
 * registry. SetDestination stores the corners, and Update moves the transform along them, with
 * m_NextCorner as the index of the corner being approached. An empty corner list means there is no
 * path, and ResetPath brings the agent back to that state on arrival or after a warp.
 */
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

#include <cmath>

namespace engine {

bool NavMeshAgent::isOnNavMesh() const {
    if (!isActiveAndEnabled()) return false;
    Vector3 hit;
    const Vector3 p = transform().position();
    // This search reaches m_Height in every direction, which may be wider than the radius, so the
    // hit is then checked separately across and up or down.
    if (!NavMesh::SamplePosition(p, hit, m_Height)) return false;
    const Vector3 across(hit.x - p.x, 0.0f, hit.z - p.z);
    return across.magnitude() <= m_Radius && std::fabs(hit.y - p.y) <= m_Height;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    Vector3 hit;
    if (!NavMesh::SamplePosition(position, hit, std::max(m_Radius, m_Height))) return false;
    transform().position(hit);
    // The old corners led from the place the agent has just left.
    ResetPath();
    return true;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    if (!isOnNavMesh()) {
        path.ClearCorners();
        return false;
    }
    return NavMesh::CalculatePath(transform().position(), target, path);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    m_Destination = target;
    // Corner 0 is the start of the path, where the agent already is, so walking begins at corner
    // 1.
    m_NextCorner = 1;
    if (!CalculatePath(target, m_Path)) {
        m_Path.ClearCorners();
        return false;
    }
    return true;
}

void NavMeshAgent::ResetPath() {
    m_Path.ClearCorners();
    m_NextCorner = 0;
}

// Length still to walk along the corners, not the straight line to the end; 0 without a path.
float NavMeshAgent::remainingDistance() const {
    const auto& corners = m_Path.corners();
    if (corners.empty()) return 0.0f;
    float total = 0.0f;
    Vector3 from = transform().position();
    for (std::size_t i = m_NextCorner; i < corners.size(); ++i) {
        total += Vector3::Distance(from, corners[i]);
        from = corners[i];
    }
    return total;
}

void NavMeshAgent::Update() {
    if (m_Stopped || !hasPath()) return;
    const auto& corners = m_Path.corners();
    if (remainingDistance() <= m_StoppingDistance) {
        ResetPath();
        return;
    }
    float step = m_Speed * Time::deltaTime();
    Vector3 position = transform().position();
    // Movement left over at a corner carries on to the next: with a step of 1 and a corner 0.3
    // away, 0.7 remains for the following stretch. A corner at distance 0 takes the first branch,
    // so the division never sees 0.
    while (step > 0.0f && m_NextCorner < corners.size()) {
        const Vector3 corner = corners[m_NextCorner];
        const float distance = Vector3::Distance(position, corner);
        if (distance <= step) {
            position = corner;
            step -= distance;
            ++m_NextCorner;
        } else {
            position += (corner - position) * (step / distance);
            step = 0.0f;
        }
    }
    transform().position(position);
    if (m_NextCorner >= corners.size()) ResetPath();
}

// Only the tuning values are listed; the path, the destination and the stopped flag are not.
void NavMeshAgent::Reflect(TypeBuilder<NavMeshAgent>& t) {
    t.Base<Behaviour>();
    t.Field("m_Speed", &NavMeshAgent::m_Speed);
    t.Field("m_StoppingDistance", &NavMeshAgent::m_StoppingDistance);
    t.Field("m_Radius", &NavMeshAgent::m_Radius);
    t.Field("m_Height", &NavMeshAgent::m_Height);
}

void NavMeshSurface::Reflect(TypeBuilder<NavMeshSurface>& t) {
    t.Base<Behaviour>();
    t.Field("m_Settings", &NavMeshSurface::m_Settings);
}

void NavMeshBuildSettings::Reflect(TypeBuilder<NavMeshBuildSettings>& t) {
    t.Field("agentRadius", &NavMeshBuildSettings::agentRadius);
    t.Field("agentHeight", &NavMeshBuildSettings::agentHeight);
    t.Field("agentClimb", &NavMeshBuildSettings::agentClimb);
    t.Field("agentSlope", &NavMeshBuildSettings::agentSlope);
    t.Field("cellSize", &NavMeshBuildSettings::cellSize);
    t.Field("cellHeight", &NavMeshBuildSettings::cellHeight);
    t.Field("layerMask", &NavMeshBuildSettings::layerMask);
}

void RegisterNavTypes() {
    Register<NavMeshBuildSettings>();
    Register<NavMeshAgent>();
    Register<NavMeshSurface>();
}

} // namespace engine
