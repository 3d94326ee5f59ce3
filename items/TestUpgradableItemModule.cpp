/*
 * Registers the module on top of its gacha base and gives it its inspector name.
 */
#include "items/TestUpgradableItemModule.h"

#include "core/serialization/EditorAttributes.h"

void TestUpgradableItemModule::Reflect(engine::TypeBuilder<TestUpgradableItemModule>& t) {
    t.Base<GachaUpgradableItemModule<GachaUpgradeRequirementData>>();
    t.Attribute(CustomInspectorName("Test Upgradable Module"));
}
