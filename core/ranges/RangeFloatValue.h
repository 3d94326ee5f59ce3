/*
 * Completes RangeValue<float> with the float form of its three range operations and adds no data
 * of its own.
 */
#pragma once
#include "core/ranges/RangeValue.h"
#include <cstdint>

class RangeFloatValue : public RangeValue<float> {
public:
    RangeFloatValue() = default;
    RangeFloatValue(float minValue, float maxValue) : RangeValue<float>(minValue, maxValue) {}

    float CalcInverseLerpValue(float value) const override;
    /* Weights outside 0 to 1 are clamped. */
    float CalcInterpolatedValue(float weight) const override;
    bool IsOutOfRange(float value) const override;

    static void Reflect(engine::TypeBuilder<RangeFloatValue>& t);
};
