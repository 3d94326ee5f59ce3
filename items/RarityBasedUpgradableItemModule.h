#pragma once
#include "items/GachaUpgradableItemModule.h"

// A collected item whose stats are set per rarity: its stat module's level cap is its maximum.
class RarityBasedUpgradableItemModule : public GachaUpgradableItemModule<GachaUpgradeRequirementData> {
public:
    int32_t maxUpgradeLevel() const override;

    static void Reflect(engine::TypeBuilder<RarityBasedUpgradableItemModule>& t);
};
