#pragma once
#include <cmath>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// Rotations tween along the shorter arc; their "distance" is the angle in degrees.
template <> struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    static Quaternion Offset(const Quaternion& a, const Quaternion& b, int loops) {
        Quaternion step = b * Quaternion::Inverse(a);
        Quaternion r = Quaternion::identity();
        for (int i = 0; i < loops; ++i)
            r = step * r;
        return r;
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return b * a; }
    static float Distance(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }
};

// Colours measure by the largest channel change.
template <> struct TweenValue<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
    static Color Offset(const Color& a, const Color& b, int loops) {
        return (b - a) * static_cast<float>(loops);
    }
    static Color Add(const Color& a, const Color& b) { return a + b; }
    static float Distance(const Color& a, const Color& b) {
        float d = 0.0f;
        for (int i = 0; i < 4; ++i)
            d = std::fmax(d, std::fabs(b[i] - a[i]));
        return d;
    }
};

// A curve as an ease: the curve is evaluated at the normalised time.
inline EaseCurve CurveEase(AnimationCurve curve) {
    return [c = std::move(curve)](float t) { return c.Evaluate(t); };
}

} // namespace engine
