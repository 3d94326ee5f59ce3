#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Moves its object over the navigation mesh: SetDestination plans a path, and every frame the agent
// walks it at `speed` (straight from corner to corner) until it is within `stoppingDistance` of the
// end. It is on the mesh when the mesh has a point within its radius across and its height up or
// down; Warp puts it on the nearest such point.
class NavMeshAgent : public Behaviour {
public:
    float speed() const noexcept { return m_Speed; }
    void speed(float value) noexcept { m_Speed = value; }
    float stoppingDistance() const noexcept { return m_StoppingDistance; }
    void stoppingDistance(float value) noexcept { m_StoppingDistance = value; }
    float radius() const noexcept { return m_Radius; }
    void radius(float value) noexcept { m_Radius = value; }
    float height() const noexcept { return m_Height; }
    void height(float value) noexcept { m_Height = value; }
    bool isStopped() const noexcept { return m_Stopped; }
    void isStopped(bool value) noexcept { m_Stopped = value; }

    bool isOnNavMesh() const;
    bool Warp(const Vector3& position);
    const Vector3& destination() const noexcept { return m_Destination; }
    void destination(const Vector3& value) { SetDestination(value); }
    bool SetDestination(const Vector3& target);
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
    bool hasPath() const noexcept { return !m_Path.corners().empty(); }
    const NavMeshPath& path() const noexcept { return m_Path; }
    float remainingDistance() const;
    void ResetPath();

    static void Reflect(TypeBuilder<NavMeshAgent>& t);

protected:
    void Update() override;

private:
    float m_Speed = 3.5f;
    float m_StoppingDistance = 0.0f;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    bool m_Stopped = false;
    Vector3 m_Destination;
    NavMeshPath m_Path;
    std::size_t m_NextCorner = 0;
};

} // namespace engine
