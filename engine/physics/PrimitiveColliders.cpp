/*
 * Turns box, sphere and capsule settings into a world-space ColliderShape. Each setter stores its
 * value and calls ShapeChanged, while ShapeAt recomputes the shape from the current fields and the
 * pose and scale it is handed, keeping no result of its own. The centre comes from the shared
 * CenterAt, so what differs here is how size follows scale.
 */
#include "engine/physics/PrimitiveColliders.h"

#include "engine/assets/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

} // namespace

void BoxCollider::size(const Vector3& value) {
    m_Size = value;
    ShapeChanged();
}

ColliderShape BoxCollider::ShapeAt(const Vector3& position, const Quaternion& rotation,
                                   const Vector3& scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = CenterAt(position, rotation, scale);
    shape.rotation = rotation;
    // Taking the absolute value keeps mirrored objects from producing negative extents: size (2,
    // 1, 1) at scale (-3, 1, 1) gives half extents (3, 0.5, 0.5).
    shape.halfExtents = Abs(Vector3::Scale(m_Size, scale)) * 0.5f;
    return shape;
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Base<Collider>();
    t.Field("m_Size", &BoxCollider::m_Size);
}

void SphereCollider::radius(float value) {
    m_Radius = value;
    ShapeChanged();
}

ColliderShape SphereCollider::ShapeAt(const Vector3& position, const Quaternion& rotation,
                                      const Vector3& scale) const {
    const Vector3 s = Abs(scale);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = CenterAt(position, rotation, scale);
    shape.rotation = rotation;
    // A sphere can't stretch, so one factor serves all axes: radius 0.5 at scale (1, -3, 2)
    // becomes 1.5.
    shape.radius = std::fabs(m_Radius) * std::max({s.x, s.y, s.z});
    return shape;
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.Base<Collider>();
    t.Field("m_Radius", &SphereCollider::m_Radius);
}

void CapsuleCollider::radius(float value) {
    m_Radius = value;
    ShapeChanged();
}

void CapsuleCollider::height(float value) {
    m_Height = value;
    ShapeChanged();
}

void CapsuleCollider::direction(int value) {
    m_Direction = std::clamp(value, 0, 2);
    ShapeChanged();
}

ColliderShape CapsuleCollider::ShapeAt(const Vector3& position, const Quaternion& rotation,
                                       const Vector3& scale) const {
    const Vector3 s = Abs(scale);
    // Clamped again because Reflect exposes m_Direction by member pointer, which bypasses the
    // setter, and s[axis] below needs 0 to 2.
    const int axis = std::clamp(m_Direction, 0, 2);
    const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = CenterAt(position, rotation, scale);
    shape.rotation = rotation;
    shape.axis = axis;
    shape.radius = std::fabs(m_Radius) * across;
    // The half length excludes the caps. Height 2, radius 0.5, axis 1 and scale (1, 3, 1) give 3 -
    // 0.5 = 2.5; height 0.5 unscaled gives 0.25 - 0.5, held at 0, which leaves a sphere.
    shape.halfLength = std::max(0.0f, 0.5f * std::fabs(m_Height) * s[axis] - shape.radius);
    return shape;
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>();
    t.Field("m_Radius", &CapsuleCollider::m_Radius);
    t.Field("m_Height", &CapsuleCollider::m_Height);
    t.Field("m_Direction", &CapsuleCollider::m_Direction);
}

} // namespace engine
