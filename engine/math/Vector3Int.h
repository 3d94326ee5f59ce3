/*
 * Defines an int triple with exact arithmetic and comparison for discrete positions and sizes. It
 * widens to Vector3 implicitly, and the way back goes through a named rounding so that the loss of
 * the fraction is a visible choice. Distance borrows the float version through that widening,
 * while magnitude works on the int sum of squares.
 */
#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace engine {

// Three-component int vector (grid sizes and cells). Widens implicitly to Vector3.
struct Vector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr Vector3Int() = default;
    // z may be left out, which places the value in the z = 0 layer.
    constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // Components beyond 16777216 in size may be rounded to the nearest float.
    explicit(false) constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // The whole sum must fit int32_t, as signed overflow is undefined: three equal components may
    // reach 26754, while 26755 already exceeds the limit. magnitude() inherits this because the
    // conversion to float comes after the sum.
    constexpr int32_t sqrMagnitude() const { return x * x + y * y + z * z; }

    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    // Rounds toward positive infinity, so a size of (2.1, 3, 0.5) needs (3, 3, 1) whole cells.
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    // Subtracts in float after widening, so far apart points do not overflow int here.
    static float Distance(const Vector3Int& a, const Vector3Int& b) { return Vector3::Distance(a, b); }
    // Takes the lowest value on each axis; with Max it yields the corners of the box around two
    // cells, whatever their order.
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // With all components positive, this gives the total size of b-sized blocks: (2, 3, 4) by (8,
    // 8, 8) is (16, 24, 32).
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    // "(x, y, z)".
    std::string ToString() const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
    }

    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3Int operator*(const Vector3Int& a, int32_t s) {
        return {a.x * s, a.y * s, a.z * s};
    }
    friend constexpr Vector3Int operator*(int32_t s, const Vector3Int& a) {
        return {a.x * s, a.y * s, a.z * s};
    }
    // Integer division truncating toward zero.
    friend constexpr Vector3Int operator/(const Vector3Int& a, int32_t s) {
        // (-7, 7, 3) / 2 gives (-3, 3, 1), where rounding down would give -4 for the first. s must
        // not be 0, because integer division by zero is undefined.
        return {a.x / s, a.y / s, a.z / s};
    }
    // Compares all three components exactly; no tolerance is needed for ints.
    friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

} // namespace engine
