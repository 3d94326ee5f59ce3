/*
 * Answers box queries by turning the stored center and half-size into low and high corners and
 * comparing each axis on its own. The growing methods go back through SetMinMax, which rebuilds
 * both fields from the corners.
 */
#include "engine/math/Bounds.h"

#include <utility>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    m_Extents = (max - min) * 0.5f;
    m_Center = min + m_Extents;
}

// The current box always stays part of the result, so begin from a box placed at the first point
// rather than a default one.
void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.m_Center - other.m_Extents);
    Encapsulate(other.m_Center + other.m_Extents);
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 lo = min(), hi = max();
    float tNear = -Mathf::Infinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin()[axis];
        const float dir = ray.direction()[axis];
        // A ray parallel to this pair of faces never crosses them, and dividing by zero could give
        // NaN, so only the origin's position counts.
        if (dir == 0.0f) {
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - origin) / dir;
        float t2 = (hi[axis] - origin) / dir;
        if (t1 > t2) std::swap(t1, t2);
        tNear = Mathf::Max(tNear, t1);
        tFar = Mathf::Min(tFar, t2);
        // The entry has passed the exit, or the box lies behind the origin.
        if (tNear > tFar || tFar < 0.0f) return false;
    }
    // From x = -3 towards +x, a box spanning -1 to 1 gives t1 = 2, t2 = 4 and distance 2; inside
    // the box tNear is negative, hence the 0.
    distance = Mathf::Max(tNear, 0.0f);
    return true;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}

} // namespace engine
