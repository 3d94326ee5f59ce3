// The frame loop's per-behaviour dispatch against a plain loop of virtual calls, and routine resumes.
#include "bench/PlainLoop.h"
#include "engine/object/Behaviour.h"
#include "engine/player/EngineReset.h"
#include "engine/player/FrameLoop.h"
#include "engine/runtime/Routine.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <vector>

#if defined(__GLIBC__)
// Counts every allocation of the process (operator new ends in malloc) while a benchmark asks for it.
extern "C" void* __libc_malloc(std::size_t size);
namespace {
// Both atomics are constant-initialized, so they are ready even if malloc is called before other
// static objects are constructed.
std::atomic<bool> g_CountMallocs{false};
std::atomic<long> g_Mallocs{0};
} // namespace
// Takes the place of the C library's malloc for the whole program. It must forward to
// __libc_malloc, because calling malloc here would recurse without end. Relaxed ordering is
// enough, as only the total is read.
extern "C" void* malloc(std::size_t size) {
    if (g_CountMallocs.load(std::memory_order_relaxed)) {
        g_Mallocs.fetch_add(1, std::memory_order_relaxed);
    }
    return __libc_malloc(size);
}
#endif

namespace {

constexpr int k_Count = 10000;
constexpr double k_Delta = 1.0 / 60.0;

// Counts mallocs over its own lifetime and reports them per iteration. Flag and total are global,
// so two counters must not overlap.
class MallocCounter {
public:
    explicit MallocCounter(benchmark::State& state) : m_State(state) {
#if defined(__GLIBC__)
        // The total is cleared before counting is switched on, so nothing from an earlier
        // benchmark carries over.
        g_Mallocs = 0;
        g_CountMallocs = true;
#endif
    }
    ~MallocCounter() {
#if defined(__GLIBC__)
        // Counting stops first, because adding the entry to state.counters can itself allocate.
        g_CountMallocs = false;
        m_State.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(g_Mallocs.load()), benchmark::Counter::kAvgIterations);
#endif
    }

private:
    benchmark::State& m_State;
};

// Update and Tick have the same body, so the frame loop and the plain virtual loop do identical
// work per object.
class Spinner : public engine::Behaviour, public bench::Tickable {
public:
    void Update() override { ++count; }
    void Tick() override { ++count; }
    long count = 0;
};

// Overrides Awake but not Update, which makes it an object the frame loop has no per-frame method
// to call on.
class Idle : public engine::Behaviour {
public:
    void Awake() override { ++count; }
    long count = 0;
};

// A fresh engine with `updating` behaviours that override Update and `idle` ones that do not.
std::vector<Spinner*> Populate(int updating, int idle) {
    engine::detail::ResetEngine();
    std::vector<Spinner*> spinners;
    for (int i = 0; i < updating; ++i) {
        spinners.push_back(engine::SceneObject::Create("S").AddComponent<Spinner>());
    }
    for (int i = 0; i < idle; ++i) {
        engine::SceneObject::Create("I").AddComponent<Idle>();
    }
    engine::detail::FrameLoop::RunFrame(k_Delta); // runs the Starts
    return spinners;
}

// The argument changes only how many Idle objects exist; the loop visits the 10,000 spinners
// either way.
void BM_PlainVirtualLoop(benchmark::State& state) {
    const std::vector<Spinner*> spinners = Populate(k_Count, static_cast<int>(state.range(0)));
    // The copy converts each Spinner pointer to its Tickable base, so no conversion is left for
    // the timed loop.
    const std::vector<bench::Tickable*> items(spinners.begin(), spinners.end());
    for (auto _ : state) {
        bench::TickAll(items);
        benchmark::ClobberMemory();
    }
    engine::detail::ResetEngine();
}

// Compare the two arguments to see what 10,000 idle behaviours add to a frame that already updates
// 10,000.
void BM_FrameUpdating(benchmark::State& state) {
    Populate(k_Count, static_cast<int>(state.range(0)));
    MallocCounter counter(state);
    for (auto _ : state) {
        engine::detail::FrameLoop::RunFrame(k_Delta);
    }
    engine::detail::ResetEngine();
}

void BM_FrameIdleOnly(benchmark::State& state) {
    Populate(0, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::detail::FrameLoop::RunFrame(k_Delta);
    }
    engine::detail::ResetEngine();
}

// Never finishes: each resume adds one and then waits for the next frame. The long it points to
// must outlive the routine.
engine::Routine Forever(long* resumes) {
    for (;;) {
        ++*resumes;
        co_yield engine::NextFrame{};
    }
}

// Adds nothing of its own; it serves as the behaviour that the routines are started on.
class Runner : public engine::Behaviour {};

void BM_FrameRoutines(benchmark::State& state) {
    engine::detail::ResetEngine();
    long resumes = 0;
    Runner* runner = engine::SceneObject::Create("R").AddComponent<Runner>();
    for (int i = 0; i < state.range(0); ++i) {
        runner->StartRoutine(Forever(&resumes));
    }
    // One frame runs before counting begins, which keeps first-frame work out of the figures.
    engine::detail::FrameLoop::RunFrame(k_Delta);
    MallocCounter counter(state);
    for (auto _ : state) {
        engine::detail::FrameLoop::RunFrame(k_Delta);
    }
    state.counters["resumes/iter"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kDefaults);
    engine::detail::ResetEngine();
}

} // namespace

BENCHMARK(BM_PlainVirtualLoop)->Arg(0)->Arg(k_Count);
BENCHMARK(BM_FrameUpdating)->Arg(0)->Arg(k_Count);
BENCHMARK(BM_FrameIdleOnly)->Arg(0)->Arg(k_Count);
BENCHMARK(BM_FrameRoutines)->Arg(0)->Arg(k_Count);
