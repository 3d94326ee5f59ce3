/*
 * Works out one stat from a set of contributors without touching a live entity. It fills a
 * temporary pooled RuntimeStat, so the result follows the same formula as a stat in use.
 */
#include "rpg/stats/StatSystemExtensions.h"

#include "engine/base/Enum.h"
#include "rpg/stats/RuntimeStat.h"

namespace Corvane::RPG {

std::string StatSystemExtensions::ToId(StatType statType) {
    return engine::EnumText(statType);
}

float StatSystemExtensions::CalculateStatValue(StatType statType,
                                               std::span<const IStatContributor* const> statContributors) {
    if (statContributors.empty()) return 0.0f;
    const std::shared_ptr<RuntimeStat> stat = RuntimeStat::Create(statType, 0.0f);
    for (const IStatContributor* contributor : statContributors) {
        if (contributor == nullptr) continue;
        for (const auto& [type, amount] : contributor->GetBaseValueStats()) {
            if (type == statType) {
                // Base amounts add up across contributors: 10 from one and 5 from another give 15.
                // The change event raised here reaches no one, as Create installed an empty
                // handler.
                stat->baseValue(stat->baseValue() + amount);
                break;
            }
        }
        for (const auto& modifier : contributor->GetStatModifiers()) {
            if (modifier && modifier->statType() == statType) {
                stat->AddModifier(modifier);
                break;
            }
        }
    }
    // Must be read before Release, which empties the modifier list.
    const float value = stat->value();
    // The modifiers stay with their contributors.
    RuntimeStat::Release(stat, false);
    return value;
}

} // namespace Corvane::RPG
