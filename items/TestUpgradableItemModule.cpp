#include "items/TestUpgradableItemModule.h"

void TestUpgradableItemModule::Reflect(engine::TypeBuilder<TestUpgradableItemModule>& t) {
    t.Base<GachaUpgradableItemModule<GachaUpgradeRequirementData>>();
}
