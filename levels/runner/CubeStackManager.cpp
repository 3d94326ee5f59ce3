/*
 * Simulates the hero's cube stack and the model riding on it. Pickups, removals and launches only
 * change velocities, the jump height and the cube list; Update then integrates a spring, the
 * bottom cube's height and the model's jump, and lays the other cubes and the model out from the
 * bottom cube. Index 0 is the bottom and new cubes go on top. Without cubes the model falls to
 * local height 0 under its own gravity scale. Cubes can be destroyed elsewhere, so entries may be
 * null until they reach the front and are pruned.
 */
#include "levels/runner/CubeStackManager.h"

#include "engine/anim/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelController.h"
#include "levels/phases/LevelPhaseBase.h"
#include "levels/runner/Cube.h"
#include "levels/runner/RunnerContent.h"
#include "levels/runner/SurferCharacterController.h"

#include <algorithm>
#include <string>

namespace {

// A cube under this height has settled: it is put at its rest height at once.
constexpr float k_GroundedHeight = CubeStackManager::cubeHalfHeight * 0.5f;

// Null when the game, level or phase is absent; RemoveCube passes the result straight on as the
// new parent.
engine::Transform* CurrentPhaseTransform() {
    const GameController* game = GameController::Instance();
    const ZR_LevelController* level = game != nullptr ? game->LevelController() : nullptr;
    LevelPhaseBase* phase = level != nullptr ? level->CurrentPhase() : nullptr;
    return phase != nullptr ? &phase->transform() : nullptr;
}

} // namespace

// Asked of the controller on each call instead of being cached, so callers must handle null
// whenever the controller or its model is missing.
engine::Transform* CubeStackManager::characterTrans() const {
    const SurferCharacterController* controller = characterController.get();
    return controller != nullptr ? controller->characterTransform() : nullptr;
}

engine::Transform* CubeStackManager::bodyTrans() const {
    const SurferCharacterController* controller = characterController.get();
    return controller != nullptr ? controller->bodyTransform() : nullptr;
}

engine::Animator* CubeStackManager::characterAnimController() const {
    const SurferCharacterController* controller = characterController.get();
    return controller != nullptr ? controller->animator() : nullptr;
}

float CubeStackManager::ClampVelocity(float value) const {
    return engine::Mathf::Clamp(value, -terminalVelocity, terminalVelocity);
}

// Bounds the spring's velocity in the calls here; springValue, the stretch itself, has no limit of
// its own.
float CubeStackManager::ClampSpring(float value) const {
    return engine::Mathf::Clamp(value, -springClampValue, springClampValue);
}

float CubeStackManager::Gravity() const {
    const SurferCharacterController* controller = characterController.get();
    return controller != nullptr ? controller->gravityValue() : SurferCharacterController::k_DefaultGravity;
}

void CubeStackManager::UpdateAnimation() {
    if (SurferCharacterController* controller = characterController.get()) controller->SetAnimation();
}

void CubeStackManager::AddCube(engine::SceneObject& cubeObject) {
    Cube* cube = cubeObject.GetComponent<Cube>();
    // A cube that was carried before still has its component, disabled by RemoveCube, so it is
    // reused and switched on again.
    if (cube == nullptr) cube = cubeObject.AddComponent<Cube>();
    if (cube == nullptr) return;
    cube->enabled(true);
    cubes.emplace_back(cube);
    // The runner finds cubes to pick up by their tag, so clearing it keeps a carried cube from
    // being picked up again.
    cubeObject.tag(std::string(RunnerContent::k_UntaggedTag));
    engine::Transform& cubeTransform = cubeObject.transform();
    if (engine::Transform* parent = cubeStack.get()) {
        cubeTransform.SetParent(parent, true);
        cubeTransform.rotation(parent->rotation());
    }
    if (engine::Animator* model = characterAnimController()) model->SetTrigger("Jump");
    // Height and velocity are set, not added to, so several pickups in one frame give the model a
    // single jump. The spring kick below does add up, to its clamp.
    characterJumpHeight = k_PickupJumpHeight;
    characterVelocityY = k_PickupJumpVelocity;
    // Set after the parenting, so the cube ends at this local scale whatever the change of parent
    // did to it.
    cubeTransform.localScale(engine::Vector3::one() * k_CubeScale);
    springVelocity = ClampSpring(springVelocity + addSpringValue);
    // Laid out at once, so the new cube does not wait for the next Update to take its place.
    UpdateCubePositions();
    UpdateAnimation();
}

