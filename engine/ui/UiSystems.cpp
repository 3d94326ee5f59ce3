#include "engine/ui/UiSystems.h"

#include <memory>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputFeed.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/RenderSystems.h"
#include "engine/runtime/Player.h"
#include "engine/runtime/Startup.h"

namespace engine {

void EnsureUiSystems() {
    static const bool installed = [] {
        FrameSystems::Add(FramePhase::Input, "Input", [] {
            InputFeed::FeedFrame();
            Input::BeginFrame();
            if (EventSystem* es = EventSystem::current(); es != nullptr && es->isActiveAndEnabled()) es->Process();
        }, -100);
        FrameSystems::Add(FramePhase::Render, "Canvas layout", [] { Canvas::ForceUpdateCanvases(); }, -100);
        // The player's --input FILE: played from the first frame after boot.
        AddBootStep([] {
            if (const auto& file = Player::ActiveOptions().inputFile)
                InputFeed::Play(std::make_shared<InputScript>(InputScript::Load(*file)));
        });
        OnEngineReset([] {
            Input::Reset();
            InputFeed::Clear();
            Screen::SetResolution(1080, 1920);
        });
        return true;
    }();
    (void)installed;
}

void RegisterPresentationSystems() {
    static const bool hapticsReset = [] {
        OnEngineReset([] { Haptics::Reset(); });
        return true;
    }();
    (void)hapticsReset;
    EnsureTweenSystem();
    EnsureUiSystems();
    EnsureAnimatorSystem();
    EnsureRenderSystems();
    EnsureAudioSystem();
}

}  // namespace engine
