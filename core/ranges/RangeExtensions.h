/*
 * Offers the same three operations for float, int and vector pairs, as static overloads told apart
 * by the pair's type. The pair is taken by const reference and left unchanged.
 */
#pragma once
#include "core/ranges/Range.h"
#include "engine/math/Vector3.h"

#include <cstdint>

// The range operations on a plain pair, computed as the range value of the same type does.
class RangeExtensions {
public:
    static float CalcInverseLerpValue(const Range<float>& range, float value);
    // The weight is clamped to 0 to 1, so -1 gives the minimum.
    static float CalcInterpolatedValue(const Range<float>& range, float weight);
    static bool IsOutOfRange(const Range<float>& range, float value);

    static float CalcInverseLerpValue(const Range<std::int32_t>& range, std::int32_t value);
    static std::int32_t CalcInterpolatedValue(const Range<std::int32_t>& range, float weight);
    static bool IsOutOfRange(const Range<std::int32_t>& range, std::int32_t value);

    static float CalcInverseLerpValue(const Range<engine::Vector3>& range, const engine::Vector3& value);
    static engine::Vector3 CalcInterpolatedValue(const Range<engine::Vector3>& range, float weight);
    // A point off the line between the ends is out of range.
    static bool IsOutOfRange(const Range<engine::Vector3>& range, const engine::Vector3& value);
};
