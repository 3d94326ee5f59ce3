// The auto-play of chapter 1 (two levels, seed 1) against real time, as the game executable runs it:
// game time played (frames x frame delta) over the wall time of its frames, and each Gameplay frame
// against the 16.7 ms budget of a 60 fps frame (median, 99th percentile and the worst frame apart:
// the level's phase chain is built in one frame).
//
// The idle frames: the loaded Gameplay scene while the game waits for the player, at the runner
// before its first touch and in the first shop before a purchase, as instructions and time per frame.
//
// A frame is timed from the end of the previous frame's systems to the end of its own, so every
// piece of work of the loop (the auto-play's look at the screen, the frame, the last freeing) is in
// exactly one frame.
#include "bench/Instructions.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParentConstraint.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/player/Application.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/EngineReset.h"
#include "engine/player/Player.h"
#include "engine/player/SceneManager.h"
#include "engine/render/RenderSystems.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystems.h"
#include "game/AutoPlay.h"
#include "game/GameTypes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double k_FrameBudgetSeconds = 1.0 / 60.0;

// What the game executable installs before it plays (game/main.cpp). The types register again for
// each fresh engine, which forgets their start-up hooks.
void PrepareGame() {
    RegisterGameTypes();
    static const bool prepared = [] {
        InstallPresentationSystems();
        return true;
    }();
    (void)prepared;
    std::error_code noExecutable;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", noExecutable);
    engine::InstallContent(engine::DefaultContentFolder(std::filesystem::current_path(), executable));
}

// The auto-play's lines go to stdout; a benchmark run keeps them out of its table.
class QuietStdout {
public:
    QuietStdout() {
        std::fflush(stdout);
        m_Saved = ::dup(STDOUT_FILENO);
        std::FILE* sink = std::fopen("/dev/null", "w");
        if (sink != nullptr) {
            ::dup2(::fileno(sink), STDOUT_FILENO);
            std::fclose(sink);
        }
    }
    ~QuietStdout() {
        std::fflush(stdout);
        if (m_Saved >= 0) {
            ::dup2(m_Saved, STDOUT_FILENO);
            ::close(m_Saved);
        }
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_Saved = -1;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// The player of the auto-play of seed 1 on a data folder of its own, its log kept to errors.
engine::PlayerOptions SeedOnePlayer(const std::filesystem::path& folder) {
    engine::PlayerOptions options;
    options.seed = 1;
    options.dataDir = folder.string();
    options.logLevel = engine::LogLevel::Error;
    return options;
}

void BM_AutoPlayChapter1(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zr-bench-autoplay-" + std::to_string(::getpid()));
    std::vector<double> gameplayFrames; // seconds, every Gameplay frame of every iteration
    double framesSeconds = 0.0;         // wall time of all frames
    std::int64_t frames = 0;
    double worst = 0.0;
    std::int64_t worstFrame = 0;
    bool failed = false;

    Clock::time_point last{};
    bool haveLast = false;
    std::int64_t frameOfRun = 0;
    const auto timer = engine::FrameSystems::Add(
        engine::FramePhase::FrameEnd, "bench frame timer",
        [&] {
            const Clock::time_point now = Clock::now();
            if (haveLast) {
                const double seconds = std::chrono::duration<double>(now - last).count();
                framesSeconds += seconds;
                ++frames;
                if (engine::SceneManager::GetActiveScene().name() == "Gameplay") {
                    gameplayFrames.push_back(seconds);
                    if (seconds > worst) {
                        worst = seconds;
                        worstFrame = frameOfRun;
                    }
                }
            }
            ++frameOfRun;
            haveLast = true;
            last = Clock::now();
        },
        INT_MAX);

    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::detail::ResetEngine();
        PrepareGame();
        haveLast = false;
        frameOfRun = 0;
        state.ResumeTiming();
        const engine::PlayerOptions options = SeedOnePlayer(folder);
        AutoPlay::Options autoplay;
        autoplay.seed = 1;
        autoplay.chapters = 1;
        int exitCode = 0;
        {
            QuietStdout quiet;
            exitCode = AutoPlay::Run(autoplay, options);
        }
        if (exitCode != 0) failed = true;
    }
    engine::FrameSystems::Remove(timer);
    engine::detail::ResetEngine();
    std::filesystem::remove_all(folder);
    if (failed) {
        state.SkipWithError("the auto-play did not complete chapter 1");
        return;
    }
    const double gameSeconds = static_cast<double>(frames) * (1.0 / 60.0);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["x_realtime"] = framesSeconds > 0.0 ? gameSeconds / framesSeconds : 0.0;
    const double median = Percentile(gameplayFrames, 0.5);
    const double p99 = Percentile(gameplayFrames, 0.99);
    state.counters["median_us"] = median * 1e6;
    state.counters["p99_us"] = p99 * 1e6;
    state.counters["worst_us"] = worst * 1e6;
    state.counters["worst_frame"] = static_cast<double>(worstFrame);
    state.counters["median_budget"] = median / k_FrameBudgetSeconds;
    state.counters["p99_budget"] = p99 / k_FrameBudgetSeconds;
}

// Plays chapter 1 until the auto-play's state first contains `waitingFor`, then times single frames
// there with the pointer up (the auto-play had just pressed it: the press waits until the timing is
// over) after `settleFrames` more, and quits.
void IdleFrame(benchmark::State& state, const std::string& waitingFor, int settleFrames = 120) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zr-bench-idle-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::detail::ResetEngine();
    PrepareGame();
    const engine::PlayerOptions options = SeedOnePlayer(folder);
    AutoPlay::Options autoplay;
    autoplay.seed = 1;
    bool reached = false;
    autoplay.beforeFrame = [&](const std::string& now, engine::Player& player) {
        if (reached || now.find(waitingFor) == std::string::npos) return;
        reached = true;
        engine::Input::FeedMouseButton(0, false);
        for (int i = 0; i < settleFrames; ++i) // the release, hover and any settling
            player.StepFrame();
        for (auto _ : state) {
            bench::CountedRegion counted;
            player.StepFrame();
        }
        engine::Application::Quit();
    };
    {
        QuietStdout quiet;
        AutoPlay::Run(autoplay, options);
    }
    engine::detail::ResetEngine();
    std::filesystem::remove_all(folder);
    if (!reached) state.SkipWithError(("the auto-play never reached \"" + waitingFor + "\"").c_str());
}

void BM_GameplayIdleRunner(benchmark::State& state) {
    IdleFrame(state, "waiting to start");
}
// A minute later: the stack's spring (a slow, small wobble after the last pickup) has come to rest, so
// nothing in the scene moves at all.
void BM_GameplayIdleRunnerSettled(benchmark::State& state) {
    IdleFrame(state, "waiting to start", 3600);
}
void BM_GameplayIdleShop(benchmark::State& state) {
    IdleFrame(state, "waiting for a purchase");
}

} // namespace

BENCHMARK(BM_GameplayIdleRunner);
BENCHMARK(BM_GameplayIdleRunnerSettled);
BENCHMARK(BM_GameplayIdleShop);
BENCHMARK(BM_AutoPlayChapter1)->Unit(benchmark::kMillisecond)->Iterations(1);
