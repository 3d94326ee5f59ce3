#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A path over the navigation mesh: its corners from start to end.
class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const noexcept { return m_Corners; }
    NavMeshPathStatus status() const noexcept { return m_Status; }
    void ClearCorners() {
        m_Corners.clear();
        m_Status = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavMesh;
    std::vector<Vector3> m_Corners;
    NavMeshPathStatus m_Status = NavMeshPathStatus::PathInvalid;
};

// How a bake treats the world: the agent's size and what it can climb.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f; // degrees
    float cellSize = 0.1f;
    float cellHeight = 0.1f;
    int layerMask = ~0; // colliders of these layers take part

    static void Reflect(TypeBuilder<NavMeshBuildSettings>& t);
};

// The one navigation mesh of the engine, baked from the colliders in the physics world: faces that
// look up within the slope and have the agent's height free above them are walkable; everything else
// blocks, widened by the agent's radius. Spheres and capsules count as their bounding boxes.
class NavMesh {
public:
    // Replaces the mesh; false (and no mesh) when nothing walkable was found.
    static bool Bake(const NavMeshBuildSettings& settings = {});
    // Bakes from triangles given directly (a mesh asset's vertices and indices, three per triangle).
    static bool BakeTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                              const NavMeshBuildSettings& settings = {});
    static bool isBaked();
    static void Clear();

    // The nearest point of the mesh within maxDistance of `position`.
    static bool SamplePosition(const Vector3& position, Vector3& hit, float maxDistance);
    // A path between two points (each taken to its nearest mesh point within the agent's size). A
    // target off the reachable part gives a partial path to the nearest reachable point.
    static bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path);
};

} // namespace engine
