#include "core/ranges/RangePPrefFloatVariable.h"

float RangePPrefFloatVariable::minValue() {
    m_RangeValue.minValue(m_PPrefMinVariable->value());
    return m_RangeValue.minValue();
}

void RangePPrefFloatVariable::minValue(float v) {
    m_RangeValue.minValue(v);
    m_PPrefMinVariable->value(v);
}

float RangePPrefFloatVariable::maxValue() {
    m_RangeValue.maxValue(m_PPrefMaxVariable->value());
    return m_RangeValue.maxValue();
}

void RangePPrefFloatVariable::maxValue(float v) {
    m_RangeValue.maxValue(v);
    m_PPrefMaxVariable->value(v);
}
