// Core framework hot paths: a bus raise nobody listens to, and a variable set that keeps the value.
// That both allocate nothing is checked by tests/core/AllocationTest.cpp (the benchmark program already
// replaces the global allocator in other files, so this one only times).
#include "core/events/GameEventHandler.h"
#include "core/variables/ValueVariables.h"
#include "engine/assets/DataAsset.h"
#include "engine/base/Enum.h"

#include <benchmark/benchmark.h>

#include <unordered_map>

namespace CoreBench {
enum class BenchEventCode { Quiet = 0, Registered = 1 };
ZR_ENUM(BenchEventCode, "CoreBench::BenchEventCode", Quiet, Registered)
} // namespace CoreBench

namespace {

using CoreBench::BenchEventCode;
using Tessarine::Events::GameEventHandler;

// A raise of a key that was never registered.
void BM_BusInvokeUnregisteredKey(benchmark::State& state) {
    GameEventHandler::Invoke(BenchEventCode::Quiet);  // first use makes the tables
    for (auto _ : state) {
        GameEventHandler::Invoke(BenchEventCode::Quiet);
    }
}
BENCHMARK(BM_BusInvokeUnregisteredKey);

// A raise of a key whose listeners were all removed: the entry stays, the lists are empty.
void BM_BusInvokeEmptyEntry(benchmark::State& state) {
    const GameEventHandler::Action listener([] {});
    GameEventHandler::AddActionEvent(BenchEventCode::Registered, listener);
    GameEventHandler::RemoveActionEvent(BenchEventCode::Registered, listener);
    for (auto _ : state) {
        GameEventHandler::Invoke(BenchEventCode::Registered);
    }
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
    for (auto _ : state) {
        variable.value(7);
        benchmark::ClobberMemory();
    }
    state.counters["handler calls"] = static_cast<double>(calls - 1);
}
BENCHMARK(BM_VariableSetUnchanged);

// A set that changes the value and calls one handler, for comparison.
void BM_VariableSetChanged(benchmark::State& state) {
    auto& variable = engine::CreateAsset<IntVariableReference>();
    long calls = 0;
    variable.onValueChanged.Add([&calls](IntVariableReference::Changed) { ++calls; });
    int next = 0;
    for (auto _ : state) {
        variable.value(++next);
    }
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
