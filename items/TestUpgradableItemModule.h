#pragma once
#include "items/GachaUpgradableItemModule.h"

// The plain table-driven upgrade of a collected item.
class TestUpgradableItemModule : public GachaUpgradableItemModule<GachaUpgradeRequirementData> {
public:
    static void Reflect(engine::TypeBuilder<TestUpgradableItemModule>& t);
};
