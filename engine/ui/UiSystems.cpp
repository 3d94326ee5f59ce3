#include "engine/ui/UiSystems.h"

#include <memory>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputFeed.h"

namespace engine {

void EnsureUiSystems() {
    static const bool installed = [] {
        FrameSystems::Add(FramePhase::Input, "Input", [] {
            InputFeed::FeedFrame();
            Input::BeginFrame();
            if (EventSystem* es = EventSystem::current(); es != nullptr && es->isActiveAndEnabled()) es->Process();
        }, -100);
        FrameSystems::Add(FramePhase::Render, "Canvas layout", [] { Canvas::ForceUpdateCanvases(); }, -100);
        OnEngineReset([] {
            Input::Reset();
            InputFeed::Clear();
            Screen::SetResolution(1080, 1920);
        });
        return true;
    }();
    (void)installed;
}

}  // namespace engine
