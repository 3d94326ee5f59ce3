#pragma once
#include <cstdint>

// Small single-precision helpers.
class FloatExtensions {
public:
    static bool IsValidRange(float value, float min, float max) { return min <= value && value <= max; }
    // ceil(value * 10^digits) / 10^digits in single precision; negative digits round to tens, hundreds...
    static float Ceil(float value, int32_t digits);
    static float Floor(float value, int32_t digits);
    static float Step(float value, float threshold) { return value >= threshold ? 1.0f : 0.0f; }
    // value moved from [oldMin, oldMax] to [newMin, newMax], the position clamped to [0, 1]; an empty old
    // range gives newMin.
    static float Remap(float value, float oldMin, float oldMax, float newMin, float newMax);
};
