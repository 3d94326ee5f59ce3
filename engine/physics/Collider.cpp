/*
 * Provides the geometry of box, sphere and capsule shapes in world space, and the component that
 * ties such a shape to the physics world. Queries on the component build a ColliderShape from the
 * transform's world pose and ask that shape. Enabling and disabling add the collider to the world
 * and remove it, while edits to the shape mark the native data dirty and have the world refresh
 * it.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeFactory.h"

#include <algorithm>
#include <cmath>

namespace engine {

// ---- world shapes ---------------------------------------------------------------------------

Vector3 ColliderShape::SegmentA() const {
    // The ends are the centres of the capsule's round caps, without the radius: axis 1 with
    // halfLength 0.5 around the origin, unrotated, gives y = -0.5 here and 0.5 in SegmentB.
    Vector3 axisVector;
    axisVector[axis] = 1.0f;
    return center - rotation * axisVector * halfLength;
}

Vector3 ColliderShape::SegmentB() const {
    Vector3 axisVector;
    axisVector[axis] = 1.0f;
    return center + rotation * axisVector * halfLength;
}

namespace {

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float lengthSquared = Vector3::Dot(ab, ab);
    // A segment without length, such as that of a capsule with halfLength 0, would divide by zero
    // below.
    if (lengthSquared <= 0.0f) return a;
    // Clamping keeps the result between the ends: for a = (0, 0, 0), b = (0, 2, 0) and p = (1, 3,
    // 0), 6 / 4 = 1.5 becomes 1, which is b.
    const float t = std::clamp(Vector3::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

Vector3 ClosestOnSphere(const Vector3& center, float radius, const Vector3& p) {
    const Vector3 offset = p - center;
    const float distance = offset.magnitude();
    // A point inside is its own closest point. Past this line the distance exceeds the radius, so
    // with a radius of 0 or more the division is by a positive number.
    if (distance <= radius) return p;
    return center + offset * (radius / distance);
}

} // namespace

Vector3 ColliderShape::ClosestPoint(const Vector3& p) const {
    switch (kind) {
    case Kind::Box: {
        const Quaternion inverse = Quaternion::Inverse(rotation);
        // In the box's own axes the closest point is a clamp per coordinate; std::clamp needs half
        // extents that are not negative.
        Vector3 local = inverse * (p - center);
        local.x = std::clamp(local.x, -halfExtents.x, halfExtents.x);
        local.y = std::clamp(local.y, -halfExtents.y, halfExtents.y);
        local.z = std::clamp(local.z, -halfExtents.z, halfExtents.z);
        return center + rotation * local;
    }
    case Kind::Sphere:
        return ClosestOnSphere(center, radius, p);
    case Kind::Capsule:
        // A capsule is a sphere swept along its segment, so the nearest segment point serves as
        // the sphere's centre.
        return ClosestOnSphere(ClosestOnSegment(SegmentA(), SegmentB(), p), radius, p);
    }
    return p;
}

Bounds ColliderShape::bounds() const {
    switch (kind) {
    case Kind::Box: {
        const Vector3 x = rotation * Vector3(halfExtents.x, 0, 0);
        const Vector3 y = rotation * Vector3(0, halfExtents.y, 0);
        const Vector3 z = rotation * Vector3(0, 0, halfExtents.z);
        // The world extent along an axis is the sum of the three turned half edges' sizes on it:
        // half extents of 1 turned 45 degrees about z reach 0.71 + 0.71 = 1.41 in x and y.
        const Vector3 extents(std::fabs(x.x) + std::fabs(y.x) + std::fabs(z.x),
                              std::fabs(x.y) + std::fabs(y.y) + std::fabs(z.y),
                              std::fabs(x.z) + std::fabs(y.z) + std::fabs(z.z));
        return Bounds(center, extents * 2.0f);
    }
    case Kind::Sphere:
        return Bounds(center, Vector3::one() * (2.0f * radius));
    case Kind::Capsule: {
        Bounds b(SegmentA(), Vector3::zero());
        b.Encapsulate(SegmentB());
        b.Expand(2.0f * radius);
        return b;
    }
    }
    return Bounds(center, Vector3::zero());
}

// ---- the component --------------------------------------------------------------------------

Collider::Collider() = default;

Collider::~Collider() {
    // The world is told while m_Native still exists, since members are destroyed only after this
    // body has run.
    if (m_Native) {
        if (detail::PhysicsWorld* world = detail::PhysicsWorld::Current()) world->ForgetCollider(*this);
    }
}

void Collider::Awake() {
    EnsurePhysicsSystem();
    if (!m_Native) m_Native = std::make_unique<detail::ColliderNative>();
}

void Collider::OnEnable() {
    // Awake and OnEnable both check, so the native data is there before AddCollider and is made
    // only once.
    if (!m_Native) m_Native = std::make_unique<detail::ColliderNative>();
    detail::PhysicsWorld::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    if (detail::PhysicsWorld* world = detail::PhysicsWorld::Current()) world->RemoveCollider(*this);
}

void Collider::isTrigger(bool value) {
    if (m_IsTrigger == value) return;
    m_IsTrigger = value;
    // For a collider that is disabled or has no native data yet, only the flag is stored.
    if (m_Native && isActiveAndEnabled()) detail::PhysicsWorld::Get().ColliderTriggerChanged(*this);
}

void Collider::center(const Vector3& value) {
    m_Center = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Before the native data exists there is nothing to mark.
    if (!m_Native) return;
    m_Native->shapeDirty = true;
    // A collider in the world takes its new size at once, so queries see it.
    if (detail::PhysicsWorld* world = detail::PhysicsWorld::Current()) world->RefreshCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return m_Native ? m_Native->body : nullptr;
}

ColliderShape Collider::worldShape() const {
    const Transform& t = transform();
    // Only the pose is kept, under its version. The shape is put together on every call, because a
    // new m_Center changes it without changing the pose's version.
    if (const std::uint64_t version = t.poseVersion(); version != m_Pose.version)
        m_Pose = Pose{version, t.position(), t.rotation(), t.lossyScale()};
    return ShapeAt(m_Pose.position, m_Pose.rotation, m_Pose.scale);
}

Bounds Collider::bounds() const {
    return worldShape().bounds();
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    return worldShape().ClosestPoint(position);
}

// Scale, then rotation, then position, as for a point of the transform: centre (0, 1, 0) with
// scale 2, no rotation and position (5, 0, 0) gives (5, 2, 0).
Vector3 Collider::CenterAt(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const {
    return position + rotation * Vector3::Scale(m_Center, scale);
}

// The native data and the kept pose are left out, as both are made at run time.
void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Base<Behaviour>();
    t.Field("m_IsTrigger", &Collider::m_IsTrigger);
    t.Field("m_ExcludeLayers", &Collider::m_ExcludeLayers);
    t.Field("m_Center", &Collider::m_Center);
}

} // namespace engine
