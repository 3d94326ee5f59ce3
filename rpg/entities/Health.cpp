#include "rpg/entities/Health.h"

#include <algorithm>

namespace Corvane::RPG {

Health::Health() : RangeProgress<float>(RangeValueRef<float>(std::make_shared<RangeFloatValue>(0.0f, 0.0f)), 0.0f) {}

Health::Health(std::shared_ptr<RangeFloatValue> range, float value)
    : RangeProgress<float>(RangeValueRef<float>(range), value), m_Range(std::move(range)) {}

void Health::currentHealth(float v) { value(std::clamp(v, minValue(), maxValue())); }

float Health::maxHealth() const { return m_Range ? m_Range->maxValue() : 0.0f; }

void Health::maxHealth(float v) {
    if (!m_Range) {
        Initialize(std::make_shared<RangeFloatValue>(0.0f, v));
        return;
    }
    m_Range->maxValue(v);
    RecalculateInverseLerpValue(true);
}

void Health::Initialize(std::shared_ptr<RangeFloatValue> range) {
    m_Range = std::move(range);
    m_RangeValue = RangeValueRef<float>(m_Range);
    m_Value = m_Range->maxValue();
    m_InverseLerpValue = CalcInverseLerpValue(m_Value);
}

} // namespace Corvane::RPG
