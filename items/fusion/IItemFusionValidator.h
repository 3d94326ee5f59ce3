#pragma once
#include "items/fusion/IFusionMaterialValidator.h"

class ItemSO;
namespace engine {
template <class T> class TypeBuilder;
}

class IItemFusionValidator : public IFusionMaterialValidator<ItemSO> {
public:
    static void Reflect(engine::TypeBuilder<IItemFusionValidator>& t);
};
