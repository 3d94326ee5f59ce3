#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/widgets/MultiImageTargetGraphics.h"

#include <vector>

// A button whose colour tint reaches every graphic listed by the MultiImageTargetGraphics on its
// object. The state colours are used as they are (the block's multiplier is not applied); the other
// transition modes behave as the engine's button.
class MultiImageButton : public engine::Button {
public:
    // The cache of the listed graphics and of the component that lists them.
    std::vector<engine::Ref<engine::Graphic>> graphics;
    engine::Ref<MultiImageTargetGraphics> targetGraphics;

    static void Reflect(engine::TypeBuilder<MultiImageButton>& t);

protected:
    void DoStateTransition(engine::SelectionState state, bool instant) override;

private:
    bool GetGraphics();
    engine::Color StateColor(engine::SelectionState state) const;
};
