/*
 * Takes the upgrade cap from the item's rarity-based stat module, looked up on each call, so the
 * cap follows the module the item has at that moment.
 */
#include "items/RarityBasedUpgradableItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include "rpg/stats/RarityBasedStatsItemModule.h"

int32_t RarityBasedUpgradableItemModule::maxUpgradeLevel() const {
    const ItemSO* item = itemSO().get();
    if (item != nullptr) {
        if (const auto stats = item->GetModule<Corvane::RPG::RarityBasedStatsItemModule>())
            return stats->MaxStatLevel();
    }
    // Without an item or such a stat module, the base class decides.
    return GachaUpgradableItemModule::maxUpgradeLevel();
}

void RarityBasedUpgradableItemModule::Reflect(engine::TypeBuilder<RarityBasedUpgradableItemModule>& t) {
    t.Base<GachaUpgradableItemModule<GachaUpgradeRequirementData>>();
    t.Attribute(CustomInspectorName("Rarity Based Upgradable Module"));
}
