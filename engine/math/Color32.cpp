/*
 * Converts float colours to bytes and blends byte colours one component at a time.
 */
#include "engine/math/Color32.h"

namespace engine {

namespace {

uint8_t ToByte(float component) {
    // Clamp01 lets NaN through because both its comparisons are false, so NaN is settled here.
    if (component != component) return 0;
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(component) * 255.0f));
}

uint8_t LerpByte(uint8_t x, uint8_t y, float t) {
    // From 10 to 20 at 0.25 gives 12.5, stored as 12. An unclamped t can leave the byte range and
    // wraps: 0 to 255 at t = 2 gives 510, stored as 254.
    const int32_t v = Mathf::TruncateToInt(static_cast<float>(x) + static_cast<float>(y - x) * t);
    return static_cast<uint8_t>(v & 0xFF);
}

} // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

std::string Color32::ToString() const {
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

} // namespace engine
