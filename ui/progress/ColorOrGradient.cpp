/*
 * Registers the mode and the plain colour for reflection under their member names.
 */
#include "ui/progress/ColorOrGradient.h"

#include "engine/assets/TypeBuilder.h"

namespace Tessarine::GUI {

void ColorOrGradient::Reflect(engine::TypeBuilder<ColorOrGradient>& t) {
    t.Field("m_Mode", &ColorOrGradient::m_Mode);
    t.Field("m_Color", &ColorOrGradient::m_Color);
}

} // namespace Tessarine::GUI
