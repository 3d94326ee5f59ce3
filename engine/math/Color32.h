#pragma once
#include "engine/math/Color.h"

#include <cstdint>
#include <string>

namespace engine {

// 8-bit RGBA colour. From a Color each component is clamped to [0, 1], scaled by 255 and rounded
// half to even (NaN gives 0); to a Color each byte is divided by 255.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit(false) Color32(const Color& c);
    explicit(false) operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(const Color32& x, const Color32& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // Each component truncated toward zero, as the byte arithmetic of 8-bit colours does.
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t);

    // "RGBA(r, g, b, a)" with the byte values.
    std::string ToString() const;

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

} // namespace engine
