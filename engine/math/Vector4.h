/*
 * Holds the float vector's data and its arithmetic. The constexpr members and the free operators
 * work componentwise and can run at compile time, while magnitude() needs std::sqrt and is
 * therefore a plain inline function. The compound assignments change the vector in place, and the
 * free operators are built on them, so the arithmetic of each operation is written once. Lengths
 * and dot products count w like any other component.
 */
#pragma once
#include "engine/math/Mathf.h"

#include <string>

namespace engine {

// Declared only, since the conversions below just name these types in their signatures.
struct Vector2;
struct Vector3;

// Four-component float vector (homogeneous points, shader parameters). operator== is exact per
// component (NaN equals NaN).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // Leaving out z and w sets them to 0, so Vector4(1, 2) is (1, 2, 0, 0). A point that a matrix
    // should translate needs w passed as 1.
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // w = 0.
    explicit(false) Vector4(const Vector3& v);
    explicit(false) Vector4(const Vector2& v);
    // Drops w.
    explicit(false) operator Vector3() const;
    explicit(false) operator Vector2() const;

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Throws IndexOutOfRangeError outside 0..3.
    float operator[](int index) const;
    float& operator[](int index);

    // Includes w: (1, 2, 2, 4) gives 1 + 4 + 4 + 16 = 25, so its magnitude is 5.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector, or zero when the magnitude is 1e-5 or less.
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static Vector4 Project(const Vector4& a, const Vector4& b);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // Squared distance below 1e-10.
    static bool Approximately(const Vector4& a, const Vector4& b);

    // "(x, y, z, w)" with two decimals each.
    std::string ToString() const;

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(const Vector4& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    // Nothing is checked here: dividing by 0 follows float rules and leaves infinities or NaN in
    // the components.
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }
};

// The left operand is taken by value, so += changes a copy and the caller's vector stays as it
// was. The operators below do the same.
constexpr Vector4 operator+(Vector4 a, const Vector4& b) {
    return a += b;
}
constexpr Vector4 operator-(Vector4 a, const Vector4& b) {
    return a -= b;
}
constexpr Vector4 operator*(Vector4 v, float s) {
    return v *= s;
}
constexpr Vector4 operator*(float s, Vector4 v) {
    return v *= s;
}
constexpr Vector4 operator/(Vector4 v, float s) {
    return v /= s;
}
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return Mathf::ExactlyEqual(a.x, b.x) && Mathf::ExactlyEqual(a.y, b.y) && Mathf::ExactlyEqual(a.z, b.z) &&
           Mathf::ExactlyEqual(a.w, b.w);
}
// Defined through == so the two can't disagree, NaN components included.
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

} // namespace engine
