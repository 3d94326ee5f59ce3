/*
 * Grants one card of the referenced gacha item, then tries to unlock it; without an item it does
 * nothing.
 */
#include "items/GachaItemCardRewardModule.h"

#include "engine/assets/TypeBuilder.h"
#include "gacha/GachaItemSO.h"
#include "items/ItemSOExtensions.h"

void GachaItemCardRewardModule::GrantReward() {
    const ::GachaItemSO* item = gachaItemSO.get();
    if (item == nullptr) return;
    // The card is added first, so the unlock attempt sees the new count.
    ItemSOExtensions::UpdateNumOfCards(*item, ItemSOExtensions::GetNumOfCards(*item) + 1, true);
    ItemSOExtensions::TryUnlockItem(*item, true, true);
}

void GachaItemCardRewardModule::Reflect(engine::TypeBuilder<GachaItemCardRewardModule>& t) {
    t.Base<RewardModule>();
    t.Field("gachaItemSO", &GachaItemCardRewardModule::gachaItemSO).Private();
}
