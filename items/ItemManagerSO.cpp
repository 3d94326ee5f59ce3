/*
 * Turns what happens to a catalogue's items into bus events and decides when an item may be used
 * or unlocked. While the catalogue is enabled it listens to its items' modules; a module's change
 * comes in through an OnItem handler, becomes a payload starting with the catalogue and the item,
 * and leaves through a Notify method. Use and Select raise their events directly. The unlock
 * methods check their own conditions and leave the unlocking to the item helpers.
 */
#include "items/ItemManagerSO.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/LocalizationHelper.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"
#include "items/CardItemModule.h"
#include "items/CurrencyManager.h"
#include "items/ItemManagementEventCode.h"
#include "items/ItemSOExtensions.h"
#include "items/NewItemModule.h"
#include "items/PPrefItemSOVariable.h"
#include "items/ResourceLocationProvider.h"
#include "items/UnlockableItemModule.h"
#include "items/UpgradableItemModule.h"

#include <memory>

using Tessarine::Events::GameEventHandler;

namespace {

// The key an author picked, or none when it is unset or names nothing registered (logged).
engine::EnumKey ResolveKey(const Tessarine::Events::EventCode& code) {
    // Both parts are needed to form a key. Unset is a normal state, so it gives the empty key
    // without a log entry.
    if (code.eventType().empty() || code.eventCodeText().empty()) return {};
    try {
        // The lookup throws for a key that is not registered. Catching it here keeps one badly set
        // catalogue from breaking the item change that raised the event.
        return code.eventCode();
    } catch (const engine::Error& error) {
        engine::Log::Error(std::string("Item catalogue event code: ") + error.what());
        return {};
    }
}

void RaiseIfSet(const Tessarine::Events::EventCode& code, const Tessarine::Events::Payload& eventData) {
    const engine::EnumKey key = ResolveKey(code);
    if (!key.empty()) GameEventHandler::Invoke(key, eventData);
}

// References hold non-const items, while the unlock and payload code works with const ones. A null
// item gives an empty reference.
engine::Ref<ItemSO> RefOf(const ItemSO* item) {
    return engine::Ref<ItemSO>(const_cast<ItemSO*>(item));
}

} // namespace

std::string ItemManagerSO<void>::displayName() const {
    return LocalizationHelper::TranslateTerm(m_DisplayNameTerm);
}

// Without a variable assigned the result is an empty reference, the same as when no item is in
// use.
engine::Ref<ItemSO> ItemManagerSO<void>::currentItemInUse() const {
    const PPrefItemSOVariable* variable = m_CurrentItemInUse.get();
    return variable != nullptr ? variable->value() : engine::Ref<ItemSO>();
}

// Receivers read the payload by position: 0 is the catalogue, 1 the item. Extra values must be
// appended after these two.
ItemManagerSO<void>::Payload ItemManagerSO<void>::ItemPayload(const ItemSO* item) const {
    return {engine::Boxed(engine::Ref<ItemManagerSO<void>>(const_cast<ItemManagerSO<void>*>(this))),
            engine::Boxed(RefOf(item))};
}

void ItemManagerSO<void>::RaiseOwnKey(const EventCode& code, const Payload& eventData) const {
    RaiseIfSet(code, eventData);
}

// The shared key goes out first and the catalogue's own key second, with the same payload. A
// receiver listening to both is called twice.
void ItemManagerSO<void>::NotifyItemUsedEvent(const Payload& eventData) {
    GameEventHandler::Invoke(ItemManagementEventCode::OnItemUsed, eventData);
    RaiseOwnKey(m_ItemUsedEventCode, eventData);
}

void ItemManagerSO<void>::NotifyItemSelectedEvent(const Payload& eventData) {
    GameEventHandler::Invoke(ItemManagementEventCode::OnItemSelected, eventData);
    RaiseOwnKey(m_ItemSelectedEventCode, eventData);
}

void ItemManagerSO<void>::NotifyItemUnlockedEvent(const Payload& eventData) {
    GameEventHandler::Invoke(ItemManagementEventCode::OnItemUnlocked, eventData);
    RaiseOwnKey(m_ItemUnlockedEventCode, eventData);
}

// Card, upgrade and new-state changes have no shared key. Without an own key set on the catalogue,
// nothing is raised for them.
void ItemManagerSO<void>::NotifyItemCardChangedEvent(const Payload& eventData) {
    RaiseOwnKey(m_ItemCardChangedEventCode, eventData);
}

