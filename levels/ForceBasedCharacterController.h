#pragma once
#include "engine/anim/ParentConstraint.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace Corvane {

// Drives a character by forces on a rigid body of its own object (`rb`). At creation the body's object
// becomes a sibling of the controller's object, named "<controller>_<body>" and given a Link back; the
// controller's object follows it through a parent constraint (weight 1), and the body's object ends
// with the controller. Each physics step, while the body stands on something, it is pushed towards
// `targetXZVelocity` x `speed` across the ground, turned towards the target (at most `rotationSpeed`
// degrees a second) and kept from spinning. Enabling switches the constraint, the body's collider and
// its simulation on; disabling switches them off. A body on the controller's own object is driven the
// same, without the split. Without a body only the target is kept.
class ForceBasedCharacterController : public engine::Behaviour {
public:
    // Put on the body's object: which controller moves it.
    class Link : public engine::Behaviour {
    public:
        ForceBasedCharacterController* Controller() const noexcept { return m_Controller.get(); }
        void Controller(ForceBasedCharacterController* value) { m_Controller = value; }

        static void Reflect(engine::TypeBuilder<Link>& t);

    private:
        engine::Ref<ForceBasedCharacterController> m_Controller;
    };

    static constexpr float k_GroundCheckRadius = 0.2f;
    static constexpr float k_GroundCheckHeight = 0.3f;
    static constexpr float k_GroundCheckDistance = 0.2f;

    engine::Rigidbody* rb() const noexcept { return m_Rb.get(); }
    void rb(engine::Rigidbody* value) { m_Rb = value; }
    float speed() const noexcept { return m_Speed; }
    void speed(float value) noexcept { m_Speed = value; }
    float adaptiveForceMultiplierMax() const noexcept { return m_AdaptiveForceMultiplierMax; }
    void adaptiveForceMultiplierMax(float value) noexcept { m_AdaptiveForceMultiplierMax = value; }
    float adaptiveForceIncreaseSpeed() const noexcept { return m_AdaptiveForceIncreaseSpeed; }
    void adaptiveForceIncreaseSpeed(float value) noexcept { m_AdaptiveForceIncreaseSpeed = value; }
    float rotationSpeed() const noexcept { return m_RotationSpeed; }
    void rotationSpeed(float value) noexcept { m_RotationSpeed = value; }
    float currentAdaptiveForceMultiplier() const noexcept { return m_CurrentAdaptiveForceMultiplier; }
    const engine::Vector3& targetXZVelocity() const noexcept { return m_TargetXZVelocity; }
    engine::ParentConstraint* constraint() const noexcept { return m_Constraint.get(); }

    // The target velocity across the ground: `direction` without its part along world up.
    void SetMoveDirection(const engine::Vector3& direction);
    // The body faces the rotation's forward laid flat, world up as up.
    void SetRotation(const engine::Quaternion& rotation);
    // Whether a sphere of 0.2 cast 0.2 down from 0.3 above the body meets anything but the body.
    bool IsGrounded() const;

    static void Reflect(engine::TypeBuilder<ForceBasedCharacterController>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void SetBodyActive(bool active);
    bool IsSplit() const;

    engine::Ref<engine::Rigidbody> m_Rb;
    float m_Speed = 10.0f;
    float m_AdaptiveForceMultiplierMax = 5.0f;
    float m_AdaptiveForceIncreaseSpeed = 2.0f;
    float m_RotationSpeed = 360.0f;
    float m_CurrentAdaptiveForceMultiplier = 1.0f;
    engine::Vector3 m_TargetXZVelocity;
    engine::Ref<engine::ParentConstraint> m_Constraint;
};

} // namespace Corvane
