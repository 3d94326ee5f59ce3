/*
 * Keeps the card count in the preferences alone, so modules of items with the same guid read and
 * write one entry.
 */
#include "items/CardItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/storage/Prefs.h"
#include "items/ItemSO.h"

// The guid is fetched on each call, so the entry follows whichever item the module has at that
// moment.
std::string CardItemModule::Key() const {
    const ItemSO* item = itemSO().get();
    return "CardItemModule_" + (item != nullptr ? item->guid() : std::string());
}

int32_t CardItemModule::numOfCards() const {
    return engine::Prefs::GetInt(Key(), 0);
}

void CardItemModule::numOfCards(int32_t value) {
    engine::Prefs::SetInt(Key(), value);
}

void CardItemModule::UpdateNumOfCards(int32_t count, bool isNotify) {
    // Stored before the event, so a listener that reads the count back gets the new one.
    numOfCards(count);
    if (isNotify) NotifyNumOfCardsChangedEvent();
}

void CardItemModule::NotifyNumOfCardsChangedEvent() {
    onNumOfCardsChanged.Invoke(*this);
}

void CardItemModule::Reflect(engine::TypeBuilder<CardItemModule>& t) {
    t.Base<ItemModule>();
    t.Attribute(CustomInspectorName("CardModule"));
}
