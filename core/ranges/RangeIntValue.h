/*
 * Completes RangeValue<std::int32_t> with the int form of its three range operations and adds no
 * data of its own.
 */
#pragma once
#include "core/ranges/RangeValue.h"
#include <cstdint>

class RangeIntValue : public RangeValue<std::int32_t> {
public:
    RangeIntValue() = default;
    RangeIntValue(std::int32_t minValue, std::int32_t maxValue)
        : RangeValue<std::int32_t>(minValue, maxValue) {}

    /* Progress stays a float from 0 to 1. */
    float CalcInverseLerpValue(std::int32_t value) const override;
    std::int32_t CalcInterpolatedValue(float weight) const override;
    bool IsOutOfRange(std::int32_t value) const override;

    static void Reflect(engine::TypeBuilder<RangeIntValue>& t);
};
