#pragma once
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// Rotations tween along the shorter arc; their "distance" is the angle in degrees.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    static Quaternion Offset(const Quaternion& a, const Quaternion& b, int loops) {
        Quaternion step = b * Quaternion::Inverse(a);
        Quaternion r = Quaternion::identity();
        for (int i = 0; i < loops; ++i) r = step * r;
        return r;
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return b * a; }
    static float Distance(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }
};

}  // namespace engine
