#include "live/LiveTypes.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeRegistry.h"

#include <gtest/gtest.h>

// Content names the live services' types by these names; the module also registers the item types.
TEST(LiveTypes, RegistersTheModuleAndTheItemsUnderTheNamesContentUses) {
    RegisterLiveTypes();
    RegisterLiveTypes(); // idempotent
    for (const char* name :
         {"AdsLocation", "Corvane::Monetization::ShopPackType", "Corvane::Monetization::RVButtonBehavior",
          "Corvane::Monetization::CurrencyProductPurchasingHandler", "IAPEventCode", "ShopProductSO",
          "AdsType", "Corvane::Monetization::AdsManager", "Corvane::Monetization::EditorAdsService",
          "Corvane::Monetization::NetworkAdsService", "Corvane::Monetization::RVTicketStateHandle",
          "Corvane::Monetization::IAPManager", "Corvane::Monetization::EditorIAPService",
          "Corvane::Monetization::IAPProductSO", "Corvane::Monetization::IAPPurchasingHandler",
          "Corvane::Monetization::CV_IAPButton", "Corvane::Monetization::CartType"}) {
        EXPECT_NE(engine::TypeRegistry::Instance().Find(name), nullptr) << name;
    }
}

// Editor pickers offer the bus keys of the ads and of the purchases.
TEST(LiveTypes, TheAdAndPurchaseKeysAreEventCodes) {
    RegisterLiveTypes();
    for (const char* name : {"AdvertisingEventCode", "IAPEventCode"}) {
        const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->attributes().Has<EventCodeAttribute>()) << name;
    }
}
