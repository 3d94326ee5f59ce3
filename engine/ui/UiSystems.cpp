#include "engine/ui/UiSystems.h"

#include "engine/input/InputSystem.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/ui/Canvas.h"

namespace engine {

void EnsureUiSystems() {
    EnsureInputSystem();
    static const bool installed = [] {
        FrameSystems::Add(
            FramePhase::Render, "Canvas layout", [] { Canvas::ForceUpdateCanvases(); }, -100);
        return true;
    }();
    (void)installed;
}

} // namespace engine
