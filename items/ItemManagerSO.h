#pragma once
#include "items/ItemListSO.h"

#include <vector>

// An item catalogue: the items of one kind. `ItemManagerSO<>` is the untyped catalogue,
// `ItemManagerSO<T>` the same catalogue typed by an item class T. This is the catalogue as the
// saved-data and variable code read it (its items); the buy flows and bus notifications arrive with
// the item managers themselves.
template <class T = void> class ItemManagerSO;

template <> class ItemManagerSO<void> : public ItemListSO {
public:
    // The list variable's current list, in order.
    virtual std::vector<engine::Ref<ItemSO>> items() const { return *value(); }
    virtual int itemCount() const { return count(); }

    static void Reflect(engine::TypeBuilder<ItemManagerSO<void>>& t);
};

template <class T> class ItemManagerSO : public ItemManagerSO<void> {
public:
    // The items that are a T, in list order.
    virtual std::vector<engine::Ref<T>> genericItems() const {
        std::vector<engine::Ref<T>> typed;
        for (const engine::Ref<ItemSO>& item : *value()) {
            if (auto* asT = dynamic_cast<T*>(item.get())) {
                typed.emplace_back(asT);
            }
        }
        return typed;
    }
};
