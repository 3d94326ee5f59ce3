/*
 * Rounds up or down at a chosen decimal place and maps values between ranges.
 */
#include "core/helpers/FloatExtensions.h"

#include <algorithm>
#include <cmath>

namespace {
float PowerOfTen(int32_t digits) {
    return static_cast<float>(std::pow(10.0, static_cast<double>(digits)));
}
} // namespace

float FloatExtensions::Ceil(float value, int32_t digits) {
    const float p = PowerOfTen(digits);
    return std::ceil(value * p) / p;
}

float FloatExtensions::Floor(float value, int32_t digits) {
    const float p = PowerOfTen(digits);
    return std::floor(value * p) / p;
}

float FloatExtensions::Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    float t = 0.0f;
    // The test avoids dividing by zero. A reversed range works too: 7 in [10, 0] gives -3 / -10 =
    // 0.3.
    if (oldMin != oldMax) t = std::clamp((value - oldMin) / (oldMax - oldMin), 0.0f, 1.0f);
    return newMin + (newMax - newMin) * t;
}
