#pragma once
#include "engine/math/Vector3.h"

#include <string>

namespace engine {

// Unit quaternion rotation (x, y, z, w) of the engine's Y-up, left-handed space.
// Conventions:
// - A positive angle about an axis turns clockwise when looking along the axis (AngleAxis(90, up)
//   turns forward into right).
// - Euler(x, y, z) in degrees applies z about forward first, then x about right, then y about up:
//   Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// - eulerAngles() reads such angles back, each in [0, 360); x comes from asin, so it lies in
//   [0, 90] or [270, 360).
// - a * b turns by b first, then by a; q * v turns the vector v.
// operator== is exact per component (NaN equals NaN); Approximately is the dot-product test.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Throws IndexOutOfRangeError outside 0..3.
    float operator[](int index) const;
    float& operator[](int index);

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    Vector3 eulerAngles() const;
    void eulerAngles(const Vector3& euler) { *this = Euler(euler); }

    // Identity for a zero axis; the axis need not be normalised.
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
    // Forward (z) along forward, up (y) as near to upwards as possible. A zero forward gives the
    // identity; an up parallel to forward gives the shortest turn from +z onto forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Conjugate: the inverse of a unit quaternion.
    static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees; 0 when min(|dot|, 1) is above 0.999999, else 2 acos(min(|dot|, 1)).
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Spherical interpolation along the shortest arc; t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shortest arc; t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from toward to by at most maxDegreesDelta (a negative delta turns away).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Unit length; the identity when the length is too small to divide by.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Dot product above 0.999999.
    static bool Approximately(const Quaternion& a, const Quaternion& b);

    // "(x, y, z, w)" with five decimals each.
    std::string ToString() const;

    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) {
        *this = LookRotation(view, up);
    }
    void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }
};

constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Mathf::ExactlyEqual(a.x, b.x) && Mathf::ExactlyEqual(a.y, b.y) && Mathf::ExactlyEqual(a.z, b.z) &&
           Mathf::ExactlyEqual(a.w, b.w);
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

} // namespace engine
