#pragma once
#include "engine/base/Enum.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <span>
#include <vector>

namespace engine {

class Collider;

// Whether a query reports trigger colliders: UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };
ZR_ENUM(QueryTriggerInteraction, "engine::QueryTriggerInteraction", UseGlobal, Ignore, Collide)

// Who runs the physics step: the frame loop's fixed steps, or only Physics::Simulate calls.
enum class SimulationMode { FixedUpdate = 0, Script = 2 };
ZR_ENUM(SimulationMode, "engine::SimulationMode", FixedUpdate, Script)

// The physics world: settings, the layer collision matrix and queries.
//
// Queries see colliders where the last physics step (or SyncTransforms) placed them, and colliders
// enabled since then where they were enabled. Results come nearest first (distance along a cast; for
// overlaps the distance from the query's centre to the collider's nearest point, 0 inside), ties by
// instance id. The forms into a caller's buffer write the nearest results that fit and return how
// many they wrote; they allocate nothing.
class Physics {
public:
    static constexpr int k_IgnoreRaycastLayer = 1 << 2;
    static constexpr int k_DefaultRaycastLayers = ~k_IgnoreRaycastLayer;
    static constexpr int k_AllLayers = ~0;
    static constexpr float k_Infinity = std::numeric_limits<float>::infinity();

    // Default (0, -9.81, 0).
    static Vector3 gravity();
    static void gravity(const Vector3& value);
    // Whether queries with UseGlobal report triggers (default true).
    static bool queriesHitTriggers();
    static void queriesHitTriggers(bool value);
    static SimulationMode simulationMode();
    static void simulationMode(SimulationMode mode);

    // Layer collision matrix (every pair collides by default).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // One step of `step` seconds now, with its contact callbacks (for SimulationMode::Script).
    static void Simulate(float step);
    // Pushes transforms moved since the last step into the world.
    static void SyncTransforms();

    // Rays: colliders the ray starts inside are not hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = k_Infinity,
                        int layerMask = k_DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = k_Infinity, int layerMask = k_DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = k_Infinity,
                        int layerMask = k_DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = k_Infinity,
               int layerMask = k_DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = k_Infinity, int layerMask = k_DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Sphere sweeps: a collider the sphere already overlaps at the start is hit at distance 0.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = k_Infinity, int layerMask = k_DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                  float maxDistance = k_Infinity, int layerMask = k_DefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance = k_Infinity,
                                  int layerMask = k_DefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Overlaps (touching counts).
    static std::vector<Collider*>
    OverlapSphere(const Vector3& center, float radius, int layerMask = k_AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                     int layerMask = k_AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*>
    OverlapBox(const Vector3& center, const Vector3& halfExtents,
               const Quaternion& orientation = Quaternion::identity(), int layerMask = k_AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                  std::span<Collider*> results,
                                  const Quaternion& orientation = Quaternion::identity(),
                                  int layerMask = k_AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

// Installs the physics step in the frame loop (once per process) and the world's reset; colliders
// and bodies call it when they first join.
void EnsurePhysicsSystem();

} // namespace engine
