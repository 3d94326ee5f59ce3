// Physics, splines: the engine's paths against doing the same work directly, with the same settings.
#include "bench/AllocationCounter.h"
#include "bench/Instructions.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/player/EngineReset.h"
#include "engine/spline/Spline.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

using engine::Vector3;

// 1,000 spheres of radius 0.5 on a 10 x 10 x 10 grid, 3 m apart.
std::vector<engine::Collider*> Grid() {
    // The reset ends whatever an earlier benchmark left, so the world holds these spheres alone.
    // The returned pointers are borrowed from the scene and must not be used after the next reset.
    engine::detail::ResetEngine();
    std::vector<engine::Collider*> colliders;
    for (int i = 0; i < 1000; ++i) {
        engine::SceneObject& o = engine::SceneObject::Create("c");
        // The index is read as three decimal digits, x from the last one: i = 345 gives (15, 12,
        // 9).
        o.transform().position({3.0f * static_cast<float>(i % 10), 3.0f * static_cast<float>((i / 10) % 10),
                                3.0f * static_cast<float>(i / 100)});
        colliders.push_back(o.AddComponent<engine::SphereCollider>());
    }
    engine::Physics::SyncTransforms(); // every collider placed in the world before anything is timed
    return colliders;
}

// The middle of the grid, halfway between the spheres at 12 and 15 on each axis. The eight nearest
// centres are about 2.6 away, within the reach of 2.5 + 0.5 = 3, and the next are almost 5 away,
// so a query finds eight.
const Vector3 k_Center(13.5f, 13.5f, 13.5f);
constexpr float k_Radius = 2.5f;

