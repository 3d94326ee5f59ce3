/*
 * Registers the item list under its list variable base.
 */
#include "items/ItemListSO.h"

#include "engine/assets/TypeBuilder.h"

void ItemListSO::Reflect(engine::TypeBuilder<ItemListSO>& t) {
    t.Base<ListVariable<engine::Ref<ItemSO>>>();
}
