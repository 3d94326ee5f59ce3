#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"

// One cell of an endless grid; screens derive from it to show the item with the given index.
class InfiniteScrollItem : public engine::Behaviour {
public:
    virtual void InitItem(int itemIndex) { (void)itemIndex; }

    static void Reflect(engine::TypeBuilder<InfiniteScrollItem>& t);
};
