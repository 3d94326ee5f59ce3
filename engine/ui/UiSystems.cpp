/*
 * Hooks canvas updates into the render phase and turns hierarchy changes into layout rebuild
 * marks.
 */
#include "engine/ui/UiSystems.h"

#include "engine/input/InputSystem.h"
#include "engine/object/HierarchyHooks.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void EnsureUiSystems() {
    EnsureInputSystem();
    // The initialiser of a function-local static runs once, so repeated calls add neither a second
    // frame step nor another listener.
    static const bool installed = [] {
        FrameSystems::Add(
            FramePhase::Render, "Canvas layout", [] { Canvas::UpdateCanvases(); }, -100);
        // Children, order, active flags and components decide layouts: their changes mark them.
        detail::SetHierarchyListener([](Transform& changed) {
            // Objects with a plain transform take no part in layout and are skipped.
            if (auto* rect = detail::ComponentCast<RectTransform>(&changed))
                LayoutRebuilder::MarkLayoutForRebuild(*rect);
        });
        return true;
    }();
    (void)installed;
}

} // namespace engine
