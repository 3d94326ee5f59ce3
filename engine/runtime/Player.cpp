/*
 * Turns the command line into options and carries one run from boot through its frames to the quit
 * sequence. RunPlayer parses the arguments and hands the options to a Player, whose Run boots,
 * steps frames until ShouldStop says so, and shuts down. Boot applies the log level, data folder
 * and seed before BootEngine runs the boot steps, hooks and first scene. A file-level pointer
 * makes the living player's options readable through ActiveOptions.
 */
#include "engine/runtime/Player.h"

#include "engine/object/ObjectStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/SceneRegistry.h"
#include "engine/runtime/Startup.h"
#include "engine/storage/Prefs.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

const PlayerOptions* g_Active = nullptr;

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto result = std::from_chars(begin, end, out);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12x". Empty text and numbers too large for T fail through ec.
    return result.ec == std::errc() && result.ptr == end;
}

bool ParseSeconds(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        // stod also accepts "inf" and "nan", which isfinite turns away, and the length check
        // rejects "1.5s". Text that is no number at all makes stod throw.
        return used == text.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<LogLevel> ParseLevel(const std::string& text) {
    if (text == "info") return LogLevel::Info;
    if (text == "warning") return LogLevel::Warning;
    if (text == "error") return LogLevel::Error;
    if (text == "exception") return LogLevel::Exception;
    return std::nullopt;
}

} // namespace

// Reads options from left to right: a repeated option overwrites the earlier value, and the first
// bad one ends the parse.
std::optional<PlayerOptions> ParsePlayerOptions(const std::vector<std::string>& args, std::string& error) {
    PlayerOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value it takes, so the loop's own step then reaches the next option.
        // arg stays bound to the option itself, so messages can still name it.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            int frames = 0;
            if (!value(text)) return std::nullopt;
            // Zero is accepted: the run then boots and quits without a frame.
            if (!ParseNumber(text, frames) || frames < 0) {
                error = "--frames needs a whole number of frames, not \"" + text + "\"";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!value(text)) return std::nullopt;
            if (!ParseSeconds(text, seconds) || seconds < 0) {
                error = "--seconds needs a number of seconds, not \"" + text + "\"";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else if (arg == "--frame-delta") {
            double delta = 0;
            if (!value(text)) return std::nullopt;
            // Zero is refused because ShouldStop multiplies by the delta; a --seconds limit above
            // zero would never be reached.
            if (!ParseSeconds(text, delta) || delta <= 0) {
                error = "--frame-delta needs a positive number of seconds, not \"" + text + "\"";
                return std::nullopt;
            }
            options.frameDelta = delta;
        } else if (arg == "--seed") {
            std::uint32_t seed = 0;
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not \"" + text + "\"";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--data-dir") {
            if (!value(text)) return std::nullopt;
            options.dataDir = text;
        } else if (arg == "--log-level") {
            if (!value(text)) return std::nullopt;
            const auto level = ParseLevel(text);
            if (!level) {
                error = "--log-level is one of info, warning, error, exception; not \"" + text + "\"";
                return std::nullopt;
            }
            options.logLevel = *level;
        } else if (arg == "--input") {
            if (!value(text)) return std::nullopt;
            options.inputFile = text;
        } else {
            error = "Unknown option \"" + arg + "\"";
            return std::nullopt;
        }
    }
    return options;
}

Player::Player(PlayerOptions options) : m_Options(std::move(options)) { g_Active = &m_Options; }

Player::~Player() {
    // Clears the pointer only if it still refers to this player's options, so an older player that
    // ends does not unset a newer one's.
    if (g_Active == &m_Options) {
        g_Active = nullptr;
    }
}

const PlayerOptions& Player::ActiveOptions() {
    static const PlayerOptions kDefaults;
    return g_Active != nullptr ? *g_Active : kDefaults;
}

void Player::Boot() {
    if (m_Booted) {
        return;
    }
    // Set before the work starts, so a second call does nothing even if the first one threw
    // partway.
    m_Booted = true;
    Log::SetConsoleLevel(m_Options.logLevel);
    if (m_Options.dataDir) {
        // A relative folder is resolved against the working directory here, so a later change of
        // directory does not move the data.
        detail::ApplicationControl::SetDataPath(std::filesystem::absolute(*m_Options.dataDir));
    }
    std::error_code ec;
    // The error_code overload reports failure instead of throwing; the failure is logged and the
    // boot goes on.
    std::filesystem::create_directories(Application::persistentDataPath(), ec);
    if (ec) {
        Log::Error("Cannot create the data folder \"" + Application::persistentDataPath() + "\": " + ec.message());
    }
    Prefs::SetDataFolder(Application::persistentDataPath());
    detail::SeedRandom(m_Options.seed);
    detail::BootEngine();
}

void Player::StepFrame() {
    detail::FrameLoop::RunFrame(m_Options.frameDelta);
    ++m_FramesRun;
}

bool Player::ShouldStop() const {
    if (Application::isQuitting()) {
        return true;
    }
    // An unset limit is skipped; with neither limit set, only a quit request ends the run.
    if (m_Options.frames && m_FramesRun >= *m_Options.frames) {
        return true;
    }
    // Time is counted as frames run times the frame length, not read from a clock. With a delta of
    // 0.5 and a limit of 2, the run stops after 4 frames. The 1e-9 lets a product that rounds to
    // just under the limit count as reaching it.
    return m_Options.seconds && m_FramesRun * m_Options.frameDelta + 1e-9 >= *m_Options.seconds;
}

void Player::Shutdown() {
    if (m_ShutDown) {
        return;
    }
    // Set first, so a Shutdown call made from within the quit sequence returns at once.
    m_ShutDown = true;
    detail::ApplicationControl::RunQuitSequence();
}

int Player::Run() {
    Boot();
    // Tested before each frame, so a quit requested during boot leads straight to Shutdown.
    while (!ShouldStop()) {
        StepFrame();
    }
    Shutdown();
    return 0;
}

int RunPlayer(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    std::string error;
    std::optional<PlayerOptions> options = ParsePlayerOptions(args, error);
    if (!options) {
        Log::Error(error);
        Log::Error("Usage: zr [--headless] [--frames N] [--seconds S] [--frame-delta S] [--seed N] "
                   "[--data-dir DIR] [--log-level info|warning|error|exception] [--input FILE]");
        return 2;
    }
    Player player(std::move(*options));
    return player.Run();
}

namespace detail {

void BootEngine() {
    RunBootSteps();
    RunStartupHooks(StartupPhase::BeforeSplash);
    SceneRegistry::AdoptBootObjectsOnNextLoad();
    RunStartupHooks(StartupPhase::BeforeSceneLoad);
    // An empty name at index 0 skips the load; the AfterSceneLoad hooks run either way.
    if (!SceneManager::SceneNameAt(0).empty()) {
        SceneManager::LoadScene(0);
        // Applies the load here rather than leaving it pending, so the AfterSceneLoad hooks come
        // after it without waiting for a frame.
        SceneRegistry::ApplyPendingChanges();
        ObjectStore::FlushGraveyard();
    }
    RunStartupHooks(StartupPhase::AfterSceneLoad);
}

} // namespace detail

} // namespace engine
