// Real-time runs sleep between frames; simulation runs (--frames) do not. Google Benchmark reports
// both the wall time and the process's CPU time of each run: a paced run of 30 frames of 10 ms takes
// about 300 ms of wall time and a small part of that in CPU time.
#include "engine/player/EngineReset.h"
#include "engine/player/Player.h"

#include <benchmark/benchmark.h>

#include <filesystem>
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

} // namespace

BENCHMARK(BM_PlayerRealTime30Frames)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlayerSimulation30Frames)->Unit(benchmark::kMillisecond)->Iterations(5);
