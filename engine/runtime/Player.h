#pragma once
#include "engine/log/Log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The player's settings, from the command line of `zr`.
struct PlayerOptions {
    bool headless = true;
    std::optional<int> frames;        // --frames N: stop after N frames
    std::optional<double> seconds;    // --seconds S: stop once S seconds of real time have run
    double frameDelta = 1.0 / 60.0;   // --frame-delta S: headless frame length
    std::optional<std::uint32_t> seed;  // --seed N (else from the clock)
    std::optional<std::string> dataDir; // --data-dir DIR
    LogLevel logLevel = LogLevel::Info; // --log-level info|warning|error|exception
    std::optional<std::string> inputFile; // --input FILE: scripted input, read by the input layer
};

// Parses the command line. On bad input returns nothing and sets `error` to a readable message.
std::optional<PlayerOptions> ParsePlayerOptions(const std::vector<std::string>& args, std::string& error);

// Runs the engine: boot (data folder, random seed, boot steps, start-up hooks, build index 0), the
// frame loop on the headless backend until the frame or time limit or Application::Quit, then the quit
// sequence.
class Player {
public:
    explicit Player(PlayerOptions options);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    // Boot, frames, quit; returns the process exit code.
    int Run();

    void Boot();
    // One frame of the configured delta.
    void StepFrame();
    void Shutdown();
    bool ShouldStop() const;

    const PlayerOptions& options() const noexcept { return m_Options; }
    // The options of the player that is running (defaults when none is).
    static const PlayerOptions& ActiveOptions();

private:
    PlayerOptions m_Options;
    int m_FramesRun = 0;
    bool m_Booted = false;
    bool m_ShutDown = false;
};

namespace detail {
// The boot after the data folder is set: boot steps, BeforeSplash hooks, BeforeSceneLoad hooks (what
// they create moves into the first scene), build index 0, AfterSceneLoad hooks.
void BootEngine();
// Seeds the run's random generator from the seed, or from the clock without one.
void SeedRandom(std::optional<std::uint32_t> seed);
} // namespace detail

// `zr`'s entry: parses the arguments, runs a player, returns the exit code (2 for a bad command line).
int RunPlayer(int argc, char** argv);

} // namespace engine
