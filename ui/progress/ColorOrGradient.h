/*
 * Holds a colour and a gradient side by side and lets the mode decide which of them Evaluate
 * reads. The constructor used sets the mode, and there is no setter to change it afterwards.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

#include <cstdint>

namespace Tessarine::GUI {

// A bar's colour: one plain colour, or a gradient read at the bar's fill (0..1).
class ColorOrGradient {
public:
    enum class Mode : std::int32_t { Color = 0, Gradient = 1 };

    ColorOrGradient() = default;
    explicit ColorOrGradient(engine::Color color) : m_Color(color) {}
    // Must set the mode itself, since the member default is Color; m_Color stays white and is not
    // read by Evaluate.
    explicit ColorOrGradient(engine::Gradient gradient)
        : m_Mode(Mode::Gradient), m_Gradient(std::move(gradient)) {}

    // In Color mode time has no effect, so callers can pass the fill without checking the mode.
    engine::Color Evaluate(float time) const {
        return m_Mode == Mode::Gradient ? m_Gradient.Evaluate(time) : m_Color;
    }

    Mode mode() const noexcept { return m_Mode; }
    const engine::Color& color() const noexcept { return m_Color; }
    const engine::Gradient& gradient() const noexcept { return m_Gradient; }

    static void Reflect(engine::TypeBuilder<ColorOrGradient>& t);

private:
    Mode m_Mode = Mode::Color;
    engine::Color m_Color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Gradient m_Gradient;
};

ZR_ENUM(ColorOrGradient::Mode, "Tessarine::GUI::ColorOrGradient::Mode", Color, Gradient)

} // namespace Tessarine::GUI
