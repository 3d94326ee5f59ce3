/*
 * Registers PunishmentModule for reflection as an ItemModule without further fields.
 */
#include "items/PunishmentModule.h"

#include "engine/assets/TypeBuilder.h"

void PunishmentModule::Reflect(engine::TypeBuilder<PunishmentModule>& t) {
    t.Base<ItemModule>();
}
