/*
 * Picks a stat list and a level cap by the item's current rarity. The methods share FindData but
 * treat a missing rarity differently: the stat pairs fall back to another entry, the single lookup
 * gives null, and the cap falls back to a constant.
 */
#include "rpg/stats/RarityBasedStatsItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/log/Log.h"

#include <cstddef>

namespace Corvane::RPG {

// The pointer leads into the map, so it is valid only while that entry stays there.
const RarityBasedStatsItemModule::Data* RarityBasedStatsItemModule::FindData(RarityType rarity) const {
    const auto& map = m_StatByRarity.dictionary();
    const auto found = map.find(rarity);
    return found != map.end() ? &found->second : nullptr;
}

void RarityBasedStatsItemModule::LogMissing(RarityType rarity) {
    engine::Log::Error(engine::Format("Missing config stats for rarity {0}", engine::EnumText(rarity)));
}

Generator<IStatContributor::BaseValueStat> RarityBasedStatsItemModule::GetBaseValueStats() const {
    // Rarity is read once, when the reader takes its first step, so one pass stays with one list.
    // The level is read again for each pair.
    const RarityType rarity = CurrentRarity();
    const Data* data = FindData(rarity);
    if (data == nullptr) {
        LogMissing(rarity);
        const auto& map = m_StatByRarity.dictionary();
        // The check on load covers only deserialized content; a map filled through statByRarity()
        // can still be empty here, and begin() then has no entry to read.
        if (map.empty()) co_return;
        data = &map.begin()->second;
    }
    for (std::size_t i = 0; i < data->InitialStat.size(); ++i) {
        const InitialStat& stat = data->InitialStat[i];
        co_yield BaseValueStat(stat.statType(), stat.GetStatValueByLevel(CurrentLevel()));
    }
}

const InitialStat* RarityBasedStatsItemModule::GetInitialStat(StatType statType) const {
    const Data* data = FindData(CurrentRarity());
    // No fallback and no log here, so a stat that GetBaseValueStats yields from the fallback entry
    // isn't found by this lookup.
    if (data == nullptr) return nullptr;
    for (const InitialStat& stat : data->InitialStat) {
        if (stat.statType() == statType) return &stat;
    }
    return nullptr;
}

int32_t RarityBasedStatsItemModule::MaxStatLevel() const {
    const RarityType rarity = CurrentRarity();
    const Data* data = FindData(rarity);
    if (data == nullptr) {
        LogMissing(rarity);
        // The cap isn't borrowed from the fallback entry: its stats are used, but its LevelMax is
        // not.
        return k_UncappedStatLevel;
    }
    return data->LevelMax;
}

// Without any entry there is nothing to fall back to when a rarity is missing: refuse such content
// when it is read rather than in the middle of a fight.
void RarityBasedStatsItemModule::OnAfterDeserialize() {
    if (m_StatByRarity.Count() == 0)
        throw engine::ArgumentError("RarityBasedStatsItemModule: m_StatByRarity needs at least one rarity");
}

void RarityBasedStatsItemModule::Data::Reflect(engine::TypeBuilder<Data>& t) {
    t.Field("LevelMax", &Data::LevelMax);
    t.Field("InitialStat", &Data::InitialStat);
}

void RarityBasedStatsItemModule::Reflect(engine::TypeBuilder<RarityBasedStatsItemModule>& t) {
    t.Base<StatItemModule>();
    t.Attribute(CustomInspectorName("Rarity Based Stats Module"));
    t.Field("m_StatByRarity", &RarityBasedStatsItemModule::m_StatByRarity).Private();
}

} // namespace Corvane::RPG
