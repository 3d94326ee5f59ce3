/*
 * Unpacks a pair into its two ends and forwards them to RangeMath, where the element type picks
 * the float, int or vector overload. No state is kept.
 */
#include "core/ranges/RangeExtensions.h"

#include "core/ranges/RangeMath.h"

using engine::Vector3;

// The result is clamped: in a range of 10 to 20, 15 gives 0.5 and 25 gives 1. Equal ends give 0.
float RangeExtensions::CalcInverseLerpValue(const Range<float>& range, float value) {
    return RangeMath::InverseLerp(range.m_MinValue, range.m_MaxValue, value);
}
float RangeExtensions::CalcInterpolatedValue(const Range<float>& range, float weight) {
    return RangeMath::Interpolate(range.m_MinValue, range.m_MaxValue, weight);
}
// Both ends count as inside.
bool RangeExtensions::IsOutOfRange(const Range<float>& range, float value) {
    return RangeMath::IsOutOfRange(range.m_MinValue, range.m_MaxValue, value);
}

float RangeExtensions::CalcInverseLerpValue(const Range<std::int32_t>& range, std::int32_t value) {
    return RangeMath::InverseLerp(range.m_MinValue, range.m_MaxValue, value);
}
// Computed in float, then rounded: 0 to 10 at weight 0.26 is 2.6, so 3.
std::int32_t RangeExtensions::CalcInterpolatedValue(const Range<std::int32_t>& range, float weight) {
    return RangeMath::Interpolate(range.m_MinValue, range.m_MaxValue, weight);
}
bool RangeExtensions::IsOutOfRange(const Range<std::int32_t>& range, std::int32_t value) {
    return RangeMath::IsOutOfRange(range.m_MinValue, range.m_MaxValue, value);
}

// A point off the segment or beyond its maximum gives 0, where the float form would clamp to 1.
float RangeExtensions::CalcInverseLerpValue(const Range<Vector3>& range, const Vector3& value) {
    return RangeMath::InverseLerp(range.m_MinValue, range.m_MaxValue, value);
}
Vector3 RangeExtensions::CalcInterpolatedValue(const Range<Vector3>& range, float weight) {
    return RangeMath::Interpolate(range.m_MinValue, range.m_MaxValue, weight);
}
bool RangeExtensions::IsOutOfRange(const Range<Vector3>& range, const Vector3& value) {
    return RangeMath::IsOutOfRange(range.m_MinValue, range.m_MaxValue, value);
}
