// Real-time runs sleep between frames; simulation runs (--frames) do not. Google Benchmark reports
// both the wall time and the process's CPU time of each run: a paced run of 30 frames of 10 ms takes
// about 300 ms of wall time and a small part of that in CPU time.
#include "bench/Instructions.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/EngineReset.h"
#include "engine/player/Player.h"
#include "engine/ui/UiSystems.h"
#include "game/GameTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

void RunPlayer(benchmark::State& state, bool paced) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zr-bench-player-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        engine::detail::ResetEngine();
        state.ResumeTiming();
        engine::PlayerOptions options;
        options.seconds = 0.3;
        options.frameDelta = 0.01;
        if (!paced) {
            options.frames = 30;
        }
        options.dataDir = folder.string();
        options.logLevel = engine::LogLevel::Error;
        engine::Player player(options);
        benchmark::DoNotOptimize(player.Run());
    }
    std::filesystem::remove_all(folder);
}

void BM_PlayerRealTime30Frames(benchmark::State& state) {
    RunPlayer(state, true);
}
void BM_PlayerSimulation30Frames(benchmark::State& state) {
    RunPlayer(state, false);
}

// One frame of the game's first level once it has loaded and the loading screen is gone, with nothing
// changing: the bare frame of the real scene (its canvases, behaviours and systems).
void BM_GameplayFrame(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zr-bench-gameplay-" + std::to_string(::getpid()));
    engine::detail::ResetEngine();
    RegisterGameTypes();
    engine::EnsureUiSystems();
    std::error_code noExecutable;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", noExecutable);
    engine::InstallContent(engine::DefaultContentFolder(std::filesystem::current_path(), executable));
    engine::PlayerOptions options;
    options.frames = 1 << 30;
    options.seed = 1;
    options.dataDir = folder.string();
    options.logLevel = engine::LogLevel::Error;
    engine::Player player(options);
    if (!player.Boot()) {
        state.SkipWithError("the game did not boot");
        return;
    }
    for (int i = 0; i < 600; ++i) // loading screen, scene load, fade-out
        player.StepFrame();
    for (auto _ : state) {
        bench::CountedRegion counted;
        player.StepFrame();
    }
    engine::detail::ResetEngine();
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_GameplayFrame);
BENCHMARK(BM_PlayerRealTime30Frames)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlayerSimulation30Frames)->Unit(benchmark::kMillisecond)->Iterations(5);
