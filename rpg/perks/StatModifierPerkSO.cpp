/*
 * Extends the plain perk's Apply with stat modifiers for the local player.
 */
#include "rpg/perks/StatModifierPerkSO.h"

#include "engine/assets/TypeBuilder.h"
#include "rpg/entities/Entity.h"
#include "rpg/stats/StatSystemExtensions.h"

namespace Corvane::RPG {

// The base runs first, and when it refuses no modifier is handed out.
bool StatModifierPerkSO::Apply() {
    if (!SimplePerkSO::Apply()) {
        return false;
    }
    // A copy: adding modifiers may raise handlers that change the active list.
    const std::vector<Entity*> entities = Entity::activeEntities();
    for (Entity* entity : entities) {
        if (entity == nullptr || !entity->IsLocalPlayer()) {
            continue;
        }
        for (const StatModifier& modifier : m_StatModifiers) {
            auto copy = StatSystemExtensions::Clone(modifier);
            // The source is set before the modifier is added, as a PerkSO pointer, the key for
            // removing it later.
            copy->source(static_cast<const PerkSO*>(this));
            entity->AddModifier(copy);
        }
    }
    // True means the base step succeeded, even if no active entity was the local player.
    return true;
}

void StatModifierPerkSO::Reflect(engine::TypeBuilder<StatModifierPerkSO>& t) {
    t.Base<SimplePerkSO>();
    t.Field("m_StatModifiers", &StatModifierPerkSO::m_StatModifiers).Private();
}

} // namespace Corvane::RPG
