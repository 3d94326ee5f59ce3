#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Plane of the points p with Dot(normal, p) + distance = 0; the normal is normalised.
class Plane {
public:
    Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    Plane(const Vector3& inNormal, float d);
    // Through three points, the normal by the left-hand rule of (b - a) x (c - a).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    const Vector3& normal() const { return m_Normal; }
    void normal(const Vector3& n) { m_Normal = n; }
    float distance() const { return m_Distance; }
    void distance(float d) { m_Distance = d; }
    Plane flipped() const { return Plane(-m_Normal, -m_Distance); }

    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
        *this = Plane(inNormal, inPoint);
    }
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) { *this = Plane(a, b, c); }
    void Flip() { *this = flipped(); }
    void Translate(const Vector3& translation) { m_Distance += Vector3::Dot(m_Normal, translation); }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const {
        return Vector3::Dot(m_Normal, point) + m_Distance;
    }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const;
    Vector3 ClosestPointOnPlane(const Vector3& point) const;
    // Distance along the ray to the plane in enter. A ray parallel to the plane (direction
    // approximately perpendicular to the normal) gives false with enter 0; a plane behind the
    // origin gives false with the negative distance in enter.
    bool Raycast(const Ray& ray, float& enter) const;

    friend bool operator==(const Plane&, const Plane&) = default;

private:
    Vector3 m_Normal;
    float m_Distance = 0.0f;
};

} // namespace engine
