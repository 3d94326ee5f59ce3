#include "engine/BuildConfig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParentConstraint.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/Player.h"
#include "engine/player/WindowModule.h"
#include "engine/render/RenderSystems.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystems.h"
#include "game/GameTypes.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// The content folder: --assets, else assets/ in the working folder, else the game project's.
std::filesystem::path ContentFolder(const engine::PlayerOptions& options) {
    if (options.assetsDir) {
        return *options.assetsDir;
    }
    std::error_code noExecutable;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", noExecutable);
    std::error_code noWorkingFolder;
    const auto working = std::filesystem::current_path(noWorkingFolder);
    return engine::DefaultContentFolder(working, executable);
}

// Every presentation layer's frame work, installed at boot; components also install their own
// layer's on first use.
void InstallPresentationSystems() {
    engine::EnsureHapticsSystem();
    engine::EnsureTweenSystem();
    engine::EnsureInputSystem();
    engine::EnsureUiSystems();
    engine::EnsureAnimatorSystem();
    engine::EnsureConstraintSystem();
    engine::EnsureRenderSystems();
    engine::EnsureAudioSystem();
}

} // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<engine::PlayerOptions> options = engine::ReadCommandLine(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    std::printf("%s %s\n", engine::build::k_ProductName, engine::build::k_Version);
    RegisterGameTypes();
    InstallPresentationSystems();
    // Boot loads the content before any start-up hook.
    const std::filesystem::path content = ContentFolder(*options);
    engine::InstallContent(content);
    const bool headless = options->headless;
    engine::Player player(std::move(*options));
    // --window and --screenshot run on the window backend; everything else stays headless.
    return headless ? player.Run() : engine::RunPlayerWithWindowModule(player, content);
}
