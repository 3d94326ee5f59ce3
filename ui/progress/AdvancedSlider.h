#pragma once
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

// A slider over 0..1 that also writes "current/max" into a label.
class AdvancedSlider : public engine::Slider {
public:
    engine::Ref<engine::RichText> denormalizedValueRichText;
    engine::Ref<engine::Text> denormalizedValueText;

    void SetDenormalizedValue(float currentValue, float maxValue);
    // Tweens the shown value; the tween is not kept, so overlapping calls run side by side.
    void GraduallySetDenormalizedValue(float startValue, float targetValue, float maxValue, float duration,
                                       engine::Ease easeType);

    static void Reflect(engine::TypeBuilder<AdvancedSlider>& t);
};
