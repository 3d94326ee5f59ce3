#pragma once
#include "ui/progress/ProgressBar.h"

#include <vector>

namespace Tessarine::GUI {

// A group of bars driven as one: binding and showing go to every child in list order; the children
// follow the progress themselves, the group does not.
class CompoundProgressBar : public ProgressBar {
public:
    void Init(IntProgress minMaxIntProgress) override;
    void Init(FloatProgress minMaxFloatProgress) override;
    void SetValueImmediately(std::int32_t value) override;
    void SetValueImmediately(float value) override;
    void SetValue(std::int32_t oldValue, std::int32_t value, float animationDuration) override;
    void SetValue(float oldValue, float value, float animationDuration) override;

    void progressBars(std::vector<engine::Ref<ProgressBar>> bars) { m_ProgressBars = std::move(bars); }

    static void Reflect(engine::TypeBuilder<CompoundProgressBar>& t);

protected:
    void OnValueChanged(Tessarine::Events::ValueDataChanged<std::int32_t>) override {}
    void OnValueChanged(Tessarine::Events::ValueDataChanged<float>) override {}

private:
    template <class F> void ForEachBar(F&& f);

    std::vector<engine::Ref<ProgressBar>> m_ProgressBars;
};

} // namespace Tessarine::GUI
