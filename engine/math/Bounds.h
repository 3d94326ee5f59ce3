#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {

// Axis-aligned box from a center and extents (half the size). Note that the constructor takes the
// full size. Contains and Intersects include the faces.
class Bounds {
public:
    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : m_Center(center), m_Extents(size * 0.5f) {}

    const Vector3& center() const { return m_Center; }
    void center(const Vector3& c) { m_Center = c; }
    const Vector3& extents() const { return m_Extents; }
    void extents(const Vector3& e) { m_Extents = e; }
    Vector3 size() const { return m_Extents * 2.0f; }
    void size(const Vector3& s) { m_Extents = s * 0.5f; }
    Vector3 min() const { return m_Center - m_Extents; }
    void min(const Vector3& v) { SetMinMax(v, max()); }
    Vector3 max() const { return m_Center + m_Extents; }
    void max(const Vector3& v) { SetMinMax(min(), v); }

    void SetMinMax(const Vector3& min, const Vector3& max);
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on every axis.
    void Expand(float amount) { m_Extents += Vector3(amount, amount, amount) * 0.5f; }
    void Expand(const Vector3& amount) { m_Extents += amount * 0.5f; }

    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // Distance along the ray to the box (0 when the origin is inside); false when it misses.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float d = 0.0f;
        return IntersectRay(ray, d);
    }
    // The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

    // "Center: (x, y, z), Extents: (x, y, z)".
    std::string ToString() const {
        return "Center: " + m_Center.ToString() + ", Extents: " + m_Extents.ToString();
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;

private:
    Vector3 m_Center;
    Vector3 m_Extents;
};

} // namespace engine
