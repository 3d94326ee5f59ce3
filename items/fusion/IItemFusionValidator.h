/*
 * Binds the fusion validator interface to ItemSO and makes it a reflected type.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/fusion/IFusionMaterialValidator.h"

class ItemSO;

class IItemFusionValidator : public IFusionMaterialValidator<ItemSO> {
public:
    static void Reflect(engine::TypeBuilder<IItemFusionValidator>& t);
};
