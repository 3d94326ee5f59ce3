// Physics, splines: the engine's paths against doing the same work directly.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/EngineReset.h"
#include "engine/spline/Spline.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using engine::Vector3;

// 1,000 spheres of radius 0.5 on a 10 x 10 x 10 grid, 3 m apart.
std::vector<engine::Collider*> Grid() {
    engine::detail::ResetEngine();
    std::vector<engine::Collider*> colliders;
    for (int i = 0; i < 1000; ++i) {
        engine::SceneObject& o = engine::SceneObject::Create("c");
        o.transform().position({3.0f * static_cast<float>(i % 10), 3.0f * static_cast<float>((i / 10) % 10),
                                3.0f * static_cast<float>(i / 100)});
        colliders.push_back(o.AddComponent<engine::SphereCollider>());
    }
    return colliders;
}

const Vector3 k_Center(13.5f, 13.5f, 13.5f);
constexpr float k_Radius = 2.5f;

void BM_OverlapSphere1000(benchmark::State& state) {
    Grid();
    std::array<engine::Collider*, 64> found{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Physics::OverlapSphereNonAlloc(k_Center, k_Radius, found));
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_OverlapSphere1000);

// What game code would do without the query: test every collider's distance.
void BM_BruteForceDistance1000(benchmark::State& state) {
    const std::vector<engine::Collider*> colliders = Grid();
    std::array<engine::Collider*, 64> found{};
    for (auto _ : state) {
        int n = 0;
        for (engine::Collider* c : colliders) {
            const auto* s = static_cast<engine::SphereCollider*>(c);
            if (Vector3::Distance(c->transform().position(), k_Center) <= k_Radius + s->radius() && n < 64)
                found[n++] = c;
        }
        benchmark::DoNotOptimize(n);
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_BruteForceDistance1000);

constexpr int k_Bodies = 500;

Vector3 Start(int i) {
    return {1.5f * static_cast<float>(i % 10), 2.0f + 1.5f * static_cast<float>(i / 100),
            1.5f * static_cast<float>((i / 10) % 10)};
}

// 500 boxes dropped on a floor, 50 steps of 0.02 s (one second), through the engine.
void BM_EngineStep500(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::detail::ResetEngine();
        engine::SceneObject& floor = engine::SceneObject::Create("floor");
        floor.transform().position({7, -0.5f, 7});
        floor.AddComponent<engine::BoxCollider>()->size({100, 1, 100});
        for (int i = 0; i < k_Bodies; ++i) {
            engine::SceneObject& o = engine::SceneObject::Create("b");
            o.transform().position(Start(i));
            o.AddComponent<engine::BoxCollider>();
            o.AddComponent<engine::Rigidbody>();
        }
        state.ResumeTiming();
        for (int s = 0; s < 50; ++s)
            engine::Physics::Simulate(0.02f);
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_EngineStep500)->Unit(benchmark::kMillisecond);

// The same scene built and stepped on a Bullet world directly.
void BM_BulletStep500(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher(&configuration);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
        world.setGravity({0, -9.81f, 0});
        btBoxShape floorShape({50, 0.5f, 50});
        btCollisionObject floor;
        floor.setCollisionShape(&floorShape);
        floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), {7, -0.5f, 7}));
        world.addCollisionObject(&floor);
        btBoxShape box({0.5f, 0.5f, 0.5f});
        btVector3 inertia;
        box.calculateLocalInertia(1.0f, inertia);
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        for (int i = 0; i < k_Bodies; ++i) {
            const Vector3 p = Start(i);
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &box, inertia);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z});
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
        state.ResumeTiming();
        for (int s = 0; s < 50; ++s)
            world.stepSimulation(0.02f, 0, 0.02f);
        state.PauseTiming();
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
        world.removeCollisionObject(&floor);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BulletStep500)->Unit(benchmark::kMillisecond);

engine::Spline Curve() {
    engine::Spline spline;
    spline.Add({{0, 0, 0}, {0, 0, -1}, {0, 0, 1}, engine::Quaternion::identity()});
    spline.Add({{4, 0, 6}, {0, 0, -2}, {0, 0, 2}, engine::Quaternion::identity()});
    spline.Add({{8, 0, 4}, {0, 0, -1}, {0, 0, 1}, engine::Quaternion::identity()});
    return spline;
}

void BM_SplineEvaluate(benchmark::State& state) {
    const engine::Spline spline = Curve();
    (void)spline.GetLength();
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(spline.EvaluatePosition(t));
        t += 0.001f;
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
    benchmark::DoNotOptimize(curves.data());
    float t = 0.0f;
    for (auto _ : state) {
        const float g = t * 2.0f;
        const std::size_t c = std::min<std::size_t>(static_cast<std::size_t>(g), 1);
        const float u = g - static_cast<float>(c);
        const float v = 1.0f - u;
        const auto& p = curves[c];
        benchmark::DoNotOptimize(p[0] * (v * v * v) + p[1] * (3 * v * v * u) + p[2] * (3 * v * u * u) +
                                 p[3] * (u * u * u));
        t += 0.001f;
        if (t > 1.0f) t = 0.0f;
    }
}
BENCHMARK(BM_DirectBezier);

} // namespace
