#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/ISerializationCallbackReceiver.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "items/RarityType.h"
#include "rpg/stats/InitialStat.h"
#include "rpg/stats/StatItemModule.h"

#include <cstdint>
#include <vector>

namespace Corvane::RPG {

// A stat module keyed by the item's rarity: each rarity has its own stat list and its own highest
// stat level. A rarity without an entry is logged and falls back to the first entry for its stats. A
// map without any entry is refused when the content is read.
class RarityBasedStatsItemModule : public StatItemModule, public engine::ISerializationCallbackReceiver {
public:
    class Data {
    public:
        int32_t LevelMax = 0;
        std::vector<Corvane::RPG::InitialStat> InitialStat;

        static void Reflect(engine::TypeBuilder<Data>& t);
    };
    using StatByRarity = Tessarine::SerializedDataStructure::SerializedDictionary<RarityType, Data>;

    const StatByRarity& statByRarity() const noexcept { return m_StatByRarity; }
    StatByRarity& statByRarity() noexcept { return m_StatByRarity; }

    // The rarity's stats (the first entry's, logged, when the rarity has none) at the current level.
    Generator<BaseValueStat> GetBaseValueStats() const override;
    // The first entry of that stat in the rarity's list; nullptr when the rarity has no entry.
    const InitialStat* GetInitialStat(StatType statType) const override;
    // The rarity's LevelMax; uncapped (logged) when the rarity has no entry.
    int32_t MaxStatLevel() const override;

    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override;

    static void Reflect(engine::TypeBuilder<RarityBasedStatsItemModule>& t);

private:
    const Data* FindData(RarityType rarity) const;
    static void LogMissing(RarityType rarity);

    StatByRarity m_StatByRarity;
};

} // namespace Corvane::RPG