void BM_OverlapSphere1000(benchmark::State& state) {
    Grid();
    // Room for 64 results, far above the eight expected. The buffer lives outside the loop, so the
    // query is not charged for creating it.
    std::array<engine::Collider*, 64> found{};
    for (auto _ : state) {
        bench::CountedRegion counted;
        benchmark::DoNotOptimize(engine::Physics::OverlapSphereNonAlloc(k_Center, k_Radius, found));
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_OverlapSphere1000);

// What game code would do without the query: test every collider's distance, over a flat array of
// centres and radii (the fastest form a game would keep).
void BM_BruteForceDistance1000(benchmark::State& state) {
    // Centre and radius are copied out side by side, so the timed loop reads one array and never
    // follows a collider pointer. The downcast below holds because Grid adds nothing but sphere
    // colliders.
    struct Ball {
        Vector3 center;
        float radius;
        engine::Collider* collider;
    };
    std::vector<Ball> balls;
    for (engine::Collider* c : Grid())
        balls.push_back({c->transform().position(), static_cast<engine::SphereCollider*>(c)->radius(), c});
    std::array<engine::Collider*, 64> found{};
    for (auto _ : state) {
        bench::CountedRegion counted;
        int n = 0;
        for (const Ball& b : balls) {
            if (Vector3::Distance(b.center, k_Center) <= k_Radius + b.radius && n < 64)
                found[n++] = b.collider;
        }
        // Both the count and the array are marked as used; otherwise the compiler could drop the
        // stores or the whole search.
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(found.data());
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_BruteForceDistance1000);

// Falling scenes: N boxes or spheres on a grid, each turned at the start so they land on edges and
// tumble, dropped on a floor. Both sides use the engine's settings: friction 0.6, no restitution,
// angular damping 0.05, swept motion for bodies that move more than their smallest half extent, static
// floor filtered against static objects. Only the 50 steps of 0.02 s are timed.
constexpr int k_Steps = 50;
// Fifty of these steps simulate one second.
constexpr float k_Step = 0.02f;

struct Drop {
    Vector3 position;
    engine::Quaternion rotation;
};

// The pose depends on the index alone, so both scenes start identically. Layers of 100 bodies
// stack upwards: i = 234 sits at (6, 5, 4.5), and the top layer of 2,000 bodies starts at y =
// 30.5.
Drop DropAt(int i) {
    return {{1.5f * static_cast<float>(i % 10), 2.0f + 1.5f * static_cast<float>(i / 100),
             1.5f * static_cast<float>((i / 10) % 10)},
            engine::Quaternion::Euler(17.0f * static_cast<float>(i), 29.0f + 11.0f * static_cast<float>(i),
                                      41.0f)};
}

// Must stay in step with the BulletScene constructor, or the two timings stop describing the same
// work. The floor is one unit thick and centred at y = -0.5, which puts its top at 0; it gets no
// Rigidbody and so does not fall.
void BuildEngineScene(int count, bool spheres) {
    engine::SceneObject& floor = engine::SceneObject::Create("floor");
    floor.transform().position({7, -0.5f, 7});
    floor.AddComponent<engine::BoxCollider>()->size({100, 1, 100});
    for (int i = 0; i < count; ++i) {
        const Drop d = DropAt(i);
        engine::SceneObject& o = engine::SceneObject::Create("b");
        o.transform().SetPositionAndRotation(d.position, d.rotation);
        if (spheres)
            o.AddComponent<engine::SphereCollider>()->radius(0.5f);
        else
            o.AddComponent<engine::BoxCollider>();
        // Added last, once the object has its pose and its collider.
        o.AddComponent<engine::Rigidbody>();
    }
}

// Member order matters. The world points at the four members above it, so they must be built first
// and destroyed last. Bodies come after shapes because each body points at its shape and has to go
// before it.
struct BulletScene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The engine's world class: Bullet's, with bounds recomputed each step for dynamic bodies only.
    engine::detail::EngineDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet takes half extents, so this is the engine's 100 by 1 by 100 floor.
    btBoxShape floorShape{btVector3(50, 0.5f, 50)};
    btCollisionObject floor;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    BulletScene(int count, bool spheres) {
        world.setGravity({0, -9.81f, 0});
        world.setForceUpdateAllAabbs(false);
        // The engine sets its boxes' margin itself (0.04, thinner for thin boxes): the same here.
        floorShape.setMargin(0.04f);
        floor.setCollisionShape(&floorShape);
        floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), {7, -0.5f, 7}));
        floor.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        floor.setFriction(0.6f);
        // The mask is every group with the static bit cleared, so the floor meets the falling
        // bodies but no other static object.
        world.addCollisionObject(&floor, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        for (int i = 0; i < count; ++i) {
            const Drop d = DropAt(i);
            if (spheres)
                shapes.push_back(std::make_unique<btSphereShape>(0.5f));
            else {
                shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
                shapes.back()->setMargin(0.04f);
            }
            btCollisionShape& shape = *shapes.back();
            // Bullet does not derive inertia from the mass by itself. Left at zero, the bodies
            // would fall without being able to turn.
            btVector3 inertia(0, 0, 0);
            shape.calculateLocalInertia(1.0f, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &shape, inertia);
            // With no motion state given, Bullet takes the starting pose from this field.
            info.m_startWorldTransform =
                btTransform(btQuaternion(d.rotation.x, d.rotation.y, d.rotation.z, d.rotation.w),
                            {d.position.x, d.position.y, d.position.z});
            auto body = std::make_unique<btRigidBody>(info);
            body->setDamping(0.0f, 0.05f);
            body->setFriction(0.6f);
            body->setRestitution(0.0f);
            btVector3 min, max;
            shape.getAabb(btTransform::getIdentity(), min, max);
            const btVector3 half = (max - min) * 0.5f;
            // For both shapes the half extent is 0.5, so swept motion begins above 0.5 m in a
            // step, or 25 m/s at 0.02 s, with a swept sphere of 0.4. The lower bound keeps the
            // threshold above zero, which Bullet reads as swept motion switched off.
            const float smallest = std::max(1e-3f, std::min({half.x(), half.y(), half.z()}));
            body->setCcdMotionThreshold(smallest);
            body->setCcdSweptSphereRadius(smallest * 0.8f);
            world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            bodies.push_back(std::move(body));
        }
    }
    // The world holds plain pointers, and the bodies and the floor are destroyed before it because
    // they are declared later. They are taken out here so that it is never left pointing at dead
    // objects.
    ~BulletScene() {
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
        world.removeCollisionObject(&floor);
    }
};

