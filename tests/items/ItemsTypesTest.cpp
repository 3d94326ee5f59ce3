/*
 * Guards the link between content and code: content names a type by a string, and
 * engine::TypeRegistry must find that string once RegisterItemsTypes has run. Each of the two
 * tests registers first and then looks up its own list of names in the shared registry instance.
 * Only the presence of an entry is tested, not its fields, its base or the type behind it. A
 * renamed type therefore needs its name changed both in the list here and in the content that uses
 * it.
 */
#include "items/ItemsTypes.h"
#include "engine/assets/TypeRegistry.h"

#include <gtest/gtest.h>

// Content names the item types by these names; the module also registers the core types it builds on.
TEST(ItemsTypes, RegistersTheModuleAndCoreUnderTheNamesContentUses) {
    RegisterItemsTypes();
    RegisterItemsTypes(); // idempotent
    // Names are matched as written text, so nested and template types are spelled out in full, as
    // in MultiImageItemModule::SpriteBlock and Range<int>.
    for (const char* name : {"ItemModule",
                             "VarietyItemModule",
                             "ItemSO",
                             "ItemSOVariable",
                             "ItemSOVariableReference",
                             "ItemListSO",
                             "ItemManagerSO",
                             "CurrencyType",
                             "RarityType",
                             "ShopProductSO",
                             "CurrencyProductSO",
                             "ShopProductExchangeRatioVariable",
                             "PPrefItemSOVariable",
                             "SaveFileItemSOsVariable",
                             "IntVariable",
                             "PPrefIntVariable",
                             "Range<int>",
                             "SavedDataSO",
                             "RarityItemModule",
                             "UpgradableItemModule",
                             "NameItemModule",
                             "DescriptionItemModule",
                             "ImageItemModule",
                             "MonoImageItemModule",
                             "MultiImageItemModule",
                             "MultiImageItemModule::SpriteBlock",
                             "ModelPrefabItemModule",
                             "GameObjectModelPrefabItemModule",
                             "FormItemModule",
                             "ItemSO::VarietyData",
                             "ProductType",
                             "ShopBuyButton",
                             "CurrencyBuyButton",
                             "CurrencyExchangePopupEventCode",
                             "CurrencyExchangePopupUI",
                             "MultiplyRewardArc",
                             "ItemListView",
                             "ItemCell",
                             "ItemCursor"}) {
        // EXPECT rather than ASSERT: the loop goes on after a missing name, so one run reports
        // them all, and the streamed name tells which lookup came back null.
        EXPECT_NE(engine::TypeRegistry::Instance().Find(name), nullptr) << name;
    }
}

TEST(ItemsTypes, RegistersRewardsCataloguesUpgradesAvatarsAndFusion) {
    // Registered here too, so that this test also passes when run alone; after the test above it
    // is one more repeated call.
    RegisterItemsTypes();
    for (const char* name :
         {"RewardModule", "PunishmentModule", "CurrencyRewardModule", "GachaItemCardRewardModule",
          "PvPBoosterType", "PvPBoosterRewardModule", "RandomGachaPackRewardModule",
          "CurrencyPunishmentModule", "ItemManagementEventCode", "GachaUpgradeRequirementData",
          "RarityBasedUpgradableItemModule", "TestUpgradableItemModule", "AvatarItemSO", "AvatarManagerSO",
          "PlayerAvatarUI", "SameItemFusionValidator", "ItemFusionMaterial", "ItemFusionRecipe",
          "ItemFusionSO"}) {
        EXPECT_NE(engine::TypeRegistry::Instance().Find(name), nullptr) << name;
    }
}
