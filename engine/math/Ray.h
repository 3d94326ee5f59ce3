#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// Half-line from an origin along a unit direction (normalised on construction and on set).
class Ray {
public:
    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : m_Origin(origin), m_Direction(direction.normalized()) {}

    const Vector3& origin() const { return m_Origin; }
    void origin(const Vector3& o) { m_Origin = o; }
    const Vector3& direction() const { return m_Direction; }
    void direction(const Vector3& d) { m_Direction = d.normalized(); }

    Vector3 GetPoint(float distance) const { return m_Origin + m_Direction * distance; }

    friend bool operator==(const Ray&, const Ray&) = default;

private:
    Vector3 m_Origin;
    Vector3 m_Direction = Vector3::forward();
};

} // namespace engine
