/*
 * Binds the record's two fields to their serialized names, on top of whatever the SavedData base
 * reflects for itself.
 */
#include "rpg/effects/PersistentCombatEffectsData.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

void PersistentCombatEffectsData::Reflect(engine::TypeBuilder<PersistentCombatEffectsData>& t) {
    t.Base<SavedData>();
    t.Field("PersistentEffectIds", &PersistentCombatEffectsData::PersistentEffectIds);
    t.Field("PersistentEffectLevels", &PersistentCombatEffectsData::PersistentEffectLevels);
}

} // namespace Corvane::RPG
