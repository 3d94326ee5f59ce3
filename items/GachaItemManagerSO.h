#pragma once
#include "items/ItemManagerSO.h"
#include "items/ItemSOExtensions.h"

#include <cstdint>

// A catalogue of items collected as cards: it also changes their card counts and upgrades them.
template <class T> class GachaItemManagerSO : public ItemManagerSO<T> {
public:
    virtual void UpdateItemCard(const T& item, int32_t numOfCards, bool isNotify) {
        ItemSOExtensions::UpdateNumOfCards(item, numOfCards, isNotify);
    }
    virtual bool TryUpgradeItem(const T& item, bool isNotify) {
        return ItemSOExtensions::TryUpgrade(item, isNotify);
    }

protected:
    GachaItemManagerSO() = default;
};
