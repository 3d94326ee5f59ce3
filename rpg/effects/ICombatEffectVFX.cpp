/*
 * Base for per-effect visual settings; it registers no fields of its own.
 */
#include "rpg/effects/ICombatEffectVFX.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

void ICombatEffectVFX::Reflect(engine::TypeBuilder<ICombatEffectVFX>&) {}

} // namespace Corvane::RPG
