/*
 * Values an item's configured stats at a given or the current level. GetInitialStatValue reads the
 * level from the owning item's modules and hands it on, and the subclass supplies the entry
 * through GetInitialStat.
 */
#include "rpg/stats/StatItemModule.h"

#include "engine/assets/TypeBuilder.h"
#include "items/ItemSO.h"
#include "items/RarityItemModule.h"
#include "items/UpgradableItemModule.h"

namespace Corvane::RPG {

float StatItemModule::GetInitialStatValueByLevel(StatType statType, int32_t level, float defaultValue) const {
    const InitialStat* stat = GetInitialStat(statType);
    // The default stands in for a missing entry only; a configured stat worth 0 still returns 0.
    return stat != nullptr ? stat->GetStatValueByLevel(level) : defaultValue;
}

float StatItemModule::GetInitialStatValue(StatType statType, float defaultValue) const {
    // Calls the virtual by-level method, so a subclass that overrides that one changes this result
    // too.
    return GetInitialStatValueByLevel(statType, CurrentLevel(), defaultValue);
}

int32_t StatItemModule::CurrentLevel() const {
    const ItemSO* item = itemSO().get();
    if (item == nullptr) return 1;
    const auto upgradable = item->GetModule<UpgradableItemModule>();
    return upgradable ? upgradable->upgradeLevel() : 1;
}

RarityType StatItemModule::CurrentRarity() const {
    const ItemSO* item = itemSO().get();
    if (item == nullptr) return RarityType::Common;
    const auto rarity = item->GetModule<RarityItemModule>();
    return rarity ? rarity->rarityType() : RarityType::Common;
}

void StatItemModule::Reflect(engine::TypeBuilder<StatItemModule>& t) {
    t.Base<ItemModule>();
}

} // namespace Corvane::RPG
