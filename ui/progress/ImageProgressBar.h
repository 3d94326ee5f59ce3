/*
 * Declares a progress bar whose visible state is kept in an image: fill, direction and fill method
 * are read from and written to it. The protected fill accessors are the point where a subclass can
 * change how a fill is drawn.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "ui/progress/ColorOrGradient.h"
#include "ui/progress/ProgressBar.h"

namespace Tessarine::GUI {

// A bar drawn as the fill of an image, coloured by its fill, optionally pulsing a flash colour while full.
class ImageProgressBar : public ProgressBar {
public:
    // Seconds for one direction of the pulse, so a full cycle to the flash colour and back takes 1
    // second.
    static constexpr float k_FlashDuration = 0.5f;

    void SetValueImmediately(std::int32_t value) override;
    void SetValueImmediately(float value) override;
    void SetValue(std::int32_t oldValue, std::int32_t value, float animationDuration) override;
    void SetValue(float oldValue, float value, float animationDuration) override;

    bool isInverse() const;
    // Dropped without an image, so the image has to be set before this.
    void isInverse(bool value);
    engine::FillMethod fillMethod() const;
    void fillMethod(engine::FillMethod method);

    void progressImage(engine::Ref<engine::Image> image) { m_ProgressImage = std::move(image); }
    void color(ColorOrGradient color) { m_Color = std::move(color); }
    // Takes effect when a value is next shown; leaving out the colour resets it to white.
    void flashColorWhenFull(bool value, engine::Color flashColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f)) {
        m_FlashColorWhenFull = value;
        m_FlashColor = flashColor;
    }

    static void Reflect(engine::TypeBuilder<ImageProgressBar>& t);

protected:
    void OnValueChanged(Tessarine::Events::ValueDataChanged<std::int32_t> data) override;
    void OnValueChanged(Tessarine::Events::ValueDataChanged<float> data) override;
    // Override both together: the start of an animation is computed from what this returns, so it
    // must give back what SetFillAmount was given.
    virtual float GetFillAmount() const;
    virtual void SetFillAmount(float fillAmount);

private:
    template <class T> void Show(const RangeProgress<T>* progress, T value);
    bool horizontal() const;

    ColorOrGradient m_Color;
    bool m_FlashColorWhenFull = false;
    engine::Color m_FlashColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Ref<engine::Image> m_ProgressImage;
};

} // namespace Tessarine::GUI
