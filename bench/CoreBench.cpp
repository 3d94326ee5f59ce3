// Core framework hot paths: a bus raise nobody listens to, and a variable set that keeps the value.
// Both must allocate nothing; the "allocs/op" counter shows it (0 is the goal).
#include "core/events/GameEventHandler.h"
#include "core/variables/ValueVariables.h"
#include "engine/assets/DataAsset.h"
#include "engine/base/Enum.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_Allocations{0};

} // namespace

// The counting replacement pairs malloc with free; GCC cannot see that both halves are replaced.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace CoreBench {
enum class BenchEventCode { Quiet = 0, Registered = 1 };
ZR_ENUM(BenchEventCode, "CoreBench::BenchEventCode", Quiet, Registered)
} // namespace CoreBench

namespace {

using CoreBench::BenchEventCode;
using Tessarine::Events::GameEventHandler;

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(g_Allocations.load() - before),
                                                     benchmark::Counter::kAvgIterations);
}

// A raise of a key that was never registered.
void BM_BusInvokeUnregisteredKey(benchmark::State& state) {
    GameEventHandler::Invoke(BenchEventCode::Quiet);  // first use makes the tables
    const long before = g_Allocations.load();
    for (auto _ : state) {
        GameEventHandler::Invoke(BenchEventCode::Quiet);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_BusInvokeUnregisteredKey);

// A raise of a key whose listeners were all removed: the entry stays, the lists are empty.
void BM_BusInvokeEmptyEntry(benchmark::State& state) {
    const GameEventHandler::Action listener([] {});
    GameEventHandler::AddActionEvent(BenchEventCode::Registered, listener);
    GameEventHandler::RemoveActionEvent(BenchEventCode::Registered, listener);
    const long before = g_Allocations.load();
    for (auto _ : state) {
        GameEventHandler::Invoke(BenchEventCode::Registered);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_BusInvokeEmptyEntry);

// Baseline: the lookup alone, in a hand-written table of the same shape.
void BM_BaselineMapLookup(benchmark::State& state) {
    std::unordered_map<engine::EnumKey, int> table;
    table[engine::EnumKey(BenchEventCode::Registered)] = 1;
    const engine::EnumKey key(BenchEventCode::Quiet);
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.find(key));
    }
}
BENCHMARK(BM_BaselineMapLookup);

// A set that keeps the value: compared, no handler called.
void BM_VariableSetUnchanged(benchmark::State& state) {
    auto& variable = engine::CreateAsset<IntVariableReference>();
    long calls = 0;
    variable.onValueChanged.Add([&calls](IntVariableReference::Changed) { ++calls; });
    variable.value(7);
    const long before = g_Allocations.load();
    for (auto _ : state) {
        variable.value(7);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
    state.counters["handler calls"] = static_cast<double>(calls - 1);
}
BENCHMARK(BM_VariableSetUnchanged);

// A set that changes the value and calls one handler, for comparison.
void BM_VariableSetChanged(benchmark::State& state) {
    auto& variable = engine::CreateAsset<IntVariableReference>();
    long calls = 0;
    variable.onValueChanged.Add([&calls](IntVariableReference::Changed) { ++calls; });
    int next = 0;
    const long before = g_Allocations.load();
    for (auto _ : state) {
        variable.value(++next);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_VariableSetChanged);

// Baseline: a plain int store and compare.
void BM_BaselineIntStoreCompare(benchmark::State& state) {
    int stored = 7;
    for (auto _ : state) {
        int old = stored;
        stored = 7;
        benchmark::DoNotOptimize(old == stored);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BaselineIntStoreCompare);

} // namespace
