#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A sphere given by its centre and radius (culling and random placement).
struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;

    constexpr BoundingSphere() = default;
    constexpr BoundingSphere(const Vector3& pos, float rad) : position(pos), radius(rad) {}
};

} // namespace engine
