/*
 * Turns a command line into checked options, boots the engine with them, runs frames until a
 * limit, a quit request or a signal, and ends with an exit code. RunPlayer hands the options from
 * ReadCommandLine to a Player, whose Run goes through Boot, StepFrame until ShouldStop, then
 * Shutdown. Errors in the command line travel back as text in an `error` parameter; failures from
 * boot on go to the log. The data folder is taken before the engine boots and given up only after
 * the quit sequence has run.
 */
#include "engine/player/Player.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Error.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/net/WebAddress.h"
#include "engine/object/ObjectStore.h"
#include "engine/player/Application.h"
#include "engine/player/FrameLoop.h"
#include "engine/player/SceneFiles.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/QuitSignals.h"
#include "engine/runtime/SceneRegistry.h"
#include "engine/runtime/Startup.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

// Points into the Player constructed last, not owned; null once that Player is gone.
const PlayerOptions* g_Active = nullptr;

constexpr std::int64_t k_MaxFrames = std::numeric_limits<int>::max();

// TooLarge is kept apart from Invalid so that --frames can say that a number is out of range
// instead of not a number.
enum class NumberRead { Ok, Invalid, TooLarge };

// Accepts only text that is a number from its first to its last character. from_chars skips no
// spaces and stops at the first character it cannot use, so "12a" ends short and is Invalid,
// though `out` then already holds 12: read `out` only on Ok. A number out of range is still
// consumed to its end, so it passes the pointer test and gives TooLarge.
template <class T> NumberRead ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto result = std::from_chars(begin, end, out);
    if (result.ptr != end || text.empty()) return NumberRead::Invalid;
    if (result.ec == std::errc::result_out_of_range) return NumberRead::TooLarge;
    return result.ec == std::errc() ? NumberRead::Ok : NumberRead::Invalid;
}

// stod throws when there is no number or it is out of range, and reports how much it read: "1.5s"
// reads 3 of 4 characters and fails. It also takes "inf" and "nan", which isfinite turns away.
// `out` may be changed even when the result is false.
bool ParseSeconds(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<LogLevel> ParseLevel(const std::string& text) {
    if (text == "info") return LogLevel::Info;
    if (text == "warning") return LogLevel::Warning;
    if (text == "error") return LogLevel::Error;
    if (text == "assert") return LogLevel::Assert;
    if (text == "exception") return LogLevel::Exception;
    return std::nullopt;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// "WxH" with both sides between 16 and 8192 pixels.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first x, so "540x960x2" leaves "960x2" for the height, which ParseNumber
    // refuses.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0;
    int h = 0;
    if (ParseNumber(text.substr(0, x), w) != NumberRead::Ok ||
        ParseNumber(text.substr(x + 1), h) != NumberRead::Ok) {
        return false;
    }
    constexpr int k_MinSide = 16;
    constexpr int k_MaxSide = 8192;
    if (w < k_MinSide || h < k_MinSide || w > k_MaxSide || h > k_MaxSide) return false;
    // Written only after both sides have passed, so a bad size leaves the caller's values as they
    // were.
    width = w;
    height = h;
    return true;
}

// The frame counter of the engine is an int: a run may not count past it.
bool CheckRunLength(const PlayerOptions& options, std::string& error) {
    // With --frames the count already fits an int, and ShouldStop ends the run there at the
    // latest.
    if (!options.seconds || options.frames) return true;
    // A started frame counts as a whole one: 1 s at 0.3 s a frame is 3.33, so 4 frames. The small
    // subtraction keeps a quotient that rounding left just above a whole number from counting one
    // frame more; ShouldStop makes the matching allowance.
    const double frames = std::ceil(*options.seconds / options.frameDelta - 1e-9);
    // Compared as doubles, because the quotient can be far larger than an integer type holds.
    if (frames <= static_cast<double>(k_MaxFrames)) return true;
    char text[160];
    std::snprintf(text, sizeof text,
                  "--seconds %g is too long: at a frame delta of %g s it needs %.0f frames, and a run counts "
                  "at most %lld",
                  *options.seconds, options.frameDelta, frames, static_cast<long long>(k_MaxFrames));
    error = text;
    return false;
}

// An empty file counts as read: inserting nothing sets failbit on `buffer`, not on `in`, and
// `text` comes out empty.
bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

// Whether the folder holds a file the content loader reads; stops at the first one.
bool HasContent(const std::filesystem::path& folder) {
    std::error_code ec;
    // The build settings alone are enough, and finding them spares the walk through the folder.
    if (std::filesystem::is_regular_file(folder / SceneFiles::k_BuildSettingsPath, ec)) return true;
    constexpr std::string_view k_ContentSuffixes[] = {".scene.json", ".asset.json", ".template.json"};
    auto it = std::filesystem::recursive_directory_iterator(
        folder, std::filesystem::directory_options::skip_permission_denied, ec);
    // An error while opening or advancing the walk ends the loop, and files not reached by then do
    // not count.
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        for (const std::string_view suffix : k_ContentSuffixes) {
            // The whole suffix must match: "menu.scene.json" counts, "notes.json" does not.
            if (name.ends_with(suffix)) return true;
        }
    }
    return false;
}