void CubeStackManager::RemoveCube(Cube& cube) {
    // Matched by identity. A cube that is not in the list is still reparented and disabled, and
    // the stack still gets the kick.
    const auto found = std::find_if(cubes.begin(), cubes.end(),
                                    [&cube](const engine::Ref<Cube>& held) { return held.get() == &cube; });
    if (found != cubes.end()) cubes.erase(found);
    cube.transform().SetParent(CurrentPhaseTransform(), true);
    cube.enabled(false);
    currentUpForce += k_RemoveUpForce;
    stackVelocityY = ClampVelocity(stackVelocityY + k_RemoveStackVelocity);
    // With cubes left and no jump under way this velocity just waits; after the last cube it is
    // what the model's fall starts with.
    characterVelocityY = ClampVelocity(characterVelocityY + k_RemoveModelVelocity);
    springVelocity = ClampSpring(springVelocity + addSpringValue);
    UpdateAnimation();
}

void CubeStackManager::RemoveFirstCube(bool isDestroy) {
    // A cube destroyed with its group elsewhere is dropped from the list on the way.
    while (!cubes.empty() && !cubes.front())
        cubes.erase(cubes.begin());
    if (cubes.empty()) return;
    // Refers to the cube itself, not to its list slot, because RemoveCube erases that slot.
    Cube& bottom = *cubes.front();
    if (isDestroy) engine::Destroy(bottom.sceneObject());
    RemoveCube(bottom);
}

void CubeStackManager::AddUpForce(float force) {
    currentUpForce += force;
    stackVelocityY = ClampVelocity(stackVelocityY + force);
    // The model gets its own share of the force. Only the velocity changes: the jump in Update
    // runs while characterJumpHeight is above 0, and this does not raise it.
    characterVelocityY = ClampVelocity(k_LaunchModelFactor * force + characterVelocityY);
}

void CubeStackManager::LaunchUp(float force) {
    AddUpForce(force);
}

void CubeStackManager::MegaJump(float force) {
    AddUpForce(force);
    if (engine::Animator* model = characterAnimController()) model->SetTrigger("Jump");
}

void CubeStackManager::AddImpulse(float force) {
    AddUpForce(force);
    // A launch with an impulse kicks the spring twice as hard as adding or removing a cube does.
    springVelocity = ClampSpring(springVelocity + 2.0f * addSpringValue);
}

void CubeStackManager::SmallBounce(float force) {
    AddImpulse(force);
}

void CubeStackManager::AddSpring(float force) {
    springVelocity = ClampSpring(springVelocity + force);
}

void CubeStackManager::MoveStackUp(float offset) {
    for (const engine::Ref<Cube>& cube : cubes) {
        if (Cube* held = cube.get()) {
            engine::Transform& place = held->transform();
            // With two or more cubes the next layout places the upper ones from the bottom one
            // again, so the bottom cube's shift is what lasts.
            place.position(place.position() + engine::Vector3::up() * offset);
        }
    }
    // An offset of 0.5 also adds 5 to the upward velocity, so the stack keeps rising after the
    // shift.
    stackVelocityY += 10.0f * offset;
}

void CubeStackManager::SetMass() {
    const int count = static_cast<int>(cubes.size());
    for (int i = 0; i < count; ++i) {
        Cube* cube = cubes[static_cast<size_t>(i)].get();
        engine::Rigidbody* body = cube != nullptr ? cube->GetComponent<engine::Rigidbody>() : nullptr;
        if (body != nullptr) body->mass(static_cast<float>(count - 2 * i));
    }
}

