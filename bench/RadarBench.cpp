// A radar scan among 500 entities through the physics overlap and the shared collider buffer, against
// a brute-force distance and cone test over the same 500 entities.
#include "bench/AllocationCounter.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/player/EngineReset.h"
#include "rpg/attack/RadarDetector.h"
#include "rpg/entities/Entity.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Corvane::RPG::Entity;
using Corvane::RPG::RadarDetector;
using engine::Vector3;

// Times two ways of finding the entities inside a cone on one fixed field. Field resets the
// engine, fills the scene and hands back pointers it doesn't own; the scan finds its entities
// through physics, while the brute-force loop walks the returned list. Each run reports the size
// of its last result as "found", so the two can be compared, and resets the engine when done.
class BenchEntity : public Corvane::RPG::EntityOf<Corvane::RPG::EntitySO> {};

constexpr int k_Entities = 500;
constexpr float k_ColliderRadius = 0.5f;
// The midpoint between columns x = 12 and 15 and rows z = 72 and 75, so no entity has a zero
// offset, for which an angle would mean nothing.
const Vector3 k_Center(13.5f, 0.0f, 73.5f);
const Vector3 k_Forward(0.0f, 0.0f, 1.0f);
constexpr float k_Radius = 5.0f;
constexpr float k_Angle = 120.0f;

// 500 entities with a sphere collider each, on a 10 x 50 grid 3 m apart.
std::vector<Entity*> Field() {
    engine::detail::ResetEngine();
    std::vector<Entity*> entities;
    for (int i = 0; i < k_Entities; ++i) {
        engine::SceneObject& o = engine::SceneObject::Create("e");
        o.transform().position({3.0f * static_cast<float>(i % 10), 0.0f, 3.0f * static_cast<float>(i / 10)});
        o.AddComponent<engine::SphereCollider>()->radius(k_ColliderRadius);
        entities.push_back(o.AddComponent<BenchEntity>());
    }
    // No frame or physics step runs before the queries, so the new positions are pushed to physics
    // here.
    engine::Physics::SyncTransforms();
    return entities;
}

RadarDetector Detector() {
    RadarDetector detector;
    detector.maxRadius(k_Radius);
    detector.maxAngle(k_Angle);
    return detector;
}

void BM_RadarScan500(benchmark::State& state) {
    Field();
    const RadarDetector detector = Detector();
    std::vector<Entity*> found;
    found.reserve(k_Entities);
    {
        // The inner scope ends the counter before the reporting and teardown below.
        bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            benchmark::DoNotOptimize(detector.ScanAllObjectsInDetectAreaNonAlloc<Entity>(
                k_Center, k_Forward, found, engine::QueryTriggerInteraction::Collide));
        }
    }
    state.counters["found"] = static_cast<double>(found.size());
    engine::detail::ResetEngine();
}
BENCHMARK(BM_RadarScan500);

// What game code would do without the overlap: the sphere and cone test on every entity.
void BM_BruteForceRadar500(benchmark::State& state) {
    const std::vector<Entity*> entities = Field();
    std::vector<Entity*> found;
    found.reserve(k_Entities);
    {
        bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            found.clear();
            for (Entity* entity : entities) {
                const Vector3 offset = entity->transform().position() - k_Center;
                // An overlap sphere touches a collider once the centre distance is at most the sum
                // of both radii, here 5.5. The cone angle is the full opening, so 60 degrees are
                // allowed to either side. Offset (1.5, 4.5) passes at 4.74 m and 18 degrees; (4.5,
                // 1.5) is as near but fails at 72 degrees. Four entities pass.
                if (offset.magnitude() <= k_Radius + k_ColliderRadius &&
                    RadarDetector::AngleBetween(k_Forward, offset) <= k_Angle * 0.5f) {
                    found.push_back(entity);
                }
            }
            benchmark::DoNotOptimize(found.data());
        }
    }
    state.counters["found"] = static_cast<double>(found.size());
    engine::detail::ResetEngine();
}
BENCHMARK(BM_BruteForceRadar500);

} // namespace
