/*
 * Makes RangeValue concrete for Vector3, so it can be a plain member of an asset.
 */
#pragma once
#include "core/ranges/RangeValue.h"
#include "engine/math/Vector3.h"

class RangeVector3Value : public RangeValue<engine::Vector3> {
public:
    /* Leaves all four ends value-initialised until loading or the setters fill them. */
    RangeVector3Value() = default;
    RangeVector3Value(engine::Vector3 minValue, engine::Vector3 maxValue)
        : RangeValue<engine::Vector3>(minValue, maxValue) {}

    float CalcInverseLerpValue(engine::Vector3 value) const override;
    engine::Vector3 CalcInterpolatedValue(float weight) const override;
    bool IsOutOfRange(engine::Vector3 value) const override;

    static void Reflect(engine::TypeBuilder<RangeVector3Value>& t);
};