// Whether `path` can be written without writing it: an existing file the user may write, or a new
// name in a folder the user may write. Sets `why` when not.
bool CanWriteFile(const std::filesystem::path& path, std::string& why) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Tested before access, which would report a writable folder as writable and let it pass for a
    // file.
    if (std::filesystem::is_directory(status)) {
        why = "it is a folder";
        return false;
    }
    if (std::filesystem::exists(status)) {
        if (::access(path.c_str(), W_OK) == 0) return true;
        why = std::strerror(errno);
        return false;
    }
    // A bare name such as "shot.png" has no parent path and means the working folder.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    if (!std::filesystem::is_directory(folder, ec)) {
        why = "there is no folder " + Quoted(folder.string());
        return false;
    }
    // Creating a file in a folder takes both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) == 0) return true;
    why = "the folder " + Quoted(folder.string()) + ": " + std::strerror(errno);
    return false;
}

std::string SignalName(int signal) {
    if (signal == SIGINT) return "SIGINT";
    if (signal == SIGTERM) return "SIGTERM";
    if (signal == SIGHUP) return "SIGHUP";
    return "signal " + std::to_string(signal);
}

} // namespace

// Goes through the arguments once, left to right, and returns at the first error. An option given
// twice keeps its last value. Rules that join several options are checked after the loop, so their
// order on the command line does not matter.
std::optional<PlayerOptions> ParsePlayerOptions(const std::vector<std::string>& args, std::string& error) {
    PlayerOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        // A reference to the element itself, so it still names the option after `value` has moved
        // `i` on.
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like: in "--assets --headless" the folder is
        // named "--headless". Moving `i` keeps the loop from reading the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        // Returns at once: arguments after it are not looked at and the checks below the loop are
        // skipped, while a mistake before it is still an error.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        } else if (arg == "--headless") {
            // Shares one flag with --window, so the later of the two wins.
            options.window = false;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--screenshot") {
            if (!value(text)) return std::nullopt;
            if (text.empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            options.screenshot = text;
        } else if (arg == "--window-size") {
            if (!value(text)) return std::nullopt;
            if (!ParseWindowSize(text, options.windowWidth, options.windowHeight)) {
                error = "--window-size needs a size such as 540x960 (16 to 8192 pixels a side), not " +
                        Quoted(text);
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            int frames = 0;
            if (!value(text)) return std::nullopt;
            const NumberRead read = ParseNumber(text, frames);
            // A number below the int range is TooLarge as well; its minus sign sends it on to the
            // next message. front() has a character to read, since empty text is Invalid.
            if (read == NumberRead::TooLarge && text.front() != '-') {
                error = "--frames " + text + " is too large: a run counts at most " +
                        std::to_string(k_MaxFrames) + " frames";
                return std::nullopt;
            }
            // Zero is accepted: the run boots and quits without a frame.
            if (read != NumberRead::Ok || frames < 0) {
                error = "--frames needs a whole number of frames, not " + Quoted(text);
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!value(text)) return std::nullopt;
            if (!ParseSeconds(text, seconds) || seconds < 0) {
                error = "--seconds needs a number of seconds, not " + Quoted(text);
                return std::nullopt;
            }
            options.seconds = seconds;
        } else if (arg == "--frame-delta") {
            double delta = 0;
            if (!value(text)) return std::nullopt;
            // Zero is refused because CheckRunLength divides by the delta, and with it ShouldStop
            // would never see the seconds add up.
            if (!ParseSeconds(text, delta) || delta <= 0) {
                error = "--frame-delta needs a positive number of seconds, not " + Quoted(text);
                return std::nullopt;
            }
            options.frameDelta = delta;
        } else if (arg == "--seed") {
            std::uint32_t seed = 0;
            if (!value(text)) return std::nullopt;
            // Read as an unsigned type, for which from_chars knows no minus sign, so "-1" is
            // Invalid and does not wrap around.
            if (ParseNumber(text, seed) != NumberRead::Ok) {
                error = "--seed needs a whole number from 0 to 4294967295, not " + Quoted(text);
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--data-dir") {
            if (!value(text)) return std::nullopt;
            options.dataDir = text;
        } else if (arg == "--assets") {
            if (!value(text)) return std::nullopt;
            options.assetsDir = text;
        } else if (arg == "--log-level") {
            if (!value(text)) return std::nullopt;
            const auto level = ParseLevel(text);
            if (!level) {
                error = "--log-level is one of info, warning, error, assert, exception; not " + Quoted(text);
                return std::nullopt;
            }
            options.logLevel = *level;
        } else if (arg == "--input") {
            if (!value(text)) return std::nullopt;
            options.inputFile = text;
        } else if (arg == "--loopback-only") {
            options.loopbackOnly = true;
        } else {
            error = "Unknown option " + Quoted(arg);
            return std::nullopt;
        }
    }
    // A screenshot needs drawing: off-screen, or in the window with --window.
    options.headless = !options.window && !options.screenshot;
    // `--frames 0` is fine by itself but leaves no frame to write.
    if (options.screenshot && (!options.frames || *options.frames < 1)) {
        error = "--screenshot needs --frames N (1 or more): the frame to write";
        return std::nullopt;
    }
    // Waits for the end of the loop because it needs the final seconds, frames and frame delta
    // together.
    if (!CheckRunLength(options, error)) return std::nullopt;
    return options;
}

// Looks only at options that are set, in the order input, assets, screenshot, and reports the
// first problem. The default content folder is not checked here.
bool CheckPlayerFiles(const PlayerOptions& options, std::string& error) {
    std::error_code ec;
    if (options.inputFile) {
        const auto status = std::filesystem::status(*options.inputFile, ec);
        if (!std::filesystem::exists(status)) {
            error = "--input: there is no file " + Quoted(*options.inputFile);
            return false;
        }
        // Pipes and devices are refused along with folders; the check below reads the file to its
        // end.
        if (!std::filesystem::is_regular_file(status)) {
            error = "--input: " + Quoted(*options.inputFile) + " is not a file";
            return false;
        }
        // A script that would fail at its first frame is a bad command line, told before anything runs.
        std::string text;
        if (!ReadWholeFile(*options.inputFile, text)) {
            error = "--input: cannot read " + Quoted(*options.inputFile);
            return false;
        }
        // The parsed script is dropped: the call is made for the FormatError it may throw, whose
        // text becomes the error as it stands.
        try {
            InputScript::Parse(text, "--input " + Quoted(*options.inputFile));
        } catch (const FormatError& e) {
            error = e.what();
            return false;
        }
    }
    if (options.assetsDir) {
        const auto status = std::filesystem::status(*options.assetsDir, ec);
        if (!std::filesystem::exists(status)) {
            error = "--assets: there is no folder " + Quoted(*options.assetsDir);
            return false;
        }
        if (!std::filesystem::is_directory(status)) {
            error = "--assets: " + Quoted(*options.assetsDir) + " is not a folder";
            return false;
        }
        if (!HasContent(*options.assetsDir)) {
            error = "--assets: " + Quoted(*options.assetsDir) +
                    " holds no content (no .scene.json, .asset.json or .template.json file, no "
                    "settings/BuildSettings.json)";
            return false;
        }
    }
    // Found before the frames run, not after the last one.
    if (options.screenshot && !CanWriteFile(*options.screenshot, error)) {
        // Until here `error` holds just the reason from CanWriteFile; the right side is built from
        // it before it is replaced.
        error = "--screenshot: " + Quoted(*options.screenshot) + " cannot be written: " + error;
        return false;
    }
    return true;
}

// Written by hand: an option or default changed in ParsePlayerOptions or PlayerOptions must be
// changed here too.
std::string PlayerUsage() {
    return "Usage: zr [options]\n"
           "  --headless          run without a window (the default)\n"
           "  --window            open a window that shows and sounds the game (needs a display)\n"
           "  --window-size WxH   size of the window in pixels (default 540x960)\n"
           "  --screenshot FILE   draw the frames (window, else off-screen), write the last as a PNG and "
           "exit;\n"
           "                      needs --frames N\n"
           "  --frames N          stop after N frames, run as fast as possible (a simulation)\n"
           "  --seconds S         stop after S seconds of frames; without --frames frames keep real time\n"
           "  --frame-delta S     length of one frame in seconds (default 0.0166667, 60 frames a second)\n"
           "  --seed N            seed of the random generator, 0 to 4294967295 (default: from the clock)\n"
           "  --data-dir DIR      folder for preferences, saves and logs (default: ~/.local/share/ZR)\n"
           "  --assets DIR        content folder (default: assets/ here, else the game project's assets/)\n"
           "  --input FILE        play a script of pointer and key events from the first frame\n"
           "  --log-level LEVEL   least level shown on the console: info, warning, error, assert or "
           "exception\n"
           "  --loopback-only     web requests may ask loopback addresses only (what tests run)\n"
           "  --help              show this list and exit\n";
}

// For an executable /p/build/zr, and no assets folder in the working folder, the search tries
// /p/build/assets, /p/assets, then /assets. The nearest one wins.
std::filesystem::path DefaultContentFolder(const std::filesystem::path& workingFolder,
                                           const std::filesystem::path& executable) {
    std::error_code ec;
    if (std::filesystem::is_directory(workingFolder / "assets", ec)) return workingFolder / "assets";
    for (auto folder = executable.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets", ec)) return folder / "assets";
        // The parent of the root is the root itself, so without this the loop would not end. A
        // relative path runs out to an empty one instead.
        if (folder == folder.parent_path()) break;
    }
    return "assets";
}

// g_Active must take the address of the member, since the parameter ends with the constructor. A
// Player cannot be copied, so that address stays good for its whole life.
Player::Player(PlayerOptions options) : m_Options(std::move(options)) {
    g_Active = &m_Options;
    SetBootInputScript(m_Options.inputFile);
}

Player::~Player() {
    // Destroying an older Player while a newer one is active must leave the newer one's options
    // and input script in place.
    if (g_Active == &m_Options) {
        g_Active = nullptr;
        SetBootInputScript(std::nullopt);
    }
}

// The defaults are static so that a reference can be returned in both cases. A reference to a
// player's own options must not be kept beyond that Player.
const PlayerOptions& Player::ActiveOptions() {
    static const PlayerOptions k_Defaults;
    return g_Active != nullptr ? *g_Active : k_Defaults;
}

namespace {

// The data folder `options` name: the one given on the command line, made absolute (empty when it was
// given empty), or the application's own.
std::filesystem::path DataFolderOf(const PlayerOptions& options) {
    if (!options.dataDir) return Application::persistentDataPath();
    if (options.dataDir->empty()) return {};
    std::error_code ec;
    // An absolute path names the same folder even if the working folder changes later. If it
    // cannot be worked out, the result is empty.
    return std::filesystem::absolute(*options.dataDir, ec);
}

} // namespace

// Works out the folder with the same helper as OpenDataFolder, so the keys started here belong to
// the folder the boot will open.
void Player::StartEarly(const PlayerOptions& options) {
    SaveFile::StartKeyDerivationsIn(DataFolderOf(options));
}

// Takes the data folder for this run. A folder named on the command line must be usable; the default
// one may not be (a read-only home), and then the game runs, saying once that nothing is saved.
bool Player::OpenDataFolder() {
    const std::filesystem::path folder = DataFolderOf(m_Options);
    // Without --data-dir the folder came from Application itself, so there is nothing to tell it.
    if (m_Options.dataDir) detail::ApplicationControl::SetDataPath(folder);
    DataFolderLock::Result result = DataFolderLock::Acquire(folder);
    const std::string name = Quoted(folder.string());
    if (result.lock) {
        // Held until Shutdown; savesToDisk answers from this pointer. The preferences are pointed
        // at the folder only once the lock is owned.
        m_Lock = std::move(result.lock);
        Log::Info("Data folder: " + folder.string());
        Prefs::SetDataFolder(folder);
        // The keys of the encrypted saves derive while the content loads, not when the first save is read.
        SaveFile::StartKeyDerivations();
        return true;
    }
    // Stops the run for the default folder as well; the other problems stop it only when
    // --data-dir named the folder.
    if (result.problem == DataFolderLock::Problem::InUse) {
        Log::Error("Data folder " + name + " " + result.reason +
                   "; this one does not start, so the two cannot overwrite each other's saves "
                   "(pass another --data-dir to run both)");
        return false;
    }
    if (m_Options.dataDir) {
        Log::Error("Data folder " + name + " " + result.reason +
                   "; nothing could be saved there, so the game does not start (pass a folder it can write)");
        return false;
    }
    // What is left is a default folder that cannot be used. m_Lock stays null, and returning true
    // lets the boot go on.
    Log::Error("Data folder " + name + " " + result.reason + "; nothing will be saved this run");
    Prefs::KeepInMemoryOnly();
    return true;
}

// Boots at most once; a later call only repeats the first result. The console level is set first,
// so it already applies to the messages about the data folder.
bool Player::Boot() {
    if (m_Booted) {
        return !m_BootFailed;
    }
    m_Booted = true;
    Log::SetConsoleLevel(m_Options.logLevel);
    if (!OpenDataFolder()) {
        m_BootFailed = true;
        // Counts as shut down too, so a later Shutdown does not run the quit sequence of an engine
        // that never booted.
        m_ShutDown = true;
        return false;
    }
    // The seed and the loopback rule come before BootEngine, whose hooks and first scene may
    // already draw random numbers or make web requests.
    detail::SeedRandom(m_Options.seed);
    detail::SetLoopbackOnly(m_Options.loopbackOnly);
    detail::BootEngine();
    ReportBoot();
    return true;
}

// LoadScene hands no result to the boot, so success is judged by whether the active scene bears
// the name at build index 0. A scene that did not load is logged, but Boot still returns true.
void Player::ReportBoot() const {
    if (!AssetDatabase::root().empty()) {
        Log::Info("Content: " + std::to_string(AssetDatabase::PathsUnder("").size()) +
                  " assets and templates from " + AssetDatabase::root().string());
    }
    const std::string scene = SceneManager::SceneNameAt(0);
    if (scene.empty()) {
        Log::Info("First scene: none (the build list is empty)");
    } else if (SceneManager::GetActiveScene().name() != scene) {
        Log::Error("First scene: " + scene + " did not load (the error above says why)");
    } else {
        Log::Info("First scene: " + scene);
    }
}

void Player::ReportEnd(int signal) const {
    char text[160];
    // Gives, for example, "Ran 120 frames, 2.00 s of game time, quit on SIGINT". The temporary
    // string behind c_str() lives until the whole call has ended.
    std::snprintf(text, sizeof text, "Ran %lld frames, %.2f s of game time%s",
                  static_cast<long long>(m_FramesRun), Time::timeAsDouble(),
                  signal != 0 ? (", quit on " + SignalName(signal)).c_str() : "");
    Log::Info(text);
}

void Player::StepFrame() {
    StepFrame(m_Options.frameDelta);
}

// The counter goes up after the frame, so ShouldStop, asked between frames, sees completed frames
// only.
void Player::StepFrame(double delta) {
    detail::FrameLoop::RunFrame(delta);
    ++m_FramesRun;
}

bool Player::ShouldStop() const {
    if (Application::isQuitting() || QuitSignals::received() != 0) {
        return true;
    }
    // When both limits are given, the one reached first ends the run.
    if (m_Options.frames && m_FramesRun >= *m_Options.frames) {
        return true;
    }
    // Seconds are counted as frames times the configured delta, not as measured time: 2 s at 1/60
    // s stops after 120 frames. The 1e-9 keeps a product rounded just below the limit from costing
    // another frame.
    return m_Options.seconds &&
           static_cast<double>(m_FramesRun) * m_Options.frameDelta + 1e-9 >= *m_Options.seconds;
}

void Player::Shutdown() {
    if (m_ShutDown) {
        return;
    }
    // Set before the quit sequence, so a call that comes back here from within it returns at once.
    m_ShutDown = true;
    QuitSignals::QuitSequenceStarted();
    detail::ApplicationControl::RunQuitSequence();
    // Gathered only after the quit sequence, which is the last chance to write; whatever is still
    // unsaved now goes into Run's exit code.
    m_Unsaved.clear();
    const auto& store = Prefs::Store();
    // A store without a folder has nowhere to write, so its changes are not reported as lost.
    if (store.folder() && store.hasUnsavedChanges())
        m_Unsaved.push_back("the preferences in " + store.folder()->string());
    for (const auto& file : SaveFile::UnsavedFiles())
        m_Unsaved.push_back("the save file " + file.string());
    // Only after the store and the saves are written may another game take the folder.
    m_Lock.reset();
}

int Player::Run() {
    // Declared before Boot so that it is in place through boot, frames and shutdown, until Run
    // returns.
    const QuitSignals signals;
    if (!Boot()) {
        return 1;
    }
    std::optional<FramePacer> pacer;
    // With --frames the pacer stays empty and the loop never waits.
    if (paced()) {
        // A window keeps the frame rate the game asked for by boot's end, else the frame delta's.
        const int target = Time::targetFrameRate();
        // A window with a target of 30 is paced at 1/30 s. Zero or a negative target falls back to
        // the frame delta, as does a run without a backend. The rate is read once, here.
        pacer.emplace(m_Backend != nullptr && target > 0 ? 1.0 / target : m_Options.frameDelta);
    }
    if (m_Backend != nullptr) {
        m_Backend->Started();
    }
    // A window keeps real time: each frame lasts as long as the last one took.
    const bool measured = m_Backend != nullptr && paced();
    auto last = FramePacer::Clock::now();
    while (!ShouldStop()) {
        double delta = m_Options.frameDelta;
        if (measured) {
            const auto now = FramePacer::Clock::now();
            delta = std::chrono::duration<double>(now - last).count();
            last = now;
            // The first frame has no earlier one to measure, as `last` was taken just before the
            // loop. A clock that did not advance gets the configured delta too, so no frame is run
            // with a delta of zero.
            if (m_FramesRun == 0 || delta <= 0.0) delta = m_Options.frameDelta;
        }
        if (m_Backend != nullptr) {
            m_Backend->BeforeFrame();
        }
        StepFrame(delta);
        if (m_Backend != nullptr) {
            m_Backend->AfterFrame();
        }
        // Asked again here so that a finished run goes straight to the quit instead of waiting out
        // one more frame.
        if (pacer && !ShouldStop()) {
            pacer->WaitForNextFrame();
        }
    }
    // Taken before Shutdown, so the last log line and the exit code tell what was known when the
    // loop ended, not a signal that arrives during the quit.
    const int signal = QuitSignals::received();
    Shutdown();
    ReportEnd(signal);
    // Unsaved data outranks the signal and the backend's code, so a calling script learns of the
    // loss whatever ended the run.
    if (!m_Unsaved.empty()) {
        std::string what;
        for (const auto& item : m_Unsaved)
            what += (what.empty() ? "" : ", ") + item;
        Log::Error("Not saved at quit: " + what + " (the errors above say why)");
        return k_ExitCodeNotSaved;
    }
    // For SIGINT, signal 2, the process exits with 130.
    if (signal != 0) return QuitSignals::ExitCodeFor(signal);
    return m_Backend != nullptr ? m_Backend->exitCode() : 0;
}

std::optional<PlayerOptions> ReadCommandLine(int argc, char** argv, int& exitCode) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name, not an option.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    std::string error;
    std::optional<PlayerOptions> options = ParsePlayerOptions(args, error);
    // Comes before the disk checks, so help is shown even when an earlier option names a missing
    // file.
    if (options && options->help) {
        std::fputs(PlayerUsage().c_str(), stdout);
        exitCode = 0;
        return std::nullopt;
    }
    // Emptying the options sends a failed disk check through the same message and exit code as a
    // parse error.
    if (options && !CheckPlayerFiles(*options, error)) {
        options.reset();
    }
    if (!options) {
        std::fprintf(stderr, "zr: %s\n%s", error.c_str(), PlayerUsage().c_str());
        exitCode = 2;
        return std::nullopt;
    }
    exitCode = 0;
    return options;
}

// Sets no backend, so the loop runs without a window; a caller with a window makes its own Player
// and calls SetBackend before Run.
int RunPlayer(int argc, char** argv) {
    int exitCode = 0;
    std::optional<PlayerOptions> options = ReadCommandLine(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    Player player(std::move(*options));
    return player.Run();
}

namespace detail {

// Boot steps run before the first hooks, so what they install, such as loaded content, is there
// when the hooks run.
void BootEngine() {
    RunBootSteps();
    RunStartupHooks(StartupPhase::BeforeSplash);
    // Must precede the load below, which is the one that takes in the objects the hooks create.
    SceneRegistry::AdoptBootObjectsOnNextLoad();
    RunStartupHooks(StartupPhase::BeforeSceneLoad);
    if (!SceneManager::SceneNameAt(0).empty()) {
        SceneManager::LoadScene(0);
        // A scene change otherwise waits for the end of a frame. No frame runs during boot, so it
        // is applied here, before the AfterSceneLoad hooks.
        SceneRegistry::ApplyPendingChanges();
        ObjectStore::FlushGraveyard();
    }
    // Runs with an empty build list as well, when no scene has been loaded.
    RunStartupHooks(StartupPhase::AfterSceneLoad);
}

} // namespace detail

} // namespace engine
