/*
 * Shows a value out of a maximum on a slider, as a label and as a 0..1 position. The gradual form
 * runs a tween that feeds each intermediate value back through SetDenormalizedValue, so label and
 * slider move together.
 */
#include "ui/progress/AdvancedSlider.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/NumberText.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>

void AdvancedSlider::Reflect(engine::TypeBuilder<AdvancedSlider>& t) {
    t.Base<engine::Slider>();
    t.Field("denormalizedValueRichText", &AdvancedSlider::denormalizedValueRichText);
    t.Field("denormalizedValueText", &AdvancedSlider::denormalizedValueText);
}

void AdvancedSlider::SetDenormalizedValue(float currentValue, float maxValue) {
    // The rich text label wins when both are set; with neither, the slider still moves.
    engine::TextBase* label = denormalizedValueRichText.get();
    if (label == nullptr) {
        label = denormalizedValueText.get();
    }
    if (label != nullptr) {
        // nearbyint rounds halves to even under the default rounding mode.
        const auto shown = static_cast<std::int64_t>(std::nearbyint(currentValue));
        label->text(engine::ToText(shown) + "/" + engine::ToText(maxValue));
    }
    // Uses the unrounded value: 2.5 of 10 puts the slider at 0.25 although the label shows 2.
    // maxValue must not be 0.
    value(currentValue / maxValue);
}

void AdvancedSlider::GraduallySetDenormalizedValue(float startValue, float targetValue, float maxValue,
                                                   float duration, engine::Ease easeType) {
    // Shared by the tween's getter and setter, which run after this function has returned.
    auto current = std::make_shared<float>(startValue);
    engine::Ref<AdvancedSlider> self(this);
    engine::Tweens::To([current] { return *current; },
                       [current, self, maxValue](float x) {
                           *current = x;
                           // Once the slider is destroyed the reference yields null and the
                           // remaining steps just update the number.
                           if (AdvancedSlider* slider = self.get()) {
                               slider->SetDenormalizedValue(x, maxValue);
                           }
                       },
                       targetValue, duration)
        ->SetEase(easeType);
}
