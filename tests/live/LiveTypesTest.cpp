#include "live/LiveTypes.h"
#include "engine/assets/TypeRegistry.h"

#include <gtest/gtest.h>

// Content names the live services' types by these names; the module also registers the item types.
TEST(LiveTypes, RegistersTheModuleAndTheItemsUnderTheNamesContentUses) {
    RegisterLiveTypes();
    RegisterLiveTypes(); // idempotent
    for (const char* name :
         {"AdsLocation", "Corvane::Monetization::ShopPackType", "Corvane::Monetization::RVButtonBehavior",
          "Corvane::Monetization::CurrencyProductPurchasingHandler", "IAPEventCode", "ShopProductSO"}) {
        EXPECT_NE(engine::TypeRegistry::Instance().Find(name), nullptr) << name;
    }
}
