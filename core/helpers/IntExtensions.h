#pragma once
#include <cstdint>

class IntExtensions {
public:
    // min <= index <= max, both ends included.
    static bool IsValidRange(int32_t index, int32_t min, int32_t max) { return min <= index && index <= max; }
};