void CubeStackManager::UpdateCubePositions() {
    const size_t count = cubes.size();
    if (count == 0) return;
    Cube* bottom = cubes.front().get();
    // Everything is placed relative to the bottom cube, so with a dead one nothing moves until
    // Update has pruned it.
    if (bottom == nullptr) return;
    engine::Transform& bottomTransform = bottom->transform();
    if (count >= 2) {
        engine::Vector3 base = bottomTransform.localPosition();
        // Centres the column on its parent while keeping the height that Update gave the bottom
        // cube. A single cube skips this and keeps its sideways offset.
        base.x = 0.0f;
        base.z = 0.0f;
        bottomTransform.localPosition(base);
        // The stretch is shared among the cubes, so tall stacks do not stretch more per gap: a
        // springValue of 0.4 with 4 cubes widens each gap by 0.1 and lifts the top by 0.3. A
        // negative value squeezes the stack. Dead entries further up still count and leave a gap.
        const float spacing = cubeHalfHeight + springValue / static_cast<float>(count);
        for (size_t i = 1; i < count; ++i) {
            if (Cube* cube = cubes[i].get()) {
                cube->transform().localPosition(base +
                                                engine::Vector3::up() * (spacing * static_cast<float>(i)));
            }
        }
    }
    const Cube* top = cubes.back().get();
    engine::Transform* model = characterTrans();
    if (top != nullptr && model != nullptr) {
        // The jump height is measured from the top cube, so the model rides every movement of the
        // stack and its own jump comes on top.
        model->localPosition(top->transform().localPosition() +
                             engine::Vector3::up() * (characterJumpHeight + k_ModelOffset));
    }
}

void CubeStackManager::Update() {
    const float delta = engine::Time::deltaTime();

    // The velocity is updated first and the value then moves with the new velocity; this order
    // keeps the oscillation steadier than using the old one.
    springVelocity = ClampSpring(springVelocity +
                                 delta * (-springStiffness * springValue - springDamping * springVelocity));
    springValue += delta * springVelocity;

    currentUpForce = std::max(currentUpForce - forceDecay * delta, 0.0f);
    const float g = Gravity() * gravityScale;
    // Must come before the front cube is used below, which is dereferenced without a check.
    while (!cubes.empty() && !cubes.front())
        cubes.erase(cubes.begin());
    if (!cubes.empty()) {
        engine::Transform& bottom = cubes.front()->transform();
        engine::Vector3 local = bottom.localPosition();
        // Resting cubes sit at cubeHalfHeight, above this limit, so they take the other branch
        // each frame. That lets a launch lift them; here any upward velocity is dropped.
        if (local.y <= k_GroundedHeight) {
            local.y = cubeHalfHeight;
            stackVelocityY = 0.0f;
            isStackGrounded = true;
        } else {
            // At rest, gravity pulls the cube slightly under the rest height and the check below
            // puts it back with velocity 0. A launch leaves the ground only if its velocity
            // exceeds one frame of gravity.
            stackVelocityY = std::max(stackVelocityY - g * delta, -terminalVelocity);
            local.y += stackVelocityY * delta;
            isStackGrounded = local.y <= cubeHalfHeight;
            if (isStackGrounded) {
                local.y = cubeHalfHeight;
                stackVelocityY = 0.0f;
            }
        }
        bottom.localPosition(local);
    }
    // Height 0 means standing on the top cube, and then neither gravity nor a waiting velocity is
    // applied. A jump starts by setting the height above 0, as AddCube does.
    if (characterJumpHeight > 0.0f) {
        characterVelocityY -= g * delta;
        characterJumpHeight += characterVelocityY * delta;
        isCharacterGrounded = characterJumpHeight <= 0.0f;
        if (isCharacterGrounded) {
            characterJumpHeight = 0.0f;
            characterVelocityY = 0.0f;
        }
    }

    if (!cubes.empty()) {
        // Runs after the spring, the bottom cube and the jump have moved, so the layout shows this
        // frame's values.
        UpdateCubePositions();
        return;
    }
    engine::Transform* model = characterTrans();
    // A jump still counting down holds the model where it is; the fall begins once that height has
    // reached 0.
    if (model == nullptr || characterJumpHeight > 0.0f) return;
    engine::Vector3 local = model->localPosition();
    if (local.y <= 0.0f) return;
    // The fall uses dropGravityScale instead of gravityScale, so a phase can change how fast the
    // model comes down without altering the stack's physics.
    characterVelocityY -= Gravity() * dropGravityScale * delta;
    local.y += characterVelocityY * delta;
    if (local.y <= 0.0f) {
        local.y = 0.0f;
        characterVelocityY = 0.0f;
    }
    model->localPosition(local);
}

