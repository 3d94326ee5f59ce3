/*
 * Keeps an integer range's ends in step with two stored variables: a read copies the stored end
 * into m_RangeValue, and a write sets both.
 */
#include "core/ranges/RangePPrefIntVariable.h"

#include "engine/assets/TypeBuilder.h"

std::int32_t RangePPrefIntVariable::minValue() {
    // If the store holds 5 while m_RangeValue still has 0, this read moves the working copy to 5
    // and returns 5.
    m_RangeValue.minValue(m_PPrefMinVariable->value());
    return m_RangeValue.minValue();
}

void RangePPrefIntVariable::minValue(std::int32_t v) {
    m_RangeValue.minValue(v);
    m_PPrefMinVariable->value(v);
}

std::int32_t RangePPrefIntVariable::maxValue() {
    m_RangeValue.maxValue(m_PPrefMaxVariable->value());
    return m_RangeValue.maxValue();
}

void RangePPrefIntVariable::maxValue(std::int32_t v) {
    m_RangeValue.maxValue(v);
    m_PPrefMaxVariable->value(v);
}

void RangePPrefIntVariable::Reflect(engine::TypeBuilder<RangePPrefIntVariable>& t) {
    t.Base<RangeIntVariable>();
    t.Field("m_PPrefMinVariable", &RangePPrefIntVariable::m_PPrefMinVariable).Protected();
    t.Field("m_PPrefMaxVariable", &RangePPrefIntVariable::m_PPrefMaxVariable).Protected();
}
