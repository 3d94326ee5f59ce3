/*
 * Registers no fields; derived providers name this type as their base.
 */
#include "rpg/stats/LevelBasedValueProvider.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

void LevelBasedValueProvider::Reflect(engine::TypeBuilder<LevelBasedValueProvider>&) {}

} // namespace Corvane::RPG