void CubeStackManager::Awake() {
    // A controller assigned beforehand wins; otherwise the one on the same object is used.
    if (!characterController) {
        characterController =
            engine::Ref<SurferCharacterController>(GetComponent<SurferCharacterController>());
    }
    // Remembers the configured scale before a phase changes it, as SurferPhase does on leaving.
    originalDropGravityScale = dropGravityScale;
}

void CubeStackManager::OnEnable() {
    // The trail is a separate object, so it has to be switched along with this component here and
    // in OnDisable.
    if (engine::Transform* effect = trail.get()) effect->sceneObject().SetActive(true);
}

void CubeStackManager::OnDisable() {
    if (engine::Transform* effect = trail.get()) effect->sceneObject().SetActive(false);
}

void CubeStackManager::Reflect(engine::TypeBuilder<CubeStackManager>& t) {
    t.Base<engine::Behaviour>();
    t.Field("cubeStack", &CubeStackManager::cubeStack);
    t.Field("dropGravityScale", &CubeStackManager::dropGravityScale);
    // The list is filled by AddCube during play and, like the controller found in Awake, is not
    // serialized.
    t.Field("cubes", &CubeStackManager::cubes).NotSerialized();
    t.Field("trail", &CubeStackManager::trail);
    t.Field("springValue", &CubeStackManager::springValue);
    t.Field("springVelocity", &CubeStackManager::springVelocity);
    t.Field("springStiffness", &CubeStackManager::springStiffness);
    t.Field("springDamping", &CubeStackManager::springDamping);
    t.Field("addSpringValue", &CubeStackManager::addSpringValue);
    t.Field("springClampValue", &CubeStackManager::springClampValue);
    t.Field("gravityScale", &CubeStackManager::gravityScale);
    t.Field("terminalVelocity", &CubeStackManager::terminalVelocity);
    t.Field("stackVelocityY", &CubeStackManager::stackVelocityY);
    t.Field("characterVelocityY", &CubeStackManager::characterVelocityY);
    t.Field("isStackGrounded", &CubeStackManager::isStackGrounded);
    t.Field("isCharacterGrounded", &CubeStackManager::isCharacterGrounded);
    t.Field("upForceStrength", &CubeStackManager::upForceStrength);
    t.Field("forceDecay", &CubeStackManager::forceDecay);
    t.Field("currentUpForce", &CubeStackManager::currentUpForce);
    t.Field("inertiaStrength", &CubeStackManager::inertiaStrength);
    t.Field("inertiaDamping", &CubeStackManager::inertiaDamping);
    t.Field("maxInertiaOffset", &CubeStackManager::maxInertiaOffset);
    t.Field("inertiaCurve", &CubeStackManager::inertiaCurve);
    t.Field("characterController", &CubeStackManager::characterController).NotSerialized();
    t.Field("characterJumpHeight", &CubeStackManager::characterJumpHeight);
    t.Field("originalDropGravityScale", &CubeStackManager::originalDropGravityScale);
}
