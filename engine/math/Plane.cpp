/*
 * Builds planes from a normal or three points and answers side, nearest-point and ray queries
 * through the signed distance.
 */
#include "engine/math/Plane.h"

namespace engine {

// m_Normal is declared first, so it is already normalised when m_Distance uses it.
Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : m_Normal(inNormal.normalized()), m_Distance(-Vector3::Dot(m_Normal, inPoint)) {}

Plane::Plane(const Vector3& inNormal, float d) : m_Normal(inNormal.normalized()), m_Distance(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : m_Normal(Vector3::Cross(b - a, c - a).normalized()), m_Distance(-Vector3::Dot(m_Normal, a)) {}

// A point exactly on the plane counts with the negative side.
bool Plane::SameSide(const Vector3& a, const Vector3& b) const {
    const float da = GetDistanceToPoint(a);
    const float db = GetDistanceToPoint(b);
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
    return point - m_Normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction(), m_Normal);
    const float toPlane = -Vector3::Dot(ray.origin(), m_Normal) - m_Distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // Plane y = 2 with a ray going up from y = 0 gives 2 / 1 = 2. An origin on the plane gives 0
    // and false.
    enter = toPlane / along;
    return enter > 0.0f;
}

} // namespace engine
