/*
 * Applies the shared RangeMath operations to the runtime int ends inherited from the base.
 */
#include "core/ranges/RangeIntValue.h"

#include "core/ranges/RangeMath.h"
#include "engine/assets/TypeBuilder.h"

// Divides in float: 1 in a range of 0 to 4 gives 0.25.
float RangeIntValue::CalcInverseLerpValue(std::int32_t value) const {
    return RangeMath::InverseLerp(m_RuntimeMinValue, m_RuntimeMaxValue, value);
}

// Rounded: 1 to 4 at weight 0.4 is 2.2, so 2.
std::int32_t RangeIntValue::CalcInterpolatedValue(float weight) const {
    return RangeMath::Interpolate(m_RuntimeMinValue, m_RuntimeMaxValue, weight);
}

bool RangeIntValue::IsOutOfRange(std::int32_t value) const {
    return RangeMath::IsOutOfRange(m_RuntimeMinValue, m_RuntimeMaxValue, value);
}

void RangeIntValue::Reflect(engine::TypeBuilder<RangeIntValue>& t) {
    t.Base<RangeValue<std::int32_t>>();
}
