/*
 * Turns a flat list of configured stats into lazy pairs for the stat table, and finds single
 * entries by type.
 */
#include "rpg/stats/ListStatItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include <cstddef>

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

Generator<IStatContributor::BaseValueStat> ListStatItemModule::GetBaseValueStats() const {
    // By index: the list may change between two pairs while the reader reacts to the first.
    for (std::size_t i = 0; i < m_InitialStats.size(); ++i) {
        // The reference is taken anew on each pass and not used after the yield, since a list
        // changed meanwhile may have moved its entries. The pair carries its own type and value.
        const InitialStat& stat = m_InitialStats[i];
        co_yield BaseValueStat(stat.statType(), stat.GetStatValueByLevel(CurrentLevel()));
    }
}

const InitialStat* ListStatItemModule::GetInitialStat(StatType statType) const {
    for (const InitialStat& stat : m_InitialStats) {
        if (stat.statType() == statType) return &stat;
    }
    return nullptr;
}

void ListStatItemModule::Reflect(engine::TypeBuilder<ListStatItemModule>& t) {
    t.Base<StatItemModule>();
    t.Attribute(CustomInspectorName("Stat Module"));
    t.Field("m_InitialStats", &ListStatItemModule::m_InitialStats).Private();
}

} // namespace Corvane::RPG
