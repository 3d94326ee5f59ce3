// 1,000 running tweens per frame against a hand-written loop doing the same interpolation.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/tween/Tweens.h"

namespace {

std::atomic<long> g_TweenBenchAllocs{0};
std::atomic<bool> g_TweenBenchCounting{false};

}  // namespace

// Counts heap allocations while a measured frame runs (the per-frame update must make none).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    if (g_TweenBenchCounting.load(std::memory_order_relaxed)) g_TweenBenchAllocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

void BM_TweenManager1000(benchmark::State& state) {
    engine::Tweens::Clear();
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 100.0f + static_cast<float>(i), 1.0f + 0.001f * i)
            ->SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    engine::Tweens::Update(kFrame, kFrame);  // starts them
    long allocs = 0;
    for (auto _ : state) {
        g_TweenBenchCounting = true;
        engine::Tweens::Update(kFrame, kFrame);
        g_TweenBenchCounting = false;
        benchmark::DoNotOptimize(values.data());
    }
    allocs = g_TweenBenchAllocs.exchange(0);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
    engine::Tweens::Clear();
}
BENCHMARK(BM_TweenManager1000);

struct HandTween {
    float* value;
    float start, end, duration, elapsed;
};

void BM_HandLoop1000(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    std::vector<HandTween> tweens;
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back({&values[static_cast<size_t>(i)], 0.0f, 100.0f + static_cast<float>(i), 1.0f + 0.001f * i, 0.0f});
    for (auto _ : state) {
        for (auto& t : tweens) {
            t.elapsed += kFrame;
            if (t.elapsed >= t.duration) t.elapsed -= t.duration;
            const float n = t.elapsed / t.duration;
            const float e = engine::EvaluateEase(engine::Ease::OutQuad, n);
            *t.value = t.start + (t.end - t.start) * e;
        }
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_HandLoop1000);

}  // namespace
