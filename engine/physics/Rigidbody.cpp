/*
 * Wraps a Bullet rigid body as a behaviour. The settings live in the member fields and reach
 * Bullet through the physics world, which is told of changes by Changed; velocities, forces and
 * sleep state act directly on the native body. Position and rotation go through the transform
 * instead. Enabling adds the body to the world and disabling removes it, but the native body
 * exists from construction to destruction, so velocities can be set while it is outside the world.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

Rigidbody::Rigidbody() : m_Native(std::make_unique<detail::BodyNative>()) {
    // Bullet keeps a raw pointer to the shape, so the empty shape is made first and owned beside
    // the body. No inertia is passed, so the inverse inertia starts at zero.
    m_Native->empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(m_Mass, nullptr, m_Native->empty.get());
    m_Native->body = std::make_unique<btRigidBody>(info);
    // The pointer leads from a Bullet object back to this component, and the index tells which
    // kind of owner the untyped pointer refers to.
    m_Native->body->setUserPointer(this);
    m_Native->body->setUserIndex(static_cast<int>(detail::OwnerKind::Body));
}

Rigidbody::~Rigidbody() {
    // The members are destroyed after this body runs, so the world drops its references while the
    // native body is still alive. Without a current world there is nothing to tell.
    if (detail::PhysicsWorld* world = detail::PhysicsWorld::Current()) world->ForgetBody(*this);
}

void Rigidbody::Awake() {
    EnsurePhysicsSystem();
}

void Rigidbody::OnEnable() {
    detail::PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (detail::PhysicsWorld* world = detail::PhysicsWorld::Current()) world->RemoveBody(*this);
}

namespace {

// With no current world the new value simply stays in its field.
void Changed(Rigidbody& body) {
    if (detail::PhysicsWorld* world = detail::PhysicsWorld::Current()) world->BodySettingsChanged(body);
}

} // namespace

void Rigidbody::isKinematic(bool value) {
    if (m_IsKinematic == value) return;
    m_IsKinematic = value;
    Changed(*this);
}

void Rigidbody::useGravity(bool value) {
    if (m_UseGravity == value) return;
    m_UseGravity = value;
    Changed(*this);
}

void Rigidbody::mass(float value) {
    // Bullet treats zero mass as a static body, so the floor keeps a dynamic one movable: mass(0)
    // stores 1e-7.
    m_Mass = std::max(value, 1e-7f);
    Changed(*this);
}

void Rigidbody::drag(float value) {
    m_Drag = std::max(value, 0.0f);
    Changed(*this);
}

void Rigidbody::angularDrag(float value) {
    m_AngularDrag = std::max(value, 0.0f);
    Changed(*this);
}

Vector3 Rigidbody::velocity() const {
    return detail::FromBt(m_Native->body->getLinearVelocity());
}

void Rigidbody::velocity(const Vector3& value) {
    m_Native->body->setLinearVelocity(detail::ToBt(value));
    // Bullet doesn't integrate a sleeping body, so without waking it the new velocity would have
    // no effect yet.
    if (!m_IsKinematic) m_Native->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return detail::FromBt(m_Native->body->getAngularVelocity());
}

void Rigidbody::angularVelocity(const Vector3& value) {
    m_Native->body->setAngularVelocity(detail::ToBt(value));
    if (!m_IsKinematic) m_Native->body->activate(true);
}

Vector3 Rigidbody::position() const {
    return transform().position();
}
void Rigidbody::position(const Vector3& value) {
    transform().position(value);
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}
void Rigidbody::rotation(const Quaternion& value) {
    transform().rotation(value);
}

// For mass 2 and the vector (0, 10, 0), Force accelerates by 5 and Acceleration by 10 over the
// step, while Impulse adds 5 to the velocity at once and VelocityChange adds 10.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (m_IsKinematic) return;
    btRigidBody& rb = *m_Native->body;
    const btVector3 f = detail::ToBt(force);
    switch (mode) {
    case ForceMode::Force:
        rb.applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        rb.applyCentralForce(f * m_Mass);
        break;
    case ForceMode::Impulse:
        rb.applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        rb.setLinearVelocity(rb.getLinearVelocity() + f);
        break;
    }
    rb.activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Turns the vector from the object's axes to world axes; rotation alone is applied, so the
    // object's scale doesn't change the strength.
    AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (m_IsKinematic) return;
    btRigidBody& rb = *m_Native->body;
    const btVector3 t = detail::ToBt(torque);
    switch (mode) {
    case ForceMode::Force:
        rb.applyTorque(t);
        break;
    case ForceMode::Acceleration: {
        // Angular acceleration: the torque that gives it through the body's inertia.
        const btMatrix3x3& inverse = rb.getInvInertiaTensorWorld();
        // A zero determinant means the inertia can't be recovered, as before any has been set, so
        // no torque is applied. Otherwise, an inertia of 4 about an axis and a wanted 3 rad/s²
        // give a torque of 12.
        if (inverse.determinant() != 0.0f) rb.applyTorque(inverse.inverse() * t);
        break;
    }
    case ForceMode::Impulse:
        rb.applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        rb.setAngularVelocity(rb.getAngularVelocity() + t);
        break;
    }
    rb.activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (m_IsKinematic) return;
    btRigidBody& rb = *m_Native->body;
    const btVector3 f = detail::ToBt(force);
    // Bullet expects an offset from the centre of mass, in world axes. A point at (3, 0, 0) with
    // the centre at (1, 0, 0) gives the arm (2, 0, 0); a force of (0, 5, 0) there adds the torque
    // (0, 0, 10).
    const btVector3 arm = detail::ToBt(position) - rb.getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force:
        rb.applyForce(f, arm);
        break;
    case ForceMode::Acceleration:
        rb.applyForce(f * m_Mass, arm);
        break;
    case ForceMode::Impulse:
        rb.applyImpulse(f, arm);
        break;
    case ForceMode::VelocityChange:
        // Multiplying by the mass cancels it for the linear part, so the velocity changes by f;
        // the spin gained still depends on the inertia.
        rb.applyImpulse(f * m_Mass, arm);
        break;
    }
    rb.activate(true);
}

bool Rigidbody::IsSleeping() const {
    return m_Native->inWorld && !m_IsKinematic && !m_Native->body->isActive();
}

void Rigidbody::WakeUp() {
    m_Native->body->activate(true);
}

void Rigidbody::Sleep() {
    if (!m_IsKinematic) {
        // Velocities are cleared before the state changes, otherwise the body would resume its old
        // motion when woken.
        m_Native->body->setLinearVelocity(btVector3(0, 0, 0));
        m_Native->body->setAngularVelocity(btVector3(0, 0, 0));
        m_Native->body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Base<Behaviour>();
    t.Field("m_IsKinematic", &Rigidbody::m_IsKinematic);
    t.Field("m_UseGravity", &Rigidbody::m_UseGravity);
    t.Field("m_Mass", &Rigidbody::m_Mass);
    t.Field("m_Drag", &Rigidbody::m_Drag);
    t.Field("m_AngularDrag", &Rigidbody::m_AngularDrag);
    t.Field("m_ExcludeLayers", &Rigidbody::m_ExcludeLayers);
}

} // namespace engine
