#pragma once
#include <cstdint>

namespace Corvane::RPG {

// Float-to-int conversions of combat values. A plain cast is undefined for NaN, infinities and values
// outside the int range, and enemy strength grows without bound, so every conversion goes through here.
struct NumericConversion {
    // Truncates toward zero; NaN, +-infinity and out-of-range values give INT32_MIN (so a count read
    // from a broken stat is "none").
    static int32_t TruncToInt32(float value) noexcept;
    // Truncates toward zero; NaN gives 0 and values beyond the range saturate at its ends (so a huge
    // hit stays a huge hit).
    static int32_t SaturateToInt32(float value) noexcept;
    // Rounds to the nearest integer, halves to the even neighbour, then saturates like SaturateToInt32.
    static int32_t RoundHalfEvenSaturated(float value) noexcept;
};

} // namespace Corvane::RPG
