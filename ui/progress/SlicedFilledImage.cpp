/*
 * Describes the sliced-fill image to the type builder, adding no fields.
 */
#include "ui/progress/SlicedFilledImage.h"

#include "engine/assets/TypeBuilder.h"

namespace Tessarine::GUI {

void SlicedFilledImage::Reflect(engine::TypeBuilder<SlicedFilledImage>& t) {
    t.Base<engine::Image>();
}

} // namespace Tessarine::GUI
