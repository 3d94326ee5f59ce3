/*
 * Binds the fusion material interface to ItemSO and makes it a reflected type.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/fusion/IFusionMaterial.h"

class ItemSO;

class IItemFusionMaterial : public IFusionMaterial<ItemSO> {
public:
    static void Reflect(engine::TypeBuilder<IItemFusionMaterial>& t);
};
