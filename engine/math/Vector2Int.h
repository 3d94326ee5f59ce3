/*
 * Defines an int pair with exact arithmetic and comparison, plus the crossing points to and from
 * floats. Going to Vector2 is implicit, while coming back requires naming a rounding: floor,
 * ceiling or nearest. Lengths and distances are returned as float, but magnitude sums its squares
 * in int first, whereas Distance converts before subtracting.
 */
#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>

namespace engine {

// Two-component int vector (grid cells, sizes). Widens implicitly to Vector2.
struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Float holds every integer exactly only up to 16777216; 16777217 becomes 16777216.
    explicit(false) constexpr operator Vector2() const {
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // The sum must fit int32_t, since signed overflow is undefined: with y = 0, x may reach 46340
    // but not 46341. magnitude() has the same limit because it converts only afterwards.
    constexpr int32_t sqrMagnitude() const { return x * x + y * y; }

    // Rounds toward negative infinity, unlike a cast: (-0.5, 1.5) gives (-1, 1), so cells left of
    // the origin keep their own index.
    static Vector2Int FloorToInt(const Vector2& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(const Vector2& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }
    // Both points widen to Vector2 before the subtraction, so the int limit of sqrMagnitude() does
    // not apply here.
    static float Distance(const Vector2Int& a, const Vector2Int& b) { return Vector2::Distance(a, b); }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Multiplies per component, which turns a cell index into an offset when b is the cell size:
    // (2, 3) by (16, 8) gives (32, 24).
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) {
        return {a.x * b.x, a.y * b.y};
    }

    // "(x, y)".
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(const Vector2Int& a, int32_t s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2Int operator*(int32_t s, const Vector2Int& a) { return {a.x * s, a.y * s}; }
    // Integer division truncating toward zero.
    friend constexpr Vector2Int operator/(const Vector2Int& a, int32_t s) { return {a.x / s, a.y / s}; }
    // The defaulted == compares x and y, and C++20 derives != from it.
    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

} // namespace engine