// Bullet can keep a manifold for a pair whose bounds overlap without touching, so only those with
// a contact point count. The result is reported by both step benchmarks, which lets a reader
// compare how alike the two scenes ended up.
int TouchingManifolds(btCollisionDispatcher& dispatcher) {
    int touching = 0;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
        touching += dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0 ? 1 : 0;
    return touching;
}

// Arguments: body count, 1 for spheres (0 for boxes).
void BM_EngineStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool spheres = state.range(1) != 0;
    int touching = 0;
    for (auto _ : state) {
        // Each iteration needs a fresh scene, since stepping changes it. Building and clearing it
        // stay outside the timer.
        state.PauseTiming();
        engine::detail::ResetEngine();
        BuildEngineScene(count, spheres);
        state.ResumeTiming();
        {
            // The braces end the counted region before the timer is paused, so it covers just the
            // steps.
            bench::CountedRegion counted;
            for (int s = 0; s < k_Steps; ++s)
                engine::Physics::Simulate(k_Step);
        }
        state.PauseTiming();
        // Has to be read before the reset clears the world. The counter shows the value of the
        // last iteration.
        touching = TouchingManifolds(engine::detail::PhysicsWorld::Get().dispatcher);
        engine::detail::ResetEngine();
        state.ResumeTiming();
    }
    state.counters["manifolds"] = touching;
    // The rate is body steps per second, and the invert flag turns it into seconds per body step.
    // With 500 bodies an iteration makes 25,000 body steps, so 50 ms would be shown as 2
    // microseconds.
    state.counters["s_per_body_step"] =
        benchmark::Counter(static_cast<double>(count * k_Steps),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BulletStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool spheres = state.range(1) != 0;
    int touching = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<BulletScene>(count, spheres);
        state.ResumeTiming();
        {
            bench::CountedRegion counted;
            // Zero substeps makes Bullet advance by exactly the time passed in, so each call is
            // one 0.02 s step with no leftover time carried over.
            for (int s = 0; s < k_Steps; ++s)
                scene->world.stepSimulation(k_Step, 0, k_Step);
        }
        state.PauseTiming();
        touching = TouchingManifolds(scene->dispatcher);
        // Destroyed while the timer is paused; left to the end of the loop body, the teardown
        // would be timed.
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["manifolds"] = touching;
    state.counters["s_per_body_step"] =
        benchmark::Counter(static_cast<double>(count * k_Steps),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Gives both benchmarks the same six runs, body count first and shape second, the order in which
// they read their ranges. Process CPU time also includes work done on other threads.
void PhysicsPairs(benchmark::internal::Benchmark* b) {
    for (int spheres : {0, 1})
        for (int count : {100, 500, 2000})
            b->Args({count, spheres});
    b->ArgNames({"bodies", "spheres"})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}
BENCHMARK(BM_EngineStep)->Apply(PhysicsPairs);
BENCHMARK(BM_BulletStep)->Apply(PhysicsPairs);

// One step of a settled 500-box scene: what a warm step costs and allocates.
void BM_EngineWarmStep500(benchmark::State& state) {
    engine::detail::ResetEngine();
    BuildEngineScene(500, false);
    for (int s = 0; s < 300; ++s) // six seconds: the boxes have come to rest
        engine::Physics::Simulate(k_Step);
    // Created after the scene has settled, so allocations from building it and from the first 300
    // steps stay out of the count.
    bench::AllocationCounter count(state);
    for (auto _ : state) {
        bench::CountedRegion counted;
        engine::Physics::Simulate(k_Step);
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_EngineWarmStep500)->Unit(benchmark::kMicrosecond);

// Building the scene: every body joining the world (the floor included), against adding the same
// bodies to a Bullet world. Tearing down is not timed.
void BM_EngineBuildScene(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Empties the world untimed, so each iteration adds the floor and all the bodies from
        // nothing.
        engine::detail::ResetEngine();
        state.ResumeTiming();
        {
            bench::CountedRegion counted;
            BuildEngineScene(count, false);
        }
        state.PauseTiming();
        engine::detail::ResetEngine();
        state.ResumeTiming();
    }
    // Divides by the falling bodies alone; the floor's share is spread over them.
    state.counters["s_per_body"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BulletBuildScene(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Declared outside the counted block so that the scene outlives it and is torn down under
        // the paused timer.
        std::unique_ptr<BulletScene> scene;
        {
            bench::CountedRegion counted;
            scene = std::make_unique<BulletScene>(count, false);
        }
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["s_per_body"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineBuildScene)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulletBuildScene)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Tangents are offsets from their knot. The middle knot at (4, 0, 6) with (0, 0, -2) and (0, 0, 2)
// yields the control points (4, 0, 4) and (4, 0, 8), which BM_DirectBezier writes out in full, so
// edit both together.
engine::Spline Curve() {
    engine::Spline spline;
    spline.Add({{0, 0, 0}, {0, 0, -1}, {0, 0, 1}, engine::Quaternion::identity()});
    spline.Add({{4, 0, 6}, {0, 0, -2}, {0, 0, 2}, engine::Quaternion::identity()});
    spline.Add({{8, 0, 4}, {0, 0, -1}, {0, 0, 1}, engine::Quaternion::identity()});
    return spline;
}

void BM_SplineEvaluate(benchmark::State& state) {
    // The length is requested once before the loop, so anything the spline works out and keeps for
    // it is not charged to the timed evaluations.
    const engine::Spline spline = Curve();
    (void)spline.GetLength();
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(spline.EvaluatePosition(t));
        t += 0.001f;
        // Wraps after about a thousand steps, so the samples cover the whole spline evenly.
        if (t > 1.0f) t = 0.0f;
    }
}
BENCHMARK(BM_SplineEvaluate);

// The same two curves evaluated directly at their own parameter (curve = floor(2t), no arc length):
// the control points read from memory as the spline reads its own.
void BM_DirectBezier(benchmark::State& state) {
    std::vector<std::array<Vector3, 4>> curves = {
        {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(4, 0, 4), Vector3(4, 0, 6)},
        {Vector3(4, 0, 6), Vector3(4, 0, 8), Vector3(8, 0, 3), Vector3(8, 0, 4)}};
    // Exposes the array's address, so the compiler has to load the points instead of folding their
    // values into the loop.
    benchmark::DoNotOptimize(curves.data());
    float t = 0.0f;
    for (auto _ : state) {
        const float g = t * 2.0f;
        // At t = 1, g is 2 and would index past the second curve; the clamp keeps c at 1 and makes
        // u = 1, the end point. At t = 0.75, g = 1.5 gives curve 1 at u = 0.5.
        const std::size_t c = std::min<std::size_t>(static_cast<std::size_t>(g), 1);
        const float u = g - static_cast<float>(c);
        const float v = 1.0f - u;
        const auto& p = curves[c];
        // The cubic Bernstein weights, which sum to one. At u = 0.5 they are 0.125, 0.375, 0.375
        // and 0.125, and the second curve gives (6, 0, 5.375).
        benchmark::DoNotOptimize(p[0] * (v * v * v) + p[1] * (3 * v * v * u) + p[2] * (3 * v * u * u) +
                                 p[3] * (u * u * u));
        t += 0.001f;
        if (t > 1.0f) t = 0.0f;
    }
}
BENCHMARK(BM_DirectBezier);

} // namespace
