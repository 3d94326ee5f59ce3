/*
 * Checks a float against the int32 range before casting it, so that the cast itself is always
 * defined.
 */
#include "rpg/damage/NumericConversion.h"

#include <cmath>
#include <limits>

namespace Corvane::RPG {

namespace {
// 2^31 as a float is exact; every float below it (and at or above -2^31) fits an int32.
constexpr float k_TwoPow31 = 2147483648.0f;
} // namespace

int32_t NumericConversion::TruncToInt32(float value) noexcept {
    // The bounds differ on purpose: 2^31 is one past the largest int32, while -2^31 is itself
    // valid.
    if (!std::isfinite(value) || value >= k_TwoPow31 || value < -k_TwoPow31) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

int32_t NumericConversion::SaturateToInt32(float value) noexcept {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= k_TwoPow31) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < -k_TwoPow31) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

int32_t NumericConversion::RoundHalfEvenSaturated(float value) noexcept {
    if (!std::isfinite(value)) {
        return SaturateToInt32(value);
    }
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return SaturateToInt32(std::nearbyint(value));
}

} // namespace Corvane::RPG
