/*
 * Passes binding and value calls on to a list of child bars through ForEachBar. After Init each
 * child listens to the shared progress and animates by its own settings, while the group just
 * keeps the pointer. Later changes therefore reach the children directly and not through the
 * group.
 */
#include "ui/progress/CompoundProgressBar.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"

namespace Tessarine::GUI {

void CompoundProgressBar::Reflect(engine::TypeBuilder<CompoundProgressBar>& t) {
    t.Base<ProgressBar>();
    t.Field("m_ProgressBars", &CompoundProgressBar::m_ProgressBars).Private();
}

// A missing child is logged and skipped, so the bars after it are still served.
template <class F> void CompoundProgressBar::ForEachBar(F&& f) {
    for (const engine::Ref<ProgressBar>& bar : m_ProgressBars) {
        if (ProgressBar* child = bar.get()) {
            f(*child);
        } else {
            engine::Log::Error(TypeName() + " on \"" + name() + "\" has a missing child bar");
        }
    }
}

void CompoundProgressBar::Init(IntProgress minMaxIntProgress) {
    // Each child gets the same shared progress; a null one unbinds the children as well.
    ForEachBar([&](ProgressBar& bar) { bar.Init(minMaxIntProgress); });
    // Stored without subscribing, because the children have already done so in their own Init.
    StoreProgress(minMaxIntProgress);
    if (m_MinMaxIntProgress) {
        SetValueImmediately(m_MinMaxIntProgress->value());
    }
}

void CompoundProgressBar::Init(FloatProgress minMaxFloatProgress) {
    ForEachBar([&](ProgressBar& bar) { bar.Init(minMaxFloatProgress); });
    StoreProgress(minMaxFloatProgress);
    if (m_MinMaxFloatProgress) {
        SetValueImmediately(m_MinMaxFloatProgress->value());
    }
}

void CompoundProgressBar::SetValueImmediately(std::int32_t value) {
    ForEachBar([&](ProgressBar& bar) { bar.SetValueImmediately(value); });
}

void CompoundProgressBar::SetValueImmediately(float value) {
    ForEachBar([&](ProgressBar& bar) { bar.SetValueImmediately(value); });
}

void CompoundProgressBar::SetValue(std::int32_t oldValue, std::int32_t value, float animationDuration) {
    // With no time to animate the value is shown at once, so the children start no routine.
    if (animationDuration <= 0.0f) {
        SetValueImmediately(value);
        return;
    }
    ForEachBar([&](ProgressBar& bar) { bar.SetValue(oldValue, value, animationDuration); });
}

void CompoundProgressBar::SetValue(float oldValue, float value, float animationDuration) {
    if (animationDuration <= 0.0f) {
        SetValueImmediately(value);
        return;
    }
    ForEachBar([&](ProgressBar& bar) { bar.SetValue(oldValue, value, animationDuration); });
}

} // namespace Tessarine::GUI
