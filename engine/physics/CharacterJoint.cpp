/*
 * Turns the joint's settings into a Bullet cone-twist constraint and keeps it registered with the
 * physics world while the component is enabled. Attach builds the constraint from the current
 * settings and body poses, and Detach unregisters and frees it. Setters store their value and go
 * through Rebuild, which does both in turn, so a live constraint is replaced rather than edited.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Constructor and destructor are defined here because the header only forward-declares
// btTypedConstraint, and its unique_ptr needs the full type to delete it.
CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() {
    Detach();
}

void CharacterJoint::connectedBody(Rigidbody* body) {
    m_ConnectedBody = Ref<Rigidbody>(body);
    Rebuild();
}

void CharacterJoint::anchor(const Vector3& value) {
    m_Anchor = value;
    Rebuild();
}

void CharacterJoint::axis(const Vector3& value) {
    m_Axis = value;
    Rebuild();
}

void CharacterJoint::swingAxis(const Vector3& value) {
    m_SwingAxis = value;
    Rebuild();
}

// Takes the four limits together so that the constraint is rebuilt once, not four times.
void CharacterJoint::SetLimits(float lowTwist, float highTwist, float swing1, float swing2) {
    m_LowTwistLimit = lowTwist;
    m_HighTwistLimit = highTwist;
    m_Swing1Limit = swing1;
    m_Swing2Limit = swing2;
    Rebuild();
}

bool CharacterJoint::isAttached() const noexcept {
    return m_Constraint != nullptr;
}

void CharacterJoint::OnEnable() {
    Attach();
}
void CharacterJoint::OnDisable() {
    Detach();
}

void CharacterJoint::Rebuild() {
    // While disabled the new value is only stored; OnEnable builds from it later.
    if (!isActiveAndEnabled()) return;
    Detach();
    Attach();
}

namespace {

// A frame at the anchor whose x axis is the twist axis and y the swing axis, in the body's space.
btTransform JointFrame(const Vector3& anchor, const Vector3& axis, const Vector3& swing) {
    // A zero axis falls back to x, so the frame always has a twist direction.
    const Vector3 x = axis.normalized() == Vector3::zero() ? Vector3::right() : axis.normalized();
    Vector3 z = Vector3::Cross(x, swing).normalized();
    // A swing axis parallel to the twist axis gives a zero cross product, so up is tried instead.
    // If the twist axis is up as well, forward is certain to be perpendicular to it.
    if (z == Vector3::zero()) z = Vector3::Cross(x, Vector3::up()).normalized();
    if (z == Vector3::zero()) z = Vector3::forward();
    // Recomputing y makes the frame orthogonal even if the given axes are not: twist (1, 0, 0)
    // with swing (1, 1, 0) gives z = (0, 0, 1) and y = (0, 1, 0).
    const Vector3 y = Vector3::Cross(z, x);
    // btMatrix3x3 takes its numbers row by row, so the three axes end up as columns.
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, detail::ToBt(anchor));
}

} // namespace

void CharacterJoint::Attach() {
    if (m_Constraint) return;
    detail::PhysicsWorld* world = detail::PhysicsWorld::Current();
    Rigidbody* body = GetComponent<Rigidbody>();
    if (world == nullptr || body == nullptr || !detail::PhysicsWorld::Simulated(*body)) return;
    Rigidbody* connected = m_ConnectedBody.get();
    // A connected body that is set but not simulated leaves the joint unattached; it is not tied
    // to the world instead.
    if (connected != nullptr && !detail::PhysicsWorld::Simulated(*connected)) return;
    // The body's transform carries no scale, so it is put into the anchor: (0, 1, 0) on an object
    // scaled by 2 becomes (0, 2, 0).
    const btTransform frameA =
        JointFrame(Vector3::Scale(m_Anchor, transform().lossyScale()), m_Axis, m_SwingAxis);
    // With the default limits of -20 and 70 this is 70 degrees, about 1.22 radians, to either
    // side.
    const float twist = std::max(std::fabs(m_LowTwistLimit), std::fabs(m_HighTwistLimit)) * Mathf::Deg2Rad;
    std::unique_ptr<btConeTwistConstraint> cone;
    btRigidBody& a = detail::PhysicsWorld::NativeOf(*body);
    if (connected != nullptr) {
        btRigidBody& b = detail::PhysicsWorld::NativeOf(*connected);
        // The connected body's frame is where the anchor is now, seen from it.
        const btTransform frameB = b.getWorldTransform().inverse() * a.getWorldTransform() * frameA;
        cone = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
    } else {
        cone = std::make_unique<btConeTwistConstraint>(a, frameA);
    }
    cone->setLimit(std::max(m_Swing1Limit, 0.0f) * Mathf::Deg2Rad,
                   std::max(m_Swing2Limit, 0.0f) * Mathf::Deg2Rad, twist);
    // The constraint and both body pointers are in place before the world is handed the joint.
    m_Constraint = std::move(cone);
    m_Body = body;
    m_Connected = connected;
    world->AddJoint(*this);
}

void CharacterJoint::Detach() {
    if (!m_Constraint) return;
    // The world has to let go of the constraint before it is freed. With no world left, freeing is
    // all there is to do.
    if (detail::PhysicsWorld* world = detail::PhysicsWorld::Current()) world->RemoveJoint(*this);
    m_Constraint.reset();
    m_Body = nullptr;
    m_Connected = nullptr;
}

// Lists the settings only; the constraint and the two raw body pointers are rebuilt by Attach.
void CharacterJoint::Reflect(TypeBuilder<CharacterJoint>& t) {
    t.Base<Behaviour>();
    t.Field("m_ConnectedBody", &CharacterJoint::m_ConnectedBody);
    t.Field("m_Anchor", &CharacterJoint::m_Anchor);
    t.Field("m_Axis", &CharacterJoint::m_Axis);
    t.Field("m_SwingAxis", &CharacterJoint::m_SwingAxis);
    t.Field("m_LowTwistLimit", &CharacterJoint::m_LowTwistLimit);
    t.Field("m_HighTwistLimit", &CharacterJoint::m_HighTwistLimit);
    t.Field("m_Swing1Limit", &CharacterJoint::m_Swing1Limit);
    t.Field("m_Swing2Limit", &CharacterJoint::m_Swing2Limit);
}

} // namespace engine
