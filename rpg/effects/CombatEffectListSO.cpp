/*
 * Registers the effect list under its ListVariable base and adds no fields of its own.
 */
#include "rpg/effects/CombatEffectListSO.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

void CombatEffectListSO::Reflect(engine::TypeBuilder<CombatEffectListSO>& t) {
    t.Base<ListVariable<engine::Ref<CombatEffectDataSO>>>();
}

} // namespace Corvane::RPG
