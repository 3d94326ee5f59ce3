/*
 * Turns progress values into the fill amount and colour of a sliced-fill image. A value change
 * yields a start, an end and a duration for SetValue, which shows the end at once or starts a lerp
 * whose steps go through SetValueImmediately. The int and float overloads share the Show and
 * Animate templates, and the fill on screen is itself the state from which the next change starts.
 */
#include "ui/progress/SlicedFilledProgressBar.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"

namespace Tessarine::GUI {

void SlicedFilledProgressBar::Reflect(engine::TypeBuilder<SlicedFilledProgressBar>& t) {
    t.Base<ProgressBar>();
    t.Field("m_Color", &SlicedFilledProgressBar::m_Color).Private();
    t.Field("m_ProgressImage", &SlicedFilledProgressBar::m_ProgressImage).Private();
}

template <class T> void SlicedFilledProgressBar::Show(const RangeProgress<T>* progress, T value) {
    SlicedFilledImage* image = m_ProgressImage.get();
    if (image == nullptr || progress == nullptr) {
        engine::Log::Error(TypeName() + " on \"" + name() +
                           "\" needs its image and a bound progress to show a value");
        return;
    }
    image->fillAmount(progress->CalcInverseLerpValue(value));
    // The colour is taken from the fill read back from the image, not from the computed ratio, so
    // it follows what the image actually stored.
    image->color(m_Color.Evaluate(image->fillAmount()));
}

void SlicedFilledProgressBar::SetValueImmediately(std::int32_t value) {
    Show(m_MinMaxIntProgress.get(), value);
}
void SlicedFilledProgressBar::SetValueImmediately(float value) {
    Show(m_MinMaxFloatProgress.get(), value);
}

template <class T> void SlicedFilledProgressBar::Animate(T oldValue, T value, float animationDuration) {
    // A zero or negative duration skips the lerp and shows the target within this call.
    if (animationDuration <= 0.0f) {
        SetValueImmediately(value);
        return;
    }
    StartLerp(animationDuration,
              [this, oldValue, value](float t) { SetValueImmediately(Step(oldValue, value, t)); });
}

void SlicedFilledProgressBar::SetValue(std::int32_t oldValue, std::int32_t value, float animationDuration) {
    Animate(oldValue, value, animationDuration);
}

void SlicedFilledProgressBar::SetValue(float oldValue, float value, float animationDuration) {
    Animate(oldValue, value, animationDuration);
}

// As the image bar: an inverted bar starts from the value its fill shows now.
void SlicedFilledProgressBar::OnValueChanged(Tessarine::Events::ValueDataChanged<std::int32_t> data) {
    const RangeProgress<std::int32_t>& progress = *m_MinMaxIntProgress;
    // The event's old value is not used: starting from the drawn fill lets a change that arrives
    // mid-animation go on without a jump.
    const std::int32_t from = progress.CalcInterpolatedValue(fillAmount());
    // With a maximum of 100, a new value of 30 targets 70 on an inverted bar and 30 on a plain
    // one.
    const std::int32_t to = m_Config.inverseValue ? progress.maxValue() - data.newValue() : data.newValue();
    SetValue(from, to, AnimationDuration(progress.inverseLerpValue()));
}

void SlicedFilledProgressBar::OnValueChanged(Tessarine::Events::ValueDataChanged<float> data) {
    const RangeProgress<float>& progress = *m_MinMaxFloatProgress;
    const float from = progress.CalcInterpolatedValue(fillAmount());
    const float to = m_Config.inverseValue ? progress.maxValue() - data.newValue() : data.newValue();
    SetValue(from, to, AnimationDuration(progress.inverseLerpValue()));
}

} // namespace Tessarine::GUI
