/*
 * Declares a progress bar that shows its value through the fill and colour of one image. The
 * public overloads cover int and float progress, and the private templates hold the logic both
 * share.
 */
#pragma once
#include "ui/progress/ColorOrGradient.h"
#include "ui/progress/ProgressBar.h"
#include "ui/progress/SlicedFilledImage.h"

namespace Tessarine::GUI {

// A bar drawn as the fill of a sliced-fill image, coloured by its fill.
class SlicedFilledProgressBar : public ProgressBar {
public:
    void SetValueImmediately(std::int32_t value) override;
    void SetValueImmediately(float value) override;
    void SetValue(std::int32_t oldValue, std::int32_t value, float animationDuration) override;
    void SetValue(float oldValue, float value, float animationDuration) override;

    void progressImage(engine::Ref<SlicedFilledImage> image) { m_ProgressImage = std::move(image); }
    void color(ColorOrGradient color) { m_Color = std::move(color); }

    static void Reflect(engine::TypeBuilder<SlicedFilledProgressBar>& t);

protected:
    void OnValueChanged(Tessarine::Events::ValueDataChanged<std::int32_t> data) override;
    void OnValueChanged(Tessarine::Events::ValueDataChanged<float> data) override;

private:
    // Logs an error and leaves the image as it is when the image or the progress is missing.
    template <class T> void Show(const RangeProgress<T>* progress, T value);
    template <class T> void Animate(T oldValue, T value, float animationDuration);
    // Without an image the fill reads as 0, so a change can still work out its start value.
    float fillAmount() const { return m_ProgressImage ? m_ProgressImage->fillAmount() : 0.0f; }

    ColorOrGradient m_Color;
    engine::Ref<SlicedFilledImage> m_ProgressImage;
};

} // namespace Tessarine::GUI
