#include "items/ItemManagerSO.h"

#include "engine/assets/TypeBuilder.h"

void ItemManagerSO<void>::Reflect(engine::TypeBuilder<ItemManagerSO<void>>& t) {
    t.Name("ItemManagerSO");
    t.Base<ItemListSO>();
}
