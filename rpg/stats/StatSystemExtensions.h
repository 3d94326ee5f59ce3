#pragma once
#include "rpg/stats/IStatContributor.h"
#include "rpg/stats/StatModifier.h"
#include "rpg/stats/StatType.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

namespace Corvane::RPG {

class StatSystemExtensions {
public:
    // The value's name ("AttackDamage"): the id of the stat's row in the global stat table.
    static std::string ToId(StatType statType);
    static std::shared_ptr<StatModifier> Clone(const StatModifier& modifier) {
        return StatModifier::Clone(modifier);
    }

    // The value one stat would have from these contributors alone: per contributor, its first base
    // amount and its first modifier of that stat. 0 without contributors.
    static float CalculateStatValue(StatType statType,
                                    std::span<const IStatContributor* const> statContributors);
    static float CalculateStatValue(StatType statType,
                                    std::initializer_list<const IStatContributor*> statContributors) {
        return CalculateStatValue(statType, std::span<const IStatContributor* const>(
                                                statContributors.begin(), statContributors.size()));
    }
};

} // namespace Corvane::RPG
