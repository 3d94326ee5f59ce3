/*
 * Hooks input into the frame loop, the boot sequence and the engine reset. The path set through
 * SetBootInputScript is kept until a boot step loads it and hands the script to InputFeed.
 */
#include "engine/input/InputSystem.h"

#include <memory>
#include <utility>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Startup.h"

namespace engine {

namespace {

std::optional<std::string>& BootInputScript() {
    static std::optional<std::string> file;
    return file;
}

} // namespace

void SetBootInputScript(std::optional<std::string> file) {
    BootInputScript() = std::move(file);
}

void EnsureInputSystem() {
    // The static's initializer runs once per process, so repeated calls don't install the hooks
    // again.
    static const bool installed = [] {
        FrameSystems::Add(
            FramePhase::Input, "Input",
            [] {
                // The order matters: script events must reach the raw state before BeginFrame
                // publishes it, and the event system then reads the published state.
                InputFeed::FeedFrame();
                Input::BeginFrame();
                if (EventSystem* es = EventSystem::current(); es != nullptr && es->isActiveAndEnabled())
                    es->Process();
            },
            -100);
        // The player's --input FILE: played from the first frame after boot.
        AddBootStep([] {
            if (const auto& file = BootInputScript())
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

} // namespace engine
