#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "rpg/stats/InitialStat.h"
#include "rpg/stats/StatItemModule.h"

#include <utility>
#include <vector>

namespace Corvane::RPG {

// A stat module with one list of configured stats. Every entry gives a pair, so two entries of one
// stat add up in the entity's table.
class ListStatItemModule : public StatItemModule {
public:
    const std::vector<InitialStat>& initialStats() const noexcept { return m_InitialStats; }
    void initialStats(std::vector<InitialStat> value) { m_InitialStats = std::move(value); }

    // One pair per entry in list order; the level is read again for each.
    Generator<BaseValueStat> GetBaseValueStats() const override;
    // The first entry of that stat, or nullptr.
    const InitialStat* GetInitialStat(StatType statType) const override;

    static void Reflect(engine::TypeBuilder<ListStatItemModule>& t);

private:
    std::vector<InitialStat> m_InitialStats;
};

} // namespace Corvane::RPG
