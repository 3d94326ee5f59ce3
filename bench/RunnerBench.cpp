// One runner physics step carrying 40 cubes beside a hurdle row (ground ray, contact sphere cast,
// wall box overlap, then the step's own work), against the same three queries called directly on the
// engine's physics.
#include "bench/AllocationCounter.h"
#include "engine/object/Layers.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/player/EngineReset.h"
#include "levels/runner/CubeStackManager.h"
#include "levels/runner/RunnerContent.h"
#include "levels/runner/SurferCharacterController.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

using engine::SceneObject;
using engine::Vector3;

// Measures a full runner step against its three physics queries alone, on the same scene. Build
// resets the engine, names the layers, lays out ground, hurdles, hero and cube stack by hand, and
// returns pointers into that scene. One benchmark then drives the controller's Step; the other
// takes the body's pose and issues the queries itself without ever stepping. Both reset the engine
// at the end, after which the returned pointers must not be used.
constexpr int k_Cubes = 40;
constexpr float k_Step = 0.02f;

// The layer is looked up by name, so NameLayersAndTags has to run before the first call. An empty
// layer name leaves the object on the layer it was created with.
engine::SceneObject& Box(const char* name, const Vector3& center, const Vector3& size, std::string_view layer,
                         engine::Transform* parent = nullptr) {
    SceneObject& object = SceneObject::Create(name, parent);
    object.transform().position(center);
    object.AddComponent<engine::BoxCollider>()->size(size);
    if (!layer.empty()) object.layer(engine::Layers::NameToLayer(layer));
    return object;
}

// Non-owning pointers into the engine's scene, good from Build until the next ResetEngine.
struct Scene {
    SurferCharacterController* runner = nullptr;
    engine::Transform* body = nullptr;
};

Scene Build() {
    engine::detail::ResetEngine();
    RunnerContent::NameLayersAndTags();
    // Centred at -0.5 and 1 high, so the top face lies at y = 0; it spans z from -50 to 150.
    Box("Ground", {0.0f, -0.5f, 50.0f}, {20.0f, 1.0f, 200.0f}, RunnerContent::k_GroundLayer);
    // The row beside the track: inside the break radius, outside the contact cast.
    SceneObject& row = SceneObject::Create("HurdleRow");
    // Pieces 1 wide at x = 2, 3 and 4 form one strip from 1.5 to 4.5. A downward cast of radius
    // 0.3 at x = 0 reaches only to 0.3 and misses them.
    for (int i = 0; i < 3; ++i) {
        SceneObject& piece = Box("Piece", {2.0f + static_cast<float>(i), 0.25f, 0.0f}, {1.0f, 0.5f, 0.3f},
                                 RunnerContent::k_HurdleLayer, &row.transform());
        piece.tag(std::string(RunnerContent::k_HurdleTag));
        // Kinematic bodies are not moved by gravity or contacts, so the row stays put however many
        // steps run.
        piece.AddComponent<engine::Rigidbody>()->isKinematic(true);
    }
    SceneObject& hero = SceneObject::Create("Hero");
    hero.layer(RunnerContent::k_HeroLayer);
    SceneObject& body = SceneObject::Create("Body", &hero.transform());
    body.layer(RunnerContent::k_HeroLayer);
    auto* box = body.AddComponent<engine::BoxCollider>();
    SceneObject& stackParent = SceneObject::Create("CubeStack", &body.transform());
    Scene scene;
    scene.runner = hero.AddComponent<SurferCharacterController>();
    scene.runner->m_bodyTrans = engine::Ref<engine::Transform>(&body.transform());
    scene.runner->m_BoxCollider = engine::Ref<engine::BoxCollider>(box);
    scene.runner->SetLockControl(true);
    auto* stack = hero.AddComponent<CubeStackManager>();
    // The stack gets its parent transform before the loop below hands it cubes.
    stack->cubeStack = engine::Ref<engine::Transform>(&stackParent.transform());
    scene.runner->cubeStackManager = engine::Ref<CubeStackManager>(stack);
    for (int i = 0; i < k_Cubes; ++i) {
        SceneObject& cube =
            Box("Cube", Vector3::zero(), {1.0f, 1.0f, 1.0f}, RunnerContent::k_IgnoreRaycastLayer);
        stack->AddCube(cube);
    }
    scene.body = &body.transform();
    // The direct benchmark queries right after Build with no step in between, so physics must
    // already know the final poses.
    engine::Physics::SyncTransforms();
    return scene;
}

void BM_RunnerStep40Cubes(benchmark::State& state) {
    const Scene scene = Build();
    // One untimed step first, so work done just on the first step stays out of the measurement.
    scene.runner->Step(k_Step);
    {
        bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            scene.runner->Step(k_Step);
        }
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_RunnerStep40Cubes);

// The three queries of the step with the same arguments, masks looked up once.
void BM_RunnerQueriesDirect(benchmark::State& state) {
    const Scene scene = Build();
    // Layer names exist only after Build has registered them, so the masks can't be looked up any
    // earlier.
    const int ground = engine::Layers::GetMask({RunnerContent::k_GroundLayer});
    const int walls = engine::Layers::GetMask({RunnerContent::k_BlockHorizontalMoveLayer});
    // Sized by the controller's own constant, so the direct queries have the same room for results
    // as the step's buffers.
    std::array<engine::RaycastHit, SurferCharacterController::k_BufferSize> hits{};
    std::array<engine::Collider*, SurferCharacterController::k_BufferSize> overlaps{};
    const Vector3 position = scene.body->position();
    // Starts 20 above the body and casts 40 down, ending 20 below it. With the body at y = 0 the
    // ground top is met halfway.
    const Vector3 origin(position.x, position.y + 20.0f, position.z);
    const Vector3 extents(0.5f, 0.5f, 0.5f);
    {
        bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            engine::RaycastHit hit;
            benchmark::DoNotOptimize(engine::Physics::Raycast(origin, Vector3::down(), hit, 40.0f, ground));
            benchmark::DoNotOptimize(engine::Physics::SphereCastNonAlloc(
                origin, 0.3f, Vector3::down(), hits, 40.0f, engine::Physics::k_DefaultRaycastLayers));
            benchmark::DoNotOptimize(engine::Physics::OverlapBoxNonAlloc(position, extents, overlaps,
                                                                         scene.body->rotation(), walls));
        }
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_RunnerQueriesDirect);

} // namespace
