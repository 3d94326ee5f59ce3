#include "engine/BuildConfig.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ContentLayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystems.h"
#include "engine/runtime/Player.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystems.h"
#include "game/GameTypes.h"

#include <cstdio>

namespace {

// Every presentation layer's frame work, installed at boot; components also install their own
// layer's on first use.
void InstallPresentationSystems() {
    engine::EnsureHapticsSystem();
    engine::EnsureTweenSystem();
    engine::EnsureInputSystem();
    engine::EnsureUiSystems();
    engine::EnsureAnimatorSystem();
    engine::EnsureRenderSystems();
    engine::EnsureAudioSystem();
}

} // namespace

int main(int argc, char** argv) {
    std::printf("%s %s\n", engine::build::kProductName, engine::build::kVersion);
    RegisterGameTypes();
    InstallPresentationSystems();
    // Boot loads the content under assets/ (relative to the working folder) before any start-up hook.
    engine::InstallContent("assets");
    return engine::RunPlayer(argc, argv);
}
