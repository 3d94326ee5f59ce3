// Event raise against a hand-written loop over std::function, and Boxed round trips.
#include "bench/AllocationCounter.h"
#include "engine/base/Boxed.h"
#include "engine/base/Event.h"
#include "engine/base/WiredEvent.h"

#include <benchmark/benchmark.h>

#include <any>
#include <functional>
#include <vector>

namespace {

using bench::AllocationCounter;

// Receiver for the member-function rows. The running total gives each call a visible effect that
// the optimizer has to keep.
struct Sink {
    long total = 0;
    void Hit(int v) { total += v; }
};

// The baseline for EventRaise, with the same lambda and the same number of handlers. With 8
// handlers, total grows by 8 per iteration.
void StdFunctionLoop(benchmark::State& state) {
    long total = 0;
    std::vector<std::function<void(int)>> handlers;
    for (int i = 0; i < state.range(0); ++i)
        handlers.emplace_back([&total](int v) { total += v; });
    // Created after the handlers are stored, so allocations made while filling the vector come
    // before it.
    AllocationCounter count(state);
    for (auto _ : state) {
        for (const auto& handler : handlers)
            handler(1);
        // Forces the updated total out to memory on every pass, so the compiler cannot merge
        // several iterations into one addition.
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
        // The capture holds an object pointer and a member pointer, which may not fit
        // std::function's internal buffer; any allocation for that happens here, ahead of the
        // loop.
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
    // Declared before the event, so it is destroyed after it and the receiver outlives the
    // handlers bound to it.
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

// Same handler body and counts as EventRaise, so the two rows differ only in the event type.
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
        // Makes the compiler treat the box as read and possibly changed, so it cannot skip the
        // boxing and pass the integer straight to the sum.
        benchmark::DoNotOptimize(box);
        total += std::any_cast<int>(box);
    }
    benchmark::DoNotOptimize(total);
}

// Mirrors StdAnyRoundTrip step by step, with Boxed in place of std::any.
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

// Three sizes let the fixed cost of a raise be told apart from the cost per handler.
BENCHMARK(StdFunctionLoop)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(StdFunctionMemberLoop)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(EventRaise)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(EventRaiseMemberHandlers)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(WiredEventDispatch)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(StdAnyRoundTrip);
BENCHMARK(BoxedRoundTrip);
