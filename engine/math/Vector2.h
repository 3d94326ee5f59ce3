/*
 * Defines a float pair whose plain arithmetic is inline and constexpr, while the heavier
 * operations are only declared here. The compound assignments hold the component arithmetic, and
 * the free operators with a vector sum, difference or scalar factor apply them to a by-value copy,
 * so operands stay unchanged. Conversions to and from Vector3 are implicit in both directions, so
 * a Vector3 passed where a Vector2 is expected loses its z silently.
 */
#pragma once
#include "engine/math/Mathf.h"

#include <string>

namespace engine {

// A declaration is enough because Vector3 appears below only by reference and as a return type;
// code that performs the conversion needs the full type.
struct Vector3;

// Two-component float vector (+x right, +y up). operator== is exact per component (NaN equals NaN);
// Approximately is the engine's tolerance test.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z.
    explicit(false) Vector2(const Vector3& v);
    // Sets z to 0, so going to Vector3 and back keeps both components.
    explicit(false) operator Vector3() const;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Throws IndexOutOfRangeError outside 0..1.
    float operator[](int index) const;
    // The reference points into this vector, so it must not outlive it.
    float& operator[](int index);

    // Cheaper than magnitude() when only comparing lengths, provided the other side is squared
    // too. A component above about 1.8e19 overflows the square to infinity.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector, or zero when the magnitude is 1e-5 or less.
    Vector2 normalized() const;
    // A vector too short to normalise becomes zero, so the result does not always have length 1.
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_) {
        x = x_;
        y = y_;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Unsigned angle in degrees; 0 when sqrt(|a|^2 |b|^2) is below 1e-15.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive counter-clockwise (from +x toward +y).
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // Quarter turn counter-clockwise with the length kept: (1, 2) becomes (-2, 1).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // currentVelocity is read and rewritten on each call; pass the same variable every step of one
    // motion.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // Squared distance below 1e-10 (the engine's vector tolerance).
    static bool Approximately(const Vector2& a, const Vector2& b);

    // "(x, y)" with two decimals each.
    std::string ToString() const;

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // s is not checked: dividing by zero at run time follows float rules and gives infinities or
    // NaN.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
};

constexpr Vector2 operator+(Vector2 a, const Vector2& b) {
    return a += b;
}
constexpr Vector2 operator-(Vector2 a, const Vector2& b) {
    return a -= b;
}
constexpr Vector2 operator*(Vector2 v, float s) {
    return v *= s;
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return v *= s;
}
// Component-wise like Scale, not a dot product: (2, 3) * (4, 5) is (8, 15).
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(Vector2 v, float s) {
    return v /= s;
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return Mathf::ExactlyEqual(a.x, b.x) && Mathf::ExactlyEqual(a.y, b.y);
}
// Derived from == so the two stay opposites for NaN; a plain float != would call a NaN vector
// different from itself.
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

} // namespace engine
