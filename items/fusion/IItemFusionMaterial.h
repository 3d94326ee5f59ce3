#pragma once
#include "items/fusion/IFusionMaterial.h"

class ItemSO;
namespace engine {
template <class T> class TypeBuilder;
}

class IItemFusionMaterial : public IFusionMaterial<ItemSO> {
public:
    static void Reflect(engine::TypeBuilder<IItemFusionMaterial>& t);
};