void ItemManagerSO<void>::NotifyItemUpgradedEvent(const Payload& eventData) {
    RaiseOwnKey(m_ItemUpgradedEventCode, eventData);
}

void ItemManagerSO<void>::NotifyItemNewStateChangedEvent(const Payload& eventData) {
    RaiseOwnKey(m_ItemNewStateChangedEventCode, eventData);
}

// An item may lack some of these modules, so each is hooked only when present. Every hook added
// here needs its match in UnsubscribeFromItemEvents.
void ItemManagerSO<void>::SubscribeToItemEvents(ItemSO& item) {
    if (const auto unlock = item.GetModule<UnlockableItemModule>())
        unlock->onItemUnlocked.Add(this, &ItemManagerSO<void>::OnItemUnlocked);
    if (const auto cards = item.GetModule<CardItemModule>())
        cards->onNumOfCardsChanged.Add(this, &ItemManagerSO<void>::OnItemCardChanged);
    if (const auto upgrade = item.GetModule<UpgradableItemModule>())
        upgrade->onUpgradeLevelChanged.Add(this, &ItemManagerSO<void>::OnItemUpgradeLevelChanged);
    if (const auto isNew = item.GetModule<NewItemModule>())
        isNew->onNewStateChanged.Add(this, &ItemManagerSO<void>::OnItemNewStateChanged);
}

// Mirrors SubscribeToItemEvents with the same owner and handlers; one left out would keep calling
// into a disabled catalogue.
void ItemManagerSO<void>::UnsubscribeFromItemEvents(ItemSO& item) {
    if (const auto unlock = item.GetModule<UnlockableItemModule>())
        unlock->onItemUnlocked.Remove(this, &ItemManagerSO<void>::OnItemUnlocked);
    if (const auto cards = item.GetModule<CardItemModule>())
        cards->onNumOfCardsChanged.Remove(this, &ItemManagerSO<void>::OnItemCardChanged);
    if (const auto upgrade = item.GetModule<UpgradableItemModule>())
        upgrade->onUpgradeLevelChanged.Remove(this, &ItemManagerSO<void>::OnItemUpgradeLevelChanged);
    if (const auto isNew = item.GetModule<NewItemModule>())
        isNew->onNewStateChanged.Remove(this, &ItemManagerSO<void>::OnItemNewStateChanged);
}

void ItemManagerSO<void>::OnItemUnlocked(UnlockableItemModule& module) {
    NotifyItemUnlockedEvent(ItemPayload(module.itemSO().get()));
}

// Appends the count as an int in position 2, for example [catalogue, item, 5]. The upgrade handler
// does the same with the level, and the new-state handler with a bool.
void ItemManagerSO<void>::OnItemCardChanged(CardItemModule& module) {
    Payload eventData = ItemPayload(module.itemSO().get());
    eventData.emplace_back(static_cast<int>(module.numOfCards()));
    NotifyItemCardChangedEvent(eventData);
}

void ItemManagerSO<void>::OnItemUpgradeLevelChanged(UpgradableItemModule& module) {
    Payload eventData = ItemPayload(module.itemSO().get());
    eventData.emplace_back(static_cast<int>(module.upgradeLevel()));
    NotifyItemUpgradedEvent(eventData);
}

void ItemManagerSO<void>::OnItemNewStateChanged(NewItemModule& module) {
    Payload eventData = ItemPayload(module.itemSO().get());
    eventData.emplace_back(module.isNew());
    NotifyItemNewStateChangedEvent(eventData);
}

void ItemManagerSO<void>::OnEnable() {
    // The base is enabled before the items are hooked and disabled after they are unhooked, so the
    // two methods undo each other in reverse order.
    ItemListSO::OnEnable();
    for (const engine::Ref<ItemSO>& item : *value()) {
        if (ItemSO* target = item.get()) SubscribeToItemEvents(*target);
    }
}

void ItemManagerSO<void>::OnDisable() {
    for (const engine::Ref<ItemSO>& item : *value()) {
        if (ItemSO* target = item.get()) UnsubscribeFromItemEvents(*target);
    }
    ItemListSO::OnDisable();
}

// An item without a price counts as not affordable rather than free, and so does any item while
// there is no currency manager.
bool ItemManagerSO<void>::IsAffordable(const ItemSO& item) const {
    if (!ItemSOExtensions::IsPricedItem(item)) return false;
    const CurrencyManager* manager = CurrencyManager::Instance();
    return manager != nullptr && manager->IsAffordable(ItemSOExtensions::GetPriceCurrencyType(item),
                                                       ItemSOExtensions::GetPrice(item));
}

