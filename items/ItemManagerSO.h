#pragma once
#include "core/events/EventCode.h"
#include "core/events/ParamEvent.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "items/ItemListSO.h"
#include "items/ResourceLocation.h"
#include "live/AdsLocation.h"

#include <string>
#include <vector>

class CardItemModule;
class NewItemModule;
class PPrefItemSOVariable;
class UnlockableItemModule;
class UpgradableItemModule;

// An item catalogue: the items of one kind, the one in use, and the buy flows. While the asset is
// enabled it turns its items' module events (unlock, cards, upgrade, new flag) into bus events that
// carry the catalogue first. `ItemManagerSO<>` is the untyped catalogue, `ItemManagerSO<T>` the same
// catalogue typed by an item class T.
template <class T = void> class ItemManagerSO;

template <> class ItemManagerSO<void> : public ItemListSO {
public:
    using Payload = Tessarine::Events::Payload;
    using EventCode = Tessarine::Events::EventCode;

    virtual const EventCode& itemUsedEventCode() const { return m_ItemUsedEventCode; }
    virtual const EventCode& itemSelectedEventCode() const { return m_ItemSelectedEventCode; }
    virtual const EventCode& itemUnlockedEventCode() const { return m_ItemUnlockedEventCode; }
    virtual const EventCode& itemCardChangedEventCode() const { return m_ItemCardChangedEventCode; }
    virtual const EventCode& itemUpgradedEventCode() const { return m_ItemUpgradedEventCode; }
    virtual const EventCode& itemNewStateChangedEventCode() const { return m_ItemNewStateChangedEventCode; }
    // The translation of the catalogue's name term.
    virtual std::string displayName() const;
    virtual const std::string& analyticsName() const { return m_AnalyticsName; }
    virtual AdsLocation adsLocation() const { return m_AdsLocation; }
    virtual ResourceLocation resourceLocation() const { return m_ResourceLocation; }
    // The stored item in use; none without an in-use variable.
    virtual engine::Ref<ItemSO> currentItemInUse() const;
    virtual int itemCount() const { return count(); }
    // The list variable's current list, in order.
    virtual std::vector<engine::Ref<ItemSO>> items() const { return *value(); }

    // Raise the catalogue's bus keys with the payload. Used, selected and unlocked also raise the
    // shared ItemManagementEventCode key first. A key left unset, or naming no registered enum value,
    // is not raised.
    virtual void NotifyItemUsedEvent(const Payload& eventData);
    virtual void NotifyItemSelectedEvent(const Payload& eventData);
    virtual void NotifyItemUnlockedEvent(const Payload& eventData);
    virtual void NotifyItemCardChangedEvent(const Payload& eventData);
    virtual void NotifyItemUpgradedEvent(const Payload& eventData);
    virtual void NotifyItemNewStateChangedEvent(const Payload& eventData);

    // Attach or detach the catalogue's handlers to the item's unlock, card, upgrade and new-flag events.
    virtual void SubscribeToItemEvents(ItemSO& item);
    virtual void UnsubscribeFromItemEvents(ItemSO& item);
    virtual void OnItemUnlocked(UnlockableItemModule& module);
    virtual void OnItemCardChanged(CardItemModule& module);
    virtual void OnItemUpgradeLevelChanged(UpgradableItemModule& module);
    virtual void OnItemNewStateChanged(NewItemModule& module);

    template <class U> U* Cast() { return dynamic_cast<U*>(this); }
    // The items that are a T, in list order.
    template <class T> std::vector<engine::Ref<T>> GetItems() const {
        std::vector<engine::Ref<T>> typed;
        for (const engine::Ref<ItemSO>& item : *value()) {
            if (auto* asT = dynamic_cast<T*>(item.get())) typed.emplace_back(asT);
        }
        return typed;
    }
    template <class T> engine::Ref<T> GetCurrentItemInUsed() const {
        return engine::Ref<T>(dynamic_cast<T*>(currentItemInUse().get()));
    }

    // The item's price (its first currency leaf) is affordable; false for an item without a price.
    virtual bool IsAffordable(const ItemSO& item) const;
    // A locked item is ignored; otherwise the item (or none) becomes the one in use and the used
    // notification is raised, also when it was already in use.
    virtual void Use(engine::Ref<ItemSO> item);
    // Stores nothing; raises the selected notification.
    virtual void Select(engine::Ref<ItemSO> currentSelectedItem, engine::Ref<ItemSO> previousSelectedItem);
    // Tests the unlock requirements without paying; an unlocked item is marked new.
    virtual bool TryUnlock(const ItemSO& item, bool isNotify);
    // Pays the whole price (logged at this catalogue's location with the item's analytics name), then
    // stores the unlock, notifies and marks the item new. Nothing is paid when the unlock is refused.
    virtual bool TryUnlockByCurrency(const ItemSO& item);
    // Counts one watched ad; the watch that completes the count unlocks.
    virtual bool TryUnlockByRewardedAd(const ItemSO& item);
    // A uniformly drawn item; none for an empty catalogue.
    virtual engine::Ref<ItemSO> GetRandomItem() const;

    static void Reflect(engine::TypeBuilder<ItemManagerSO<void>>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RaiseOwnKey(const EventCode& code, const Payload& eventData) const;
    Payload ItemPayload(const ItemSO* item) const;

    EventCode m_ItemUsedEventCode;
    EventCode m_ItemSelectedEventCode;
    EventCode m_ItemUnlockedEventCode;
    EventCode m_ItemCardChangedEventCode;
    EventCode m_ItemUpgradedEventCode;
    EventCode m_ItemNewStateChangedEventCode;
    std::string m_DisplayNameTerm;
    std::string m_AnalyticsName;
    AdsLocation m_AdsLocation = AdsLocation::None;
    ResourceLocation m_ResourceLocation = ResourceLocation::None;
    engine::Ref<PPrefItemSOVariable> m_CurrentItemInUse;
};

template <class T> class ItemManagerSO : public ItemManagerSO<void> {
public:
    virtual engine::Ref<T> currentGenericItemInUse() const { return GetCurrentItemInUsed<T>(); }
    virtual std::vector<engine::Ref<T>> genericItems() const { return GetItems<T>(); }
};
