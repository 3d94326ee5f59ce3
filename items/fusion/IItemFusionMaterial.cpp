/*
 * Registers the material interface with no base and no fields.
 */
#include "items/fusion/IItemFusionMaterial.h"

#include "engine/assets/TypeBuilder.h"

void IItemFusionMaterial::Reflect(engine::TypeBuilder<IItemFusionMaterial>&) {}
