/*
 * Supplies the Vector3 range's calculations by passing the runtime ends to RangeMath, so ends
 * changed through the setters count at once.
 */
#include "core/ranges/RangeVector3Value.h"

#include "core/ranges/RangeMath.h"
#include "engine/assets/TypeBuilder.h"

float RangeVector3Value::CalcInverseLerpValue(engine::Vector3 value) const {
    return RangeMath::InverseLerp(m_RuntimeMinValue, m_RuntimeMaxValue, value);
}

engine::Vector3 RangeVector3Value::CalcInterpolatedValue(float weight) const {
    return RangeMath::Interpolate(m_RuntimeMinValue, m_RuntimeMaxValue, weight);
}

bool RangeVector3Value::IsOutOfRange(engine::Vector3 value) const {
    return RangeMath::IsOutOfRange(m_RuntimeMinValue, m_RuntimeMaxValue, value);
}

// The ends are registered by the base's Reflect; this type has no field to add.
void RangeVector3Value::Reflect(engine::TypeBuilder<RangeVector3Value>& t) {
    t.Base<RangeValue<engine::Vector3>>();
}
