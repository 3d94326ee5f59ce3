#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"

#include <memory>

class ItemSO;

// One facet of an item (unlock state, rarity, images...). Modules live in their item's list and are
// found by type.
class ItemModule {
public:
    virtual ~ItemModule() = default;

    // Called by the item when its asset is enabled or disabled.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    const engine::Ref<ItemSO>& itemSO() const noexcept { return m_ItemSO; }

    // A new T bound to the item; it is not added to the item's list.
    template <class T> static std::shared_ptr<T> CreateModule(ItemSO& itemSO);

    // Defined beside the item, whose reference it reads.
    static void Reflect(engine::TypeBuilder<ItemModule>& t);

protected:
    ItemModule() = default;

private:
    friend class ItemSO;
    engine::Ref<ItemSO> m_ItemSO;
};
