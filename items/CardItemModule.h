#pragma once
#include "engine/base/Event.h"
#include "items/ItemModule.h"

#include <cstdint>
#include <string>

// How many cards of the item the player owns: the preference int "CardItemModule_" + the item's guid
// (0 while absent), stored as given, negative counts included. The setter raises nothing;
// UpdateNumOfCards raises onNumOfCardsChanged when asked, changed or not.
class CardItemModule : public ItemModule {
public:
    engine::Event<CardItemModule&> onNumOfCardsChanged;

    virtual int32_t numOfCards() const;
    virtual void numOfCards(int32_t value);
    virtual void UpdateNumOfCards(int32_t numOfCards, bool isNotify);
    void NotifyNumOfCardsChangedEvent();

    static void Reflect(engine::TypeBuilder<CardItemModule>& t);

private:
    std::string Key() const;
};
