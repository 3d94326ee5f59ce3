/*
 * Registers the back-reference from a module to its item.
 */
#include "items/ItemModule.h"

#include "engine/assets/TypeBuilder.h"
#include "items/ItemSO.h"

void ItemModule::Reflect(engine::TypeBuilder<ItemModule>& t) {
    t.Field("m_ItemSO", &ItemModule::m_ItemSO).Protected();
}
