#pragma once
#include "engine/object/Ref.h"
#include "gacha/GachaCard.h"
#include "gacha/GachaItemSO.h"

namespace GachaSystem::Core {

// One card of a collectable item, carried by the card's GachaItemCardRewardModule. Cards of items with
// the same internal name are equal; a card without an item equals nothing.
class GachaCard_GachaItem : public GachaCard {
public:
    // None without the module.
    virtual engine::Ref<::GachaItemSO> GachaItemSO() const;
    // Stores the item when the module is there, then makes the card look like the item: its display
    // name, thumbnail and rarity, each into the card's module of that kind when it has one.
    virtual void GachaItemSO(engine::Ref<::GachaItemSO> value);

    // Parameters: [0] the item (a GachaItemSO or a kind of it).
    engine::Ref<GachaCard> Clone(const Params& _params) const override;

    bool Equals(const GachaCard* other) const override;
    // -1 without an item, else the internal name's hash.
    int32_t GetHashCode() const override;
    // "GachaItemCard_" + the item's internal name, or "Null" without an item.
    std::string ToString() const override;

    static void Reflect(engine::TypeBuilder<GachaCard_GachaItem>& t);
};

} // namespace GachaSystem::Core