void ItemManagerSO<void>::Use(engine::Ref<ItemSO> item) {
    // A locked item is ignored without an event. An empty reference passes, which clears the item
    // in use and still raises the used event.
    if (item && !ItemSOExtensions::IsUnlocked(*item)) return;
    // Stored before the event, so receivers that ask for currentItemInUse get the new item.
    if (PPrefItemSOVariable* variable = m_CurrentItemInUse.get()) variable->value(item);
    NotifyItemUsedEvent(ItemPayload(item.get()));
}

void ItemManagerSO<void>::Select(engine::Ref<ItemSO> currentSelectedItem,
                                 engine::Ref<ItemSO> previousSelectedItem) {
    Payload eventData = ItemPayload(currentSelectedItem.get());
    // Position 2 of the payload. It is added even when empty, so the selected event has three
    // entries on a first selection too.
    eventData.emplace_back(std::move(previousSelectedItem));
    NotifyItemSelectedEvent(eventData);
}

// True means this call unlocked the item; one that was already unlocked gives false.
bool ItemManagerSO<void>::TryUnlock(const ItemSO& item, bool isNotify) {
    if (ItemSOExtensions::IsUnlocked(item)) return false;
    return ItemSOExtensions::TryUnlockItem(item, isNotify, true);
}

bool ItemManagerSO<void>::TryUnlockByCurrency(const ItemSO& item) {
    // Turns away unpriced and unaffordable items before a payment is attempted.
    if (!IsAffordable(item)) return false;
    // Goes along with the payment so that the currency change can be tied to this catalogue's
    // location and to the item.
    auto provider = std::make_shared<ResourceLocationProvider>(m_ResourceLocation,
                                                               ItemSOExtensions::GetAnalyticsName(item));
    return ItemSOExtensions::TryUnlockItemByPaying(item, true, true, std::move(provider));
}

bool ItemManagerSO<void>::TryUnlockByRewardedAd(const ItemSO& item) {
    if (!ItemSOExtensions::IsRVItem(item)) return false;
    // The count is updated before it is compared, so the ad just watched is included. With 3
    // required, a count now reading 2 returns false, and one reading 3 goes on to TryUnlock. False
    // therefore also covers a watched ad that was recorded but did not complete the set.
    ItemSOExtensions::UpdateRVWatched(item, 1);
    if (ItemSOExtensions::GetRVWatchedCount(item) != ItemSOExtensions::GetRequiredRVCount(item)) return false;
    return TryUnlock(item, true);
}

engine::Ref<ItemSO> ItemManagerSO<void>::GetRandomItem() const {
    const std::vector<engine::Ref<ItemSO>> all = items();
    // An empty catalogue gives an empty reference, and the draw below has at least one item to
    // pick from.
    if (all.empty()) return {};
    // The upper bound is the size itself and relies on Range leaving it out: with 4 items the
    // index runs from 0 to 3.
    return all[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(all.size())))];
}

void ItemManagerSO<void>::Reflect(engine::TypeBuilder<ItemManagerSO<void>>& t) {
    // The name is given explicitly because the class is a template specialisation, and it is
    // registered without the template argument.
    t.Name("ItemManagerSO");
    t.Base<ItemListSO>();
    t.Field("m_ItemUsedEventCode", &ItemManagerSO::m_ItemUsedEventCode).Private();
    t.Field("m_ItemSelectedEventCode", &ItemManagerSO::m_ItemSelectedEventCode).Private();
    t.Field("m_ItemUnlockedEventCode", &ItemManagerSO::m_ItemUnlockedEventCode).Private();
    t.Field("m_ItemCardChangedEventCode", &ItemManagerSO::m_ItemCardChangedEventCode).Private();
    t.Field("m_ItemUpgradedEventCode", &ItemManagerSO::m_ItemUpgradedEventCode).Private();
    t.Field("m_ItemNewStateChangedEventCode", &ItemManagerSO::m_ItemNewStateChangedEventCode).Private();
    t.Field("m_DisplayNameTerm", &ItemManagerSO::m_DisplayNameTerm).Private();
    t.Field("m_AnalyticsName", &ItemManagerSO::m_AnalyticsName).Private();
    t.Field("m_AdsLocation", &ItemManagerSO::m_AdsLocation).Private();
    t.Field("m_ResourceLocation", &ItemManagerSO::m_ResourceLocation).Private();
    t.Field("m_CurrentItemInUse", &ItemManagerSO::m_CurrentItemInUse).Private();
}
