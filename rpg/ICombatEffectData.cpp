/*
 * Registers the base effect record under its full name, with no fields.
 */
#include "rpg/ICombatEffectData.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

void ICombatEffectData::Reflect(engine::TypeBuilder<ICombatEffectData>& t) {
    t.Name("Corvane::RPG::ICombatEffectData");
}

} // namespace Corvane::RPG
