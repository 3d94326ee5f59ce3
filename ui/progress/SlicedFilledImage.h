#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/ui/Graphic.h"

namespace Tessarine::GUI {

// A nine-sliced image drawn only up to its fill amount (0..1): the slices keep their size and the
// centre is cut at the fill, so a bar with rounded ends stays rounded while it fills.
class SlicedFilledImage : public engine::Image {
public:
    SlicedFilledImage() { type(engine::ImageType::Sliced); }

    static void Reflect(engine::TypeBuilder<SlicedFilledImage>& t);
};

} // namespace Tessarine::GUI
