#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Animator;
class SceneObject;
class Transform;
template <class T> class TypeBuilder;
} // namespace engine

class Cube;
class SurferCharacterController;

// The hero's springy stack of cubes. Every frame it steps a spring that stretches the spacing between
// the cubes, lets the bottom cube fall under gravity to its rest height (cubeHalfHeight above the stack
// origin), stacks the others on it and puts the hero's model on top with its small hop; without cubes the
// model falls to the ground at dropGravityScale. It sits next to the runner controller, which moves in
// the physics step, so the stack reads the runner's positions one step late.
class CubeStackManager : public engine::Behaviour {
public:
    static constexpr float cubeHalfHeight = 0.125f;
    static constexpr float k_CubeScale = 0.25f;
    static constexpr float k_ModelOffset = 0.05f;
    static constexpr float k_PickupJumpHeight = 0.5f;
    static constexpr float k_PickupJumpVelocity = 1.0f;
    static constexpr float k_RemoveUpForce = 0.05f;
    static constexpr float k_RemoveStackVelocity = 0.05f;
    static constexpr float k_RemoveModelVelocity = 0.035f;
    static constexpr float k_LaunchModelFactor = 0.7f;

    engine::Ref<engine::Transform> cubeStack;
    float dropGravityScale = 1.0f;
    // Bottom cube first.
    std::vector<engine::Ref<Cube>> cubes;
    engine::Ref<engine::Transform> trail;
    float springValue = 0.0f;
    float springVelocity = 0.0f;
    float springStiffness = 30.0f;
    float springDamping = 1.0f;
    float addSpringValue = -0.01f;
    float springClampValue = 10.0f;
    float gravityScale = 1.0f;
    float terminalVelocity = 20.0f;
    float stackVelocityY = 0.0f;
    float characterVelocityY = 0.0f;
    bool isStackGrounded = true;
    bool isCharacterGrounded = true;
    float upForceStrength = 5.0f; // kept for the editor data
    float forceDecay = 2.0f;
    float currentUpForce = 0.0f;
    float inertiaStrength = 0.3f;        // kept for the editor data
    float inertiaDamping = 5.0f;         // kept for the editor data
    float maxInertiaOffset = 0.5f;       // kept for the editor data
    engine::AnimationCurve inertiaCurve; // kept for the editor data
    engine::Ref<SurferCharacterController> characterController;
    float characterJumpHeight = 0.0f;
    float originalDropGravityScale = 1.0f;

    engine::Transform* characterTrans() const;
    engine::Transform* bodyTrans() const;
    engine::Animator* characterAnimController() const;
    float GravityScale() const noexcept { return gravityScale; }
    float DropGravityScale() const noexcept { return dropGravityScale; }
    void DropGravityScale(float value) noexcept { dropGravityScale = value; }

    // Takes the object into the stack on top: a Cube marker, untagged, under cubeStack, turned like it
    // and scaled to 0.25; the model hops and the spring gets a kick; the stack is laid out at once.
    void AddCube(engine::SceneObject& cubeObject);
    // Lets the cube go: it keeps its world place under the current phase (at the scene root without a
    // level) and its marker is disabled; the stack gets a small upward push and the spring a kick.
    void RemoveCube(Cube& cube);
    // The bottom cube, destroyed when asked, then removed as above; nothing without cubes.
    void RemoveFirstCube(bool isDestroy);
    bool HasAnyCube() const noexcept { return !cubes.empty(); }

    // Force and lift operations for editor-bound effects; nothing in the game's code calls them.
    void AddUpForce(float force);
    void LaunchUp(float force);
    void MegaJump(float force);
    void AddImpulse(float force);
    void SmallBounce(float force);
    void AddSpring(float force);
    void MoveStackUp(float offset);
    void SetMass();
    void ResetDropGravityScale() noexcept { dropGravityScale = originalDropGravityScale; }
    void SetTrail() {}

    // Puts cube i at the bottom cube's place plus (0.125 + spring / count) x i upwards and the model on
    // the top cube (what each frame does after its physics).
    void UpdateCubePositions();

    static void Reflect(engine::TypeBuilder<CubeStackManager>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float ClampVelocity(float value) const;
    float ClampSpring(float value) const;
    float Gravity() const;
    void UpdateAnimation();
};
