#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"

#include <vector>

// The graphics a MultiImageButton on the same object tints together.
class MultiImageTargetGraphics : public engine::Behaviour {
public:
    const std::vector<engine::Ref<engine::Graphic>>& GetTargetGraphics() const { return targetGraphics; }

    std::vector<engine::Ref<engine::Graphic>> targetGraphics;

    static void Reflect(engine::TypeBuilder<MultiImageTargetGraphics>& t);
};
