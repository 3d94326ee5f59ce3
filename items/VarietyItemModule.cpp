/*
 * Registers the one field of the variety module on top of ItemModule's registration.
 */
#include "items/VarietyItemModule.h"

#include "engine/assets/TypeBuilder.h"

void VarietyItemModule::Reflect(engine::TypeBuilder<VarietyItemModule>& t) {
    t.Base<ItemModule>();
    t.Field("_varietyID", &VarietyItemModule::_varietyID).Private();
}
