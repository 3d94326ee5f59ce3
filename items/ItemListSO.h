#pragma once
#include "core/variables/ListVariable.h"
#include "engine/object/Ref.h"
#include "items/ItemSO.h"

// A list variable of items; also the source against which stored item guids are resolved.
class ItemListSO : public ListVariable<engine::Ref<ItemSO>> {
public:
    static void Reflect(engine::TypeBuilder<ItemListSO>& t);
};
