#include "rpg/entities/Health.h"

#include "engine/assets/TypeBuilder.h"

#include <algorithm>

namespace Corvane::RPG {

Health::Health()
    : RangeProgress<float>(RangeValueRef<float>(std::make_shared<RangeFloatValue>(0.0f, 0.0f)), 0.0f) {}

Health::Health(std::shared_ptr<RangeFloatValue> range, float value)
    : RangeProgress<float>(RangeValueRef<float>(range), value), m_Range(std::move(range)) {}

Health::~Health() {
    // The bar sits outside the entity and may outlive it: it must not keep a pointer to this health.
    Tessarine::GUI::AbstractProgressBar* bar = m_HealthBar.get();
    if (bar != nullptr && bar->minMaxFloatProgress().get() == this) {
        bar->Init(Tessarine::GUI::AbstractProgressBar::FloatProgress{});
    }
}

void Health::currentHealth(float v) {
    value(std::clamp(v, minValue(), maxValue()));
}

float Health::maxHealth() const {
    return m_Range ? m_Range->maxValue() : 0.0f;
}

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
    if (Tessarine::GUI::AbstractProgressBar* bar = m_HealthBar.get()) {
        // The entity owns its health; the bar only watches it.
        bar->Init(Tessarine::GUI::AbstractProgressBar::FloatProgress(std::shared_ptr<void>(), this));
    }
}

void Health::Reflect(engine::TypeBuilder<Health>& t) {
    t.Field("m_HealthBar", &Health::m_HealthBar).Private();
}

} // namespace Corvane::RPG
