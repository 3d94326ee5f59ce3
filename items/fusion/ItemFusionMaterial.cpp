/*
 * Registers the validator and the count as private fields, with the material interface as base.
 */
#include "items/fusion/ItemFusionMaterial.h"

#include "engine/assets/TypeBuilder.h"

void ItemFusionMaterial::Reflect(engine::TypeBuilder<ItemFusionMaterial>& t) {
    t.Base<IItemFusionMaterial>();
    t.Field("_validator", &ItemFusionMaterial::_validator).Private();
    t.Field("_count", &ItemFusionMaterial::_count).Private();
}
