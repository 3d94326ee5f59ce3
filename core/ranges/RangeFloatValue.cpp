/*
 * Applies the shared RangeMath operations to the runtime ends inherited from RangeValue<float>, so
 * results follow those ends as they stand at the call.
 */
#include "core/ranges/RangeFloatValue.h"

#include "core/ranges/RangeMath.h"
#include "engine/assets/TypeBuilder.h"

float RangeFloatValue::CalcInverseLerpValue(float value) const {
    return RangeMath::InverseLerp(m_RuntimeMinValue, m_RuntimeMaxValue, value);
}

float RangeFloatValue::CalcInterpolatedValue(float weight) const {
    return RangeMath::Interpolate(m_RuntimeMinValue, m_RuntimeMaxValue, weight);
}

// A value equal to either end is inside.
bool RangeFloatValue::IsOutOfRange(float value) const {
    return RangeMath::IsOutOfRange(m_RuntimeMinValue, m_RuntimeMaxValue, value);
}

void RangeFloatValue::Reflect(engine::TypeBuilder<RangeFloatValue>& t) {
    t.Base<RangeValue<float>>();
}
