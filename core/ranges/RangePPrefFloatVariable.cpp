/*
 * Keeps a float range's ends in step with two stored variables: a read copies the stored end into
 * m_RangeValue, and a write sets both.
 */
#include "core/ranges/RangePPrefFloatVariable.h"

#include "engine/assets/TypeBuilder.h"

float RangePPrefFloatVariable::minValue() {
    m_RangeValue.minValue(m_PPrefMinVariable->value());
    return m_RangeValue.minValue();
}

void RangePPrefFloatVariable::minValue(float v) {
    // The working copy goes first, so whatever the store write triggers already finds the new end
    // in m_RangeValue.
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

void RangePPrefFloatVariable::Reflect(engine::TypeBuilder<RangePPrefFloatVariable>& t) {
    t.Base<RangeFloatVariable>();
    t.Field("m_PPrefMinVariable", &RangePPrefFloatVariable::m_PPrefMinVariable).Protected();
    t.Field("m_PPrefMaxVariable", &RangePPrefFloatVariable::m_PPrefMaxVariable).Protected();
}
