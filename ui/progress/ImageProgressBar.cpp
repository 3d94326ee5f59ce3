/*
 * Draws a progress value as the fill and colour of an image. A change event reaches
 * OnValueChanged, which works out start, target and duration and calls SetValue; that runs an
 * animation whose steps go through SetValueImmediately to Show. Show alone writes the fill, the
 * colour and the flash, so direct and animated updates look the same. A progress must be bound
 * first, since the fill is computed from its range.
 */
#include "ui/progress/ImageProgressBar.h"

#include "core/helpers/ImageExtensions.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweenShortcuts.h"

namespace Tessarine::GUI {

void ImageProgressBar::Reflect(engine::TypeBuilder<ImageProgressBar>& t) {
    t.Base<ProgressBar>();
    t.Field("m_Color", &ImageProgressBar::m_Color).Private();
    t.Field("m_FlashColorWhenFull", &ImageProgressBar::m_FlashColorWhenFull).Private();
    t.Field("m_FlashColor", &ImageProgressBar::m_FlashColor).Private();
    t.Field("m_ProgressImage", &ImageProgressBar::m_ProgressImage).Private();
}

// The direction lives in the image's fill origin, where 1 means inverse; the bar keeps no copy of
// it.
bool ImageProgressBar::isInverse() const {
    return m_ProgressImage && m_ProgressImage->fillOrigin() == 1;
}

void ImageProgressBar::isInverse(bool value) {
    if (m_ProgressImage) {
        m_ProgressImage->fillOrigin(value ? 1 : 0);
    }
}

engine::FillMethod ImageProgressBar::fillMethod() const {
    return m_ProgressImage ? m_ProgressImage->fillMethod() : engine::FillMethod::Horizontal;
}

void ImageProgressBar::fillMethod(engine::FillMethod method) {
    if (m_ProgressImage) {
        m_ProgressImage->fillMethod(method);
    }
}

bool ImageProgressBar::horizontal() const {
    return fillMethod() == engine::FillMethod::Horizontal;
}

float ImageProgressBar::GetFillAmount() const {
    const engine::Image* image = m_ProgressImage.get();
    if (image == nullptr) {
        return 0.0f;
    }
    // Sliced images are read through the helper that matches the one SetFillAmount writes with;
    // OnValueChanged relies on reading back the fill that was shown.
    if (image->type() == engine::ImageType::Sliced) {
        return ImageExtensions::GetSlicedFillAmount(*image, horizontal());
    }
    return image->fillAmount();
}

void ImageProgressBar::SetFillAmount(float fillAmount) {
    engine::Image* image = m_ProgressImage.get();
    if (image == nullptr) {
        return;
    }
    if (image->type() == engine::ImageType::Sliced) {
        ImageExtensions::SetSlicedFillAmount(*image, fillAmount, horizontal(), isInverse());
    } else {
        image->fillAmount(fillAmount);
    }
}

// Serves both value types; the callers pick the progress of the matching type, which is null when
// the bar was bound to the other one.
template <class T> void ImageProgressBar::Show(const RangeProgress<T>* progress, T value) {
    engine::Image* image = m_ProgressImage.get();
    if (image == nullptr || progress == nullptr) {
        engine::Log::Error(TypeName() + " on \"" + name() +
                           "\" needs its image and a bound progress to show a value");
        return;
    }
    const float fill = progress->CalcInverseLerpValue(value);
    SetFillAmount(fill);
    // The colour is read at the new fill, so a gradient follows the bar while it animates.
    image->color(m_Color.Evaluate(fill));
    if (!m_FlashColorWhenFull) {
        return;
    }
    const void* key = engine::TargetOf(*image).key;
    if (value >= progress->maxValue()) {
        // The old flash has to go first: Show can run repeatedly at the maximum, and each call
        // would otherwise add another endless tween on the same image.
        engine::Tweens::Kill(key);
        engine::DOColor(*image, m_FlashColor, k_FlashDuration)->SetLoops(-1, engine::LoopType::Yoyo);
    } else if (engine::Tweens::IsTweening(key)) {
        engine::Tweens::Kill(key);
    }
}

void ImageProgressBar::SetValueImmediately(std::int32_t value) {
    Show(m_MinMaxIntProgress.get(), value);
}
void ImageProgressBar::SetValueImmediately(float value) {
    Show(m_MinMaxFloatProgress.get(), value);
}

void ImageProgressBar::SetValue(std::int32_t oldValue, std::int32_t value, float animationDuration) {
    // Also keeps a zero duration away from LerpFactor, which divides by it.
    if (animationDuration <= 0.0f) {
        SetValueImmediately(value);
        return;
    }
    // The end values are captured by copy because the steps run in later frames, after this call
    // has returned.
    StartLerp(animationDuration,
              [this, oldValue, value](float t) { SetValueImmediately(Step(oldValue, value, t)); });
}

void ImageProgressBar::SetValue(float oldValue, float value, float animationDuration) {
    if (animationDuration <= 0.0f) {
        SetValueImmediately(value);
        return;
    }
    StartLerp(animationDuration,
              [this, oldValue, value](float t) { SetValueImmediately(Step(oldValue, value, t)); });
}

// An inverted bar starts from the value its fill shows now, so it moves one way towards its target.
void ImageProgressBar::OnValueChanged(Tessarine::Events::ValueDataChanged<std::int32_t> data) {
    // Not null here: Init subscribes the handler only when a progress is bound, and StoreProgress
    // removes it before replacing that progress.
    const RangeProgress<std::int32_t>& progress = *m_MinMaxIntProgress;
    const std::int32_t from = progress.CalcInterpolatedValue(GetFillAmount());
    // With a maximum of 100 and a new value of 30, an inverted bar heads for 70.
    const std::int32_t to = m_Config.inverseValue ? progress.maxValue() - data.newValue() : data.newValue();
    SetValue(from, to, AnimationDuration(progress.inverseLerpValue()));
}

void ImageProgressBar::OnValueChanged(Tessarine::Events::ValueDataChanged<float> data) {
    const RangeProgress<float>& progress = *m_MinMaxFloatProgress;
    // Reading the fill instead of the event's old value lets a change that arrives during an
    // animation go on from where the bar stands.
    const float from = progress.CalcInterpolatedValue(GetFillAmount());
    const float to = m_Config.inverseValue ? progress.maxValue() - data.newValue() : data.newValue();
    // The duration follows the progress's own place in its range, not the mirrored target.
    SetValue(from, to, AnimationDuration(progress.inverseLerpValue()));
}

} // namespace Tessarine::GUI
