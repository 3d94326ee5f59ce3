/*
 * Registers the recipe's two lists as private fields, with no base type.
 */
#include "items/fusion/ItemFusionRecipe.h"

#include "engine/assets/TypeBuilder.h"

void ItemFusionRecipe::Reflect(engine::TypeBuilder<ItemFusionRecipe>& t) {
    t.Field("_additionalRequirements", &ItemFusionRecipe::_additionalRequirements).Private();
    t.Field("_materialRequirements", &ItemFusionRecipe::_materialRequirements).Private();
}
