/*
 * Ties a card to one collectable item and makes it look like that item. The reward module holds
 * the item; name, thumbnail and rarity are written into the card's own modules when the item is
 * set, so later changes to the item are not followed. Equality, hash and text go back to the held
 * item and use its internal name.
 */
#include "gacha/GachaCard_GachaItem.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "items/GachaItemCardRewardModule.h"
#include "items/ItemSOExtensions.h"
#include "items/MonoImageItemModule.h"
#include "items/NameItemModule.h"
#include "items/RarityItemModule.h"

#include <functional>

namespace GachaSystem::Core {

engine::Ref<::GachaItemSO> GachaCard_GachaItem::GachaItemSO() const {
    const auto reward = GetModule<GachaItemCardRewardModule>();
    return reward ? reward->GachaItemSO() : engine::Ref<::GachaItemSO>();
}

void GachaCard_GachaItem::GachaItemSO(engine::Ref<::GachaItemSO> value) {
    // The item is passed on before the null check, so a null one reaches the reward module too,
    // while the card's look stays as it was.
    if (const auto reward = GetModule<GachaItemCardRewardModule>()) reward->GachaItemSO(value);
    const ::GachaItemSO* item = value.get();
    if (item == nullptr) return;
    if (const auto nameModule = GetModule<NameItemModule>())
        nameModule->displayName(ItemSOExtensions::GetDisplayName(*item));
    if (const auto image = GetModule<MonoImageItemModule>())
        image->SetThumbnailSprite(ItemSOExtensions::GetThumbnailImage(*item));
    if (const auto rarity = GetModule<RarityItemModule>())
        rarity->rarityType(ItemSOExtensions::GetRarityType(*item));
}

engine::Ref<GachaCard> GachaCard_GachaItem::Clone(const Params& _params) const {
    engine::Ref<GachaCard> copy = Copy();
    auto* card = dynamic_cast<GachaCard_GachaItem*>(copy.get());
    if (card != nullptr && !_params.empty()) {
        // Tests first that the parameter holds an item reference, then that the reference is not
        // null.
        if (auto item = _params[0].TryGet<engine::Ref<::GachaItemSO>>(); item && *item)
            card->GachaItemSO(*item);
    }
    return copy;
}

bool GachaCard_GachaItem::Equals(const GachaCard* other) const {
    const ::GachaItemSO* item = GachaItemSO().get();
    // A card without an item is not even equal to itself.
    if (item == nullptr) return false;
    const auto* itemCard = dynamic_cast<const GachaCard_GachaItem*>(other);
    if (itemCard == nullptr) return false;
    const ::GachaItemSO* otherItem = itemCard->GachaItemSO().get();
    return otherItem != nullptr &&
           ItemSOExtensions::GetInternalName(*item) == ItemSOExtensions::GetInternalName(*otherItem);
}

int32_t GachaCard_GachaItem::GetHashCode() const {
    const ::GachaItemSO* item = GachaItemSO().get();
    if (item == nullptr) return -1;
    // Hashes the same name Equals compares, so equal cards get equal hashes. The cast narrows the
    // value, so it may be negative, and std::hash need not give the same result in another run: do
    // not save it.
    return static_cast<int32_t>(std::hash<std::string>{}(ItemSOExtensions::GetInternalName(*item)));
}

std::string GachaCard_GachaItem::ToString() const {
    const ::GachaItemSO* item = GachaItemSO().get();
    return "GachaItemCard_" +
           (item != nullptr ? ItemSOExtensions::GetInternalName(*item) : std::string("Null"));
}

void GachaCard_GachaItem::Reflect(engine::TypeBuilder<GachaCard_GachaItem>& t) {
    t.Base<GachaCard>();
}

} // namespace GachaSystem::Core
