/*
 * Registers RewardModule for reflection as an ItemModule without further fields.
 */
#include "items/RewardModule.h"

#include "engine/assets/TypeBuilder.h"

void RewardModule::Reflect(engine::TypeBuilder<RewardModule>& t) {
    t.Base<ItemModule>();
}
