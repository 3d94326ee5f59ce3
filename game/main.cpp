#include "engine/BuildConfig.h"
#include "engine/assets/TemplateMemory.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/Player.h"
#include "engine/player/WindowModule.h"
#include "game/AutoPlay.h"
#include "game/GameTypes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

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

} // namespace

int main(int argc, char** argv) {
    // The game's own options come out first; the rest is the engine's command line.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string autoplayError;
    std::optional<AutoPlay::Options> autoplay = AutoPlay::TakeOptions(args, autoplayError);
    if (!autoplayError.empty()) {
        std::fprintf(stderr, "zr: %s\n", autoplayError.c_str());
        return 2;
    }
    std::vector<char*> engineArgv = {argv[0]};
    for (std::string& arg : args)
        engineArgv.push_back(arg.data());
    int exitCode = 0;
    std::optional<engine::PlayerOptions> options =
        engine::ReadCommandLine(static_cast<int>(engineArgv.size()), engineArgv.data(), exitCode);
    if (!options) {
        const bool help = std::find(args.begin(), args.end(), "--help") != args.end() ||
                          std::find(args.begin(), args.end(), "-h") != args.end();
        if (help && exitCode == 0) {
            std::fputs(
                "  --autoplay          play the chapters headless as a player would (needs --seed N);\n"
                "                      one line per attempt, exit code 0 when every level was won\n"
                "  --chapters K        with --autoplay: how many chapters to play (default 1)\n"
                "  --menu-actions      with --autoplay: also pick a chapter, flip the settings, pause, "
                "resume\n"
                "                      and leave a level once\n"
                "  --no-steering       with --autoplay: start each run but never steer it\n"
                "  --screenshot-at PHASE=FILE\n"
                "                      with --autoplay: write a PNG of the first moment of PHASE (runner:\n"
                "                      a run with its stack, shop: the dealt perk cards, fight: a hurt\n"
                "                      enemy's health bar, win: the win screen); repeatable; with --window\n"
                "                      the viewer watches the auto-play in real time\n",
                stdout);
        }
        return exitCode;
    }
    std::printf("%s %s\n", engine::build::k_ProductName, engine::build::k_Version);
    // The save keys take longer to derive than the types take to register: they start first.
    engine::Player::StartEarly(*options);
    RegisterGameTypes();
    InstallPresentationSystems();
    // Boot loads the content before any start-up hook.
    const std::filesystem::path content = ContentFolder(*options);
    engine::InstallContent(content);
    if (autoplay) {
        if (!options->seed) {
            std::fprintf(stderr, "zr: --autoplay needs --seed N\n");
            return 2;
        }
        autoplay->seed = *options->seed;
        if (options->screenshot) {
            std::fprintf(stderr, "zr: --autoplay takes its pictures with --screenshot-at PHASE=FILE\n");
            return 2;
        }
        // A window to watch in (--window) or to draw the pictures in (hidden); the auto-play alone
        // feeds the input, the window only its close.
        std::unique_ptr<engine::PlayerBackend> backend;
        if (options->window || !autoplay->pictures.empty()) {
            options->windowInput = false;
            std::string error;
            backend = engine::OpenWindowBackendModule(*options, content, error);
            if (!backend) {
                std::fprintf(stderr, "zr: no window: %s\n", error.c_str());
                return 1;
            }
        }
        return AutoPlay::Run(*autoplay, std::move(*options), backend.get());
    }
    const bool headless = options->headless;
    // The process ends after the player's quit: the content's memory goes with it.
    engine::KeepTemplateMemoryAtUnload(true);
    engine::Player player(std::move(*options));
    // --window and --screenshot run on the window backend; everything else stays headless.
    return headless ? player.Run() : engine::RunPlayerWithWindowModule(player, content);
}
