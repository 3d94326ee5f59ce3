/*
 * Registers the cell type with its base and no fields.
 */
#include "ui/scroll/InfiniteScrollItem.h"

#include "engine/assets/TypeBuilder.h"

void InfiniteScrollItem::Reflect(engine::TypeBuilder<InfiniteScrollItem>& t) {
    t.Base<engine::Behaviour>();
}
