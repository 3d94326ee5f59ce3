#pragma once
#include "engine/log/Log.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class DataFolderLock;

// What a window backend adds to the player's frame loop; the headless run has none. With a backend,
// a real-time run measures each frame's delta instead of using the fixed one.
class PlayerBackend {
public:
    virtual ~PlayerBackend() = default;
    // After boot, before the first frame.
    virtual void Started() {}
    // Before each frame: the window's events into the input feed.
    virtual void BeforeFrame() = 0;
    // After each frame: draw, sound and show it.
    virtual void AfterFrame() = 0;
    // The run's exit code when nothing else failed (a screenshot that could not be written: 1).
    virtual int exitCode() const { return 0; }
    // Writes the last frame drawn as a PNG, for a caller that picks the moment itself; false with the
    // reason in `error` when it cannot be written or the backend draws nothing.
    virtual bool SaveFrame(const std::filesystem::path& file, std::string& error) {
        (void)file;
        error = "this run draws no frames";
        return false;
    }
};

// The player's settings, from the command line of `zr`.
struct PlayerOptions {
    // False with --window or --screenshot (whatever --headless says): the game executable then runs
    // on the window backend.
    bool headless = true;
    bool window = false;                   // --window: open a window (fails without a display)
    std::optional<std::string> screenshot; // --screenshot FILE: write the last frame as a PNG and exit
    int windowWidth = 540;                 // --window-size WxH: the window's size in pixels (portrait 9:16)
    int windowHeight = 960;
    bool help = false;                    // --help: print the options and exit
    std::optional<int> frames;            // --frames N: stop after N frames, run unthrottled
    std::optional<double> seconds;        // --seconds S: stop once S seconds of frames have run
    double frameDelta = 1.0 / 60.0;       // --frame-delta S: headless frame length
    std::optional<std::uint32_t> seed;    // --seed N (else from the clock)
    std::optional<std::string> dataDir;   // --data-dir DIR
    std::optional<std::string> assetsDir; // --assets DIR: the content folder
    LogLevel logLevel = LogLevel::Info;   // --log-level info|warning|error|exception
    std::optional<std::string> inputFile; // --input FILE: scripted input, read by the input layer
    bool loopbackOnly = false;            // --loopback-only: web requests may ask loopback addresses only
    // Not an option: false for a run that feeds the input itself (the game's auto-play); the window
    // then passes on only its close and size changes.
    bool windowInput = true;
};

// Parses the command line. On bad input returns nothing and sets `error` to a readable message.
std::optional<PlayerOptions> ParsePlayerOptions(const std::vector<std::string>& args, std::string& error);
// Checks what the options name on disk before anything runs: the input script (there, readable, every
// line well formed: the error names the file, the line and what it lacks), the content folder (a
// folder, holding content) and the screenshot file (writable, nothing written yet). Returns false and
// sets `error` when one cannot be used.
bool CheckPlayerFiles(const PlayerOptions& options, std::string& error);
// The option list --help prints, one line per option.
std::string PlayerUsage();

// The content folder when --assets does not name one: assets/ in the working folder, else the
// assets/ of the project the executable was built in (the nearest folder above it that has one),
// else "assets" (which boots without content, with a warning).
std::filesystem::path DefaultContentFolder(const std::filesystem::path& workingFolder,
                                           const std::filesystem::path& executable);

// Runs the engine: boot (data folder and its lock, random seed, boot steps, start-up hooks, build
// index 0), the frame loop on the headless backend until the frame or time limit, Application::Quit
// or a quit signal, then the quit sequence. A run without --frames is real time: one frame per frame
// delta of the wall clock; with --frames it runs as fast as it can.
class Player {
public:
    explicit Player(PlayerOptions options);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    // Boot, frames, quit; returns the process exit code: 0, 1 when the data folder cannot be used
    // (named with --data-dir and unusable, or in use by another game), k_ExitCodeNotSaved when the
    // quit could not write the preferences or a save file (the last log line names them, whatever
    // ended the run), 128 + the signal after a quit signal, else the backend's exit code.
    int Run();
    static constexpr int k_ExitCodeNotSaved = 3;
    // The backend Run drives (not owned; none for a headless run).
    void SetBackend(PlayerBackend* backend) noexcept { m_Backend = backend; }

    // Starts, on worker threads, what the boot of a player with `options` waits for and what can start
    // before the game has registered its types: the save keys of the data folder the options name
    // (SaveFile::StartKeyDerivationsIn). Nothing is taken, written or reported; the boot opens the
    // folder as ever, and what was started here serves its reads as what the boot starts would.
    static void StartEarly(const PlayerOptions& options);
    // False when the run cannot start (see Run); nothing of the engine booted then.
    bool Boot();
    // One frame of the configured delta.
    void StepFrame();
    // One frame of the given delta (a window backend measures real time).
    void StepFrame(double delta);
    void Shutdown();
    bool ShouldStop() const;
    // Whether Run holds frames to real time.
    bool paced() const noexcept { return !m_Options.frames.has_value(); }
    // Whether this run's preferences and saves reach the data folder.
    bool savesToDisk() const noexcept { return m_Lock != nullptr; }
    std::int64_t framesRun() const noexcept { return m_FramesRun; }

    const PlayerOptions& options() const noexcept { return m_Options; }
    // The options of the player that is running (defaults when none is).
    static const PlayerOptions& ActiveOptions();

private:
    bool OpenDataFolder();
    void ReportBoot() const;
    void ReportEnd(int signal) const;

    PlayerOptions m_Options;
    std::unique_ptr<DataFolderLock> m_Lock;
    PlayerBackend* m_Backend = nullptr;
    std::int64_t m_FramesRun = 0;
    bool m_Booted = false;
    bool m_BootFailed = false;
    bool m_ShutDown = false;
    std::vector<std::string> m_Unsaved; // what the quit could not write, for the last line
};

namespace detail {
// The boot after the data folder is set: boot steps, BeforeSplash hooks, BeforeSceneLoad hooks (what
// they create moves into the first scene), build index 0, AfterSceneLoad hooks.
void BootEngine();
// Seeds the run's random generator from the seed, or from the clock without one.
void SeedRandom(std::optional<std::uint32_t> seed);
} // namespace detail

// Reads `zr`'s command line: prints the options for --help (exit code 0) or the error and the options
// for a bad command line (exit code 2), and returns nothing then; else the options.
std::optional<PlayerOptions> ReadCommandLine(int argc, char** argv, int& exitCode);

// `zr`'s entry: reads the command line, runs a player, returns the exit code.
int RunPlayer(int argc, char** argv);

} // namespace engine
