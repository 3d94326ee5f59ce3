// 1,000 running tweens per frame against a hand-written loop doing the same interpolation.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/tween/Tweens.h"

namespace {

// Advances the same set of endless OutQuad tweens through the tween engine and through a plain
// loop, one 60 Hz frame per iteration. Both write into a float vector that is sized up front and
// never resized, since the tweens keep pointers to its elements.
constexpr int k_Tweens = 1000;
constexpr float k_Frame = 1.0f / 60.0f;

void BM_TweenManager1000(benchmark::State& state) {
    engine::Tweens::Clear();
    std::vector<float> values(k_Tweens, 0.0f);
    for (int i = 0; i < k_Tweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        // Durations run from 1.000 to 1.999 s, which spreads the restarts over many frames.
        // Endless loops keep all the tweens running however long the benchmark lasts.
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 100.0f + static_cast<float>(i),
                           1.0f + 0.001f * i)
            ->SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    engine::Tweens::Update(k_Frame, k_Frame); // starts them
    bench::AllocationCounter count(state);
    for (auto _ : state) {
        engine::Tweens::Update(k_Frame, k_Frame);
        benchmark::DoNotOptimize(values.data());
    }
    // The tween lambdas point into values, so they must be gone before the vector is destroyed on
    // return.
    engine::Tweens::Clear();
}
BENCHMARK(BM_TweenManager1000);

struct HandTween {
    float* value;
    float start, end, duration, elapsed;
};

// The hand loop, with the ease either called (as game code would call EvaluateEase) or computed
// in place (as the tween update does for the cheap eases).
template <bool k_InlineEase> void HandLoop(benchmark::State& state) {
    std::vector<float> values(k_Tweens, 0.0f);
    std::vector<HandTween> tweens;
    for (int i = 0; i < k_Tweens; ++i)
        tweens.push_back(
            {&values[static_cast<size_t>(i)], 0.0f, 100.0f + static_cast<float>(i), 1.0f + 0.001f * i, 0.0f});
    bench::AllocationCounter count(state);
    for (auto _ : state) {
        for (auto& t : tweens) {
            t.elapsed += k_Frame;
            // One subtraction is enough because a frame is far shorter than the shortest duration.
            // The overshoot carries over: 1.01 of 1.0 s becomes 0.01.
            if (t.elapsed >= t.duration) t.elapsed -= t.duration;
            const float n = t.elapsed / t.duration;
            // The flag is a template constant, so each instantiation holds just one of the two
            // calls.
            const float e = k_InlineEase ? engine::EvaluateEaseInline(engine::Ease::OutQuad, n)
                                         : engine::EvaluateEase(engine::Ease::OutQuad, n);
            *t.value = t.start + (t.end - t.start) * e;
        }
        benchmark::DoNotOptimize(values.data());
    }
}

void BM_HandLoop1000(benchmark::State& state) {
    HandLoop<false>(state);
}
BENCHMARK(BM_HandLoop1000);

void BM_HandLoopInlineEase1000(benchmark::State& state) {
    HandLoop<true>(state);
}
BENCHMARK(BM_HandLoopInlineEase1000);

} // namespace
