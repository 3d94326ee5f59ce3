#include "gacha/GachaTypes.h"
#include "engine/assets/TypeRegistry.h"

#include <gtest/gtest.h>

// Content names the pack-opening types by these names; the module also registers the item types.
TEST(GachaTypes, RegistersTheModuleAndTheItemsUnderTheNamesContentUses) {
    RegisterGachaTypes();
    RegisterGachaTypes(); // idempotent
    for (const char* name :
         {"GachaItemSO", "GachaSystem::Core::GachaPack", "GachaSystem::Core::GachaPacksCollection",
          "GachaSystem::Core::GuaranteedCardsCount", "GachaSystem::Core::PackRngInfo",
          "GachaSystem::Core::RandomPackStrategySO", "UnpackEventCode", "ItemSO",
          "RandomGachaPackRewardModule"}) {
        EXPECT_NE(engine::TypeRegistry::Instance().Find(name), nullptr) << name;
    }
}
