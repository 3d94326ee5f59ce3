#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

#include <string>

namespace engine {

// Float RGBA colour; components are usually in [0, 1], but values above 1 (HDR) are kept.
// operator== is exact per component (NaN equals NaN); Approximately is the per-component test.
// Default constructed: (0, 0, 0, 0).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Throws IndexOutOfRangeError outside 0..3.
    float operator[](int index) const;
    float& operator[](int index);

    // Luma 0.299 r + 0.587 g + 0.114 b.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static Color Lerp(const Color& a, const Color& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Hue, saturation and value in [0, 1] of the RGB part.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // Opaque colour of hue, saturation and value; hdr false clamps the components to [0, 1], true
    // keeps values above 1 (from a value above 1).
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    // Mathf::Approximately on each component.
    static bool Approximately(const Color& x, const Color& y);

    // "RGBA(r, g, b, a)" with three decimals each.
    std::string ToString() const;

    explicit(false) operator Vector4() const { return {r, g, b, a}; }
    explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    constexpr Color& operator+=(const Color& o) {
        r += o.r;
        g += o.g;
        b += o.b;
        a += o.a;
        return *this;
    }
    constexpr Color& operator-=(const Color& o) {
        r -= o.r;
        g -= o.g;
        b -= o.b;
        a -= o.a;
        return *this;
    }
    constexpr Color& operator*=(float s) {
        r *= s;
        g *= s;
        b *= s;
        a *= s;
        return *this;
    }
    constexpr Color& operator/=(float s) {
        r /= s;
        g /= s;
        b /= s;
        a /= s;
        return *this;
    }
};

constexpr Color operator+(Color x, const Color& y) {
    return x += y;
}
constexpr Color operator-(Color x, const Color& y) {
    return x -= y;
}
constexpr Color operator*(Color c, float s) {
    return c *= s;
}
constexpr Color operator*(float s, Color c) {
    return c *= s;
}
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator/(Color c, float s) {
    return c /= s;
}
constexpr bool operator==(const Color& x, const Color& y) {
    return Mathf::ExactlyEqual(x.r, y.r) && Mathf::ExactlyEqual(x.g, y.g) && Mathf::ExactlyEqual(x.b, y.b) &&
           Mathf::ExactlyEqual(x.a, y.a);
}
constexpr bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

} // namespace engine
