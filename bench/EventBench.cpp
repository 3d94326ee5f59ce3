// Event raise against a hand-written loop over std::function, and Boxed round trips.
#include "engine/base/Boxed.h"
#include "engine/base/Event.h"
#include "engine/base/WiredEvent.h"

#include <benchmark/benchmark.h>

#include <any>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

// Allocations per iteration, reported as a counter.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : state_(state) {
        g_allocations = 0;
        g_counting = true;
    }
    ~AllocationCounter() {
        g_counting = false;
        state_.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(g_allocations.load()), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
};

void* CountedAlloc(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

struct Sink {
    long total = 0;
    void Hit(int v) { total += v; }
};

void StdFunctionLoop(benchmark::State& state) {
    long total = 0;
    std::vector<std::function<void(int)>> handlers;
    for (int i = 0; i < state.range(0); ++i)
        handlers.emplace_back([&total](int v) { total += v; });
    AllocationCounter count(state);
    for (auto _ : state) {
        for (const auto& handler : handlers)
            handler(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(total);
}

// The same member-function calls through std::function, for the member-handler row.
void StdFunctionMemberLoop(benchmark::State& state) {
    Sink sink;
    void (Sink::*method)(int) = &Sink::Hit;
    benchmark::DoNotOptimize(method); // a run-time method pointer, as a delegate holds
    std::vector<std::function<void(int)>> handlers;
    for (int i = 0; i < state.range(0); ++i) {
        handlers.emplace_back([receiver = &sink, method](int v) { (receiver->*method)(v); });
    }
    AllocationCounter count(state);
    for (auto _ : state) {
        for (const auto& handler : handlers)
            handler(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sink.total);
}

void EventRaise(benchmark::State& state) {
    long total = 0;
    engine::Event<int> event;
    for (int i = 0; i < state.range(0); ++i)
        event.Add([&total](int v) { total += v; });
    AllocationCounter count(state);
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(total);
}

void EventRaiseMemberHandlers(benchmark::State& state) {
    Sink sink;
    engine::Event<int> event;
    for (int i = 0; i < state.range(0); ++i)
        event.Add(&sink, &Sink::Hit);
    AllocationCounter count(state);
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sink.total);
}

void WiredEventDispatch(benchmark::State& state) {
    long total = 0;
    engine::WiredEvent<int> event;
    for (int i = 0; i < state.range(0); ++i)
        event.AddListener([&total](int v) { total += v; });
    AllocationCounter count(state);
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(total);
}

void StdAnyRoundTrip(benchmark::State& state) {
    int i = 0;
    long total = 0;
    AllocationCounter count(state);
    for (auto _ : state) {
        std::any box = i++;
        benchmark::DoNotOptimize(box);
        total += std::any_cast<int>(box);
    }
    benchmark::DoNotOptimize(total);
}

void BoxedRoundTrip(benchmark::State& state) {
    int i = 0;
    long total = 0;
    AllocationCounter count(state);
    for (auto _ : state) {
        engine::Boxed box = i++;
        benchmark::DoNotOptimize(box);
        total += box.Get<int>();
    }
    benchmark::DoNotOptimize(total);
}

} // namespace

void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

BENCHMARK(StdFunctionLoop)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(StdFunctionMemberLoop)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(EventRaise)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(EventRaiseMemberHandlers)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(WiredEventDispatch)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(StdAnyRoundTrip);
BENCHMARK(BoxedRoundTrip);
