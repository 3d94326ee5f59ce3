/*
 * Steers a rigid body towards a requested ground velocity and heading, while the visible object
 * can trail it through a constraint. SetMoveDirection only stores the target; FixedUpdate turns it
 * into force and rotation on every physics step. Awake does the split and records the constraint,
 * on which enabling and disabling then depend.
 */
#include "levels/ForceBasedCharacterController.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"

namespace Corvane {

namespace {

// Compared with a squared length, so it stands for a velocity error of 0.00001.
constexpr float k_SettledError = 1e-10f;
// Shorter targets give no dependable heading, so the body keeps the one it has.
constexpr float k_MinTurnTarget = 0.01f;

} // namespace

bool ForceBasedCharacterController::IsSplit() const {
    // False without a body as well, so callers may dereference m_Rb once this is true.
    const engine::Rigidbody* body = m_Rb.get();
    return body != nullptr && &body->sceneObject() != &sceneObject();
}

void ForceBasedCharacterController::Awake() {
    if (!IsSplit()) return;
    engine::Rigidbody& body = *m_Rb;
    engine::SceneObject& bodyObject = body.sceneObject();
    // The body must leave the controller's hierarchy: as a child it would be moved by the very
    // object that follows it.
    bodyObject.transform().SetParent(transform().parent(), true);
    // Code that reaches only the body's object can get back to the controller through this.
    bodyObject.AddComponent<Link>()->Controller(this);
    bodyObject.name(sceneObject().name() + "_" + bodyObject.name());
    // An existing constraint is reused and its sources are replaced.
    auto* follow = sceneObject().GetComponent<engine::ParentConstraint>();
    if (follow == nullptr) {
        follow = sceneObject().AddComponent<engine::ParentConstraint>();
    }
    follow->SetSources(
        {engine::ConstraintSource{engine::Ref<engine::Transform>(&bodyObject.transform()), 1.0f}});
    follow->weight(1.0f);
    m_Constraint = follow;
}

void ForceBasedCharacterController::OnEnable() {
    SetBodyActive(true);
}

void ForceBasedCharacterController::OnDisable() {
    SetBodyActive(false);
}

void ForceBasedCharacterController::SetBodyActive(bool active) {
    engine::ParentConstraint* follow = m_Constraint.get();
    // Only a split sets the constraint, so a body on the controller's own object is left untouched
    // here.
    if (follow == nullptr) return;
    follow->constraintActive = active;
    if (engine::Rigidbody* body = m_Rb.get()) {
        if (auto* collider = body->GetComponent<engine::Collider>()) {
            collider->enabled(active);
        }
        // A kinematic body ignores forces, so it stays put while the controller is disabled.
        body->isKinematic(!active);
    }
}

void ForceBasedCharacterController::OnDestroy() {
    // As a sibling, the body's object would outlive the controller if it were not destroyed here.
    if (IsSplit()) {
        engine::Destroy(&m_Rb->sceneObject());
    }
}

void ForceBasedCharacterController::SetMoveDirection(const engine::Vector3& direction) {
    // The length is kept, not normalised: (0.5, 3, 0) becomes (0.5, 0, 0), which at speed 10 asks
    // for a velocity of 5.
    m_TargetXZVelocity = engine::Vector3::ProjectOnPlane(direction, engine::Vector3::up());
}

void ForceBasedCharacterController::SetRotation(const engine::Quaternion& rotation) {
    engine::Rigidbody* body = m_Rb.get();
    if (body == nullptr) return;
    const engine::Vector3 flat =
        engine::Vector3::ProjectOnPlane(rotation * engine::Vector3::forward(), engine::Vector3::up());
    body->rotation(engine::Quaternion::LookRotation(flat, engine::Vector3::up()));
}

// The body's own colliders are where the cast starts, not ground.
bool ForceBasedCharacterController::IsGrounded() const {
    const engine::Rigidbody* body = m_Rb.get();
    if (body == nullptr) return false;
    const engine::Transform& at = body->transform();
    const engine::Vector3 up = at.up();
    // The sphere's lowest point travels from 0.1 above the body's position to 0.1 below it, along
    // the body's own up axis. All hits are collected because the body's own collider may come
    // first and hide the ground.
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::SphereCastAll(at.position() + up * k_GroundCheckHeight, k_GroundCheckRadius, -up,
                                       k_GroundCheckDistance, engine::Physics::k_AllLayers);
    for (const engine::RaycastHit& hit : hits) {
        // Comparing the attached body skips all of its colliders, however many it has.
        if (hit.collider != nullptr && hit.collider->attachedRigidbody() != body) {
            return true;
        }
    }
    return false;
}

void ForceBasedCharacterController::FixedUpdate() {
    engine::Rigidbody* body = m_Rb.get();
    if (body == nullptr) return;
    const float step = engine::Time::fixedDeltaTime();
    const engine::Vector3 target = m_TargetXZVelocity * m_Speed;
    // The vertical velocity is left out, so the push does not work against falling.
    const engine::Vector3 across = engine::Vector3::ProjectOnPlane(body->velocity(), engine::Vector3::up());
    if (IsGrounded()) {
        // Dividing by the step sizes the force to close the gap in one step for a mass of 1:
        // target 10, current 4 and step 0.02 give 300, which adds 6. The multiplier is the one
        // worked out in the previous step.
        body->AddForce((target - across) * m_CurrentAdaptiveForceMultiplier / step);
    }
    // Recomputed from this step alone: it does not build up over steps.
    m_CurrentAdaptiveForceMultiplier =
        (across - target).sqrMagnitude() < k_SettledError
            ? 1.0f
            : engine::Mathf::Clamp(step * m_AdaptiveForceIncreaseSpeed, 1.0f, m_AdaptiveForceMultiplierMax);
    // Outside the ground check, so the body also turns in the air.
    if (m_TargetXZVelocity.magnitude() > k_MinTurnTarget) {
        const engine::Quaternion facing =
            engine::Quaternion::LookRotation(m_TargetXZVelocity, engine::Vector3::up());
        // At 360 degrees a second and a step of 0.02 it turns at most 7.2 degrees.
        body->rotation(engine::Quaternion::RotateTowards(body->rotation(), facing, m_RotationSpeed * step));
    }
    // Clears spin picked up from collisions, leaving the heading to the rotation set above.
    body->angularVelocity(engine::Vector3::zero());
}

void ForceBasedCharacterController::Link::Reflect(engine::TypeBuilder<Link>& t) {
    t.Base<engine::Behaviour>();
    t.Field("Controller", &Link::m_Controller).Private();
}

// The field names are registered without the m_ prefix. The constraint is not registered; Awake
// sets it up again.
void ForceBasedCharacterController::Reflect(engine::TypeBuilder<ForceBasedCharacterController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("rb", &ForceBasedCharacterController::m_Rb).Private();
    t.Field("speed", &ForceBasedCharacterController::m_Speed).Private();
    t.Field("adaptiveForceMultiplierMax", &ForceBasedCharacterController::m_AdaptiveForceMultiplierMax)
        .Private();
    t.Field("adaptiveForceIncreaseSpeed", &ForceBasedCharacterController::m_AdaptiveForceIncreaseSpeed)
        .Private();
    t.Field("rotationSpeed", &ForceBasedCharacterController::m_RotationSpeed).Private();
}

} // namespace Corvane
