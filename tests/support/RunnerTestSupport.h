#pragma once
// A runner hero on flat ground for the runner and runner-phase tests: the root (layer 31) carries the
// runner controller and the cube stack; the body holds the box collider, the cube stack's parent and
// the model with an animator that knows "Running", "Standing Idle" and "Jump".
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/DataAsset.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Layers.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/spline/SplineContainer.h"
#include "levels/LevelsTypes.h"
#include "levels/runner/Cube.h"
#include "levels/runner/CubeStackManager.h"
#include "levels/runner/RunnerContent.h"
#include "levels/runner/SurferCharacterController.h"

#include <string>
#include <vector>

namespace HeroRig {

inline engine::AnimatorController& RunnerAnimations() {
    auto& idle = engine::CreateAsset<engine::AnimationClip>();
    idle.loop = true;
    auto& controller = engine::CreateAsset<engine::AnimatorController>();
    engine::AnimatorControllerParameter jump;
    jump.name = "Jump";
    jump.type = engine::AnimatorControllerParameterType::Trigger;
    controller.parameters = {jump};
    engine::AnimatorState standing;
    standing.name = "Standing Idle";
    standing.clip = engine::Ref<engine::AnimationClip>(&idle);
    engine::AnimatorState running = standing;
    running.name = "Running";
    controller.states = {standing, running};
    return controller;
}

struct Hero {
    engine::SceneObject* root = nullptr;
    engine::Transform* body = nullptr;
    engine::Transform* model = nullptr;
    engine::Transform* stackParent = nullptr;
    SurferCharacterController* runner = nullptr;
    CubeStackManager* stack = nullptr;

    // Cubes straight into the stack (off the cast layers, as a pickup leaves them).
    std::vector<engine::Ref<engine::SceneObject>> Give(int count) {
        std::vector<engine::Ref<engine::SceneObject>> given;
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& cube = engine::SceneObject::Create("Carried");
            cube.AddComponent<engine::BoxCollider>();
            cube.layer(engine::Layers::NameToLayer(RunnerContent::k_IgnoreRaycastLayer));
            stack->AddCube(cube);
            given.emplace_back(&cube);
        }
        return given;
    }
};

inline Hero MakeHero() {
    Hero hero;
    hero.root = &engine::SceneObject::Create("Hero");
    hero.root->layer(RunnerContent::k_HeroLayer);
    engine::SceneObject& body = engine::SceneObject::Create("Body", &hero.root->transform());
    body.layer(RunnerContent::k_HeroLayer);
    auto* box = body.AddComponent<engine::BoxCollider>();
    engine::SceneObject& model = engine::SceneObject::Create("Model", &body.transform());
    auto* animator = model.AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(engine::Ref<engine::AnimatorController>(&RunnerAnimations()));
    engine::SceneObject& stackParent = engine::SceneObject::Create("CubeStack", &body.transform());
    hero.body = &body.transform();
    hero.model = &model.transform();
    hero.stackParent = &stackParent.transform();

    hero.runner = hero.root->AddComponent<SurferCharacterController>();
    hero.runner->m_bodyTrans = engine::Ref<engine::Transform>(hero.body);
    hero.runner->m_Animator = engine::Ref<engine::Animator>(animator);
    hero.runner->m_BoxCollider = engine::Ref<engine::BoxCollider>(box);
    hero.stack = hero.root->AddComponent<CubeStackManager>();
    hero.stack->cubeStack = engine::Ref<engine::Transform>(hero.stackParent);
    hero.runner->cubeStackManager = engine::Ref<CubeStackManager>(hero.stack);
    return hero;
}

// A static box with a layer and a tag.
inline engine::SceneObject& Box(const char* name, const engine::Vector3& center, const engine::Vector3& size,
                                std::string_view layer, std::string_view tag,
                                engine::Transform* parent = nullptr) {
    engine::SceneObject& object = engine::SceneObject::Create(name, parent);
    object.transform().position(center);
    object.AddComponent<engine::BoxCollider>()->size(size);
    if (!layer.empty()) object.layer(engine::Layers::NameToLayer(layer));
    if (!tag.empty()) object.tag(std::string(tag));
    return object;
}

// Flat ground with its top at y = 0.
inline engine::SceneObject& Ground() {
    return Box("Ground", {0.0f, -0.5f, 50.0f}, {20.0f, 1.0f, 200.0f}, RunnerContent::k_GroundLayer, "");
}

// What a runner test starts from: the levels' types, the input system, flat ground and a hero on it.
inline Hero MakeHeroOnGround() {
    RegisterLevelsTypes();
    engine::EnsureInputSystem();
    Ground();
    return MakeHero();
}

// A straight track from `from` to `to`.
inline engine::SplineContainer& Track(const engine::Vector3& from, const engine::Vector3& to) {
    engine::SceneObject& object = engine::SceneObject::Create("Track");
    auto* track = object.AddComponent<engine::SplineContainer>();
    engine::Spline spline;
    spline.type(engine::SplineType::Linear);
    engine::BezierKnot first;
    first.position = from;
    engine::BezierKnot last;
    last.position = to;
    spline.Add(first);
    spline.Add(last);
    track->spline(spline);
    return *track;
}

} // namespace HeroRig
