// Reading a stat that carries 20 modifiers (the value is recomputed on every read), against the same
// arithmetic written by hand over a plain array of (kind, amount) pairs.
#include "bench/AllocationCounter.h"
#include "rpg/stats/RuntimeStat.h"
#include "rpg/stats/StatModifier.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using Corvane::RPG::RuntimeStat;
using Corvane::RPG::StatModifier;
using Corvane::RPG::StatModifierType;
using Corvane::RPG::StatType;

// Compares reading a RuntimeStat that carries modifiers with the same formula over a plain array.
// ModifierAt supplies both sides with an identical sequence, and both start from a base of 10, so
// the difference lies in the stat object's own overhead. Setup happens before the allocation
// counter is created, leaving just the reads in its scope.
constexpr int k_Modifiers = 20;

struct PlainModifier {
    StatModifierType type;
    float value;
};

// A mix of the three kinds, as a fight builds them up.
PlainModifier ModifierAt(int i) {
    // Cycles through the enumerators with values 0 to 2. Multiplicative amounts stay near 1 so the
    // product doesn't explode: at i = 4 a factor would be 1.04, while either other kind would get
    // 0.9.
    const auto type = static_cast<StatModifierType>(i % 3);
    const float value = type == StatModifierType::Multiplicative ? 1.0f + 0.01f * static_cast<float>(i)
                                                                 : 0.5f + 0.1f * static_cast<float>(i);
    return {type, value};
}

void BM_RuntimeStatValue20(benchmark::State& state) {
    const auto stat = RuntimeStat::Create(StatType::AttackDamage, 10.0f);
    std::vector<std::shared_ptr<StatModifier>> modifiers;
    for (int i = 0; i < k_Modifiers; ++i) {
        const PlainModifier m = ModifierAt(i);
        modifiers.push_back(StatModifier::Create(StatType::AttackDamage, m.type, m.value));
        stat->AddModifier(modifiers.back());
    }
    const RuntimeStat* read = stat.get();
    {
        bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            // Makes the compiler assume the pointer may have changed, so the value can't be
            // computed once and reused across iterations.
            benchmark::DoNotOptimize(read);
            benchmark::DoNotOptimize(read->value());
        }
    }
    RuntimeStat::Release(stat, true);
}
BENCHMARK(BM_RuntimeStatValue20);

// Sums flat and percentage amounts and multiplies factors separately, so the order of kinds in the
// array doesn't matter. Base 10 with flat 2, percent 0.5 and factor 1.1 gives 1.1 * (1.5 * 12) =
// 19.8. A count of zero returns the base.
float HandValue(float base, const PlainModifier* modifiers, int count) {
    float flat = 0.0f;
    float percent = 0.0f;
    float factor = 1.0f;
    for (int i = 0; i < count; ++i) {
        switch (modifiers[i].type) {
        case StatModifierType::Flat:
            flat += modifiers[i].value;
            break;
        case StatModifierType::PercentageAdditive:
            percent += modifiers[i].value;
            break;
        case StatModifierType::Multiplicative:
            factor *= modifiers[i].value;
            break;
        }
    }
    return factor * ((1.0f + percent) * (base + flat));
}

void BM_HandStatValue20(benchmark::State& state) {
    std::array<PlainModifier, k_Modifiers> modifiers{};
    for (int i = 0; i < k_Modifiers; ++i)
        modifiers[static_cast<std::size_t>(i)] = ModifierAt(i);
    const PlainModifier* data = modifiers.data();
    // Not const, so that DoNotOptimize below can treat it as modified.
    float base = 10.0f;
    {
        bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            // The compiler may not fold the loop away between iterations.
            benchmark::DoNotOptimize(data);
            benchmark::DoNotOptimize(base);
            benchmark::DoNotOptimize(HandValue(base, data, k_Modifiers));
        }
    }
}
BENCHMARK(BM_HandStatValue20);

} // namespace
