/*
 * Registers the validator interface with no base and no fields.
 */
#include "items/fusion/IItemFusionValidator.h"

#include "engine/assets/TypeBuilder.h"

void IItemFusionValidator::Reflect(engine::TypeBuilder<IItemFusionValidator>&) {}
