/*
 * Implements the four-component vector's conversions, indexing, interpolation, stepping,
 * projection and text. Each length or distance includes w on equal terms with the other
 * components, so two values that differ only in w are apart. Lerp clamps t and then uses
 * LerpUnclamped.
 */
#include "engine/math/Vector4.h"

#include "engine/base/Error.h"
#include "engine/math/MathText.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// w becomes 0, not 1; a caller that needs a homogeneous point sets w itself.
Vector4::Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
Vector4::Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
// Drops w without dividing by it.
Vector4::operator Vector3() const {
    return {x, y, z};
}
Vector4::operator Vector2() const {
    return {x, y};
}

float Vector4::operator[](int index) const {
    // One bounds-checked table of components, shared with the writable form.
    return const_cast<Vector4&>(*this)[index];
}

float& Vector4::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw IndexOutOfRangeError("Invalid Vector4 index!");
    }
}

Vector4 Vector4::normalized() const {
    const float mag = magnitude();
    // Tiny or NaN magnitudes give zero instead of a division.
    return mag > 1e-5f ? *this / mag : zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).magnitude();
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 delta = target - current;
    const float sqrDist = delta.sqrMagnitude();
    // The first test prevents dividing by zero below; the second snaps to the target when the step
    // reaches it, so the result does not overshoot.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sqrMag = b.sqrMagnitude();
    if (sqrMag < Mathf::Epsilon) return zero();
    // b needs no unit length, since its squared length is divided out.
    return b * (Dot(a, b) / sqrMag);
}

bool Vector4::Approximately(const Vector4& a, const Vector4& b) {
    // The limit is squared: it corresponds to a distance of about 1e-5 across all four components.
    return (a - b).sqrMagnitude() < 9.99999944e-11f;
}

std::string Vector4::ToString() const {
    return "(" + FormatFixed(x, 2) + ", " + FormatFixed(y, 2) + ", " + FormatFixed(z, 2) + ", " +
           FormatFixed(w, 2) + ")";
}

} // namespace engine
