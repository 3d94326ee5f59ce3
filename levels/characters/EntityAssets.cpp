/*
 * Registers the fields and base types of the entity assets, and passes the hero's stat
 * contributors on from the base.
 */
#include "levels/characters/EntityAssets.h"

#include "engine/assets/TypeBuilder.h"
#include "rpg/effects/CombatEffectListSO.h"

void BaseEntitySO::Reflect(engine::TypeBuilder<BaseEntitySO>& t) {
    t.Base<Corvane::RPG::EntitySO>();
}

void EnemySO::Reflect(engine::TypeBuilder<EnemySO>& t) {
    t.Base<BaseEntitySO>();
}

// Adds nothing of its own: _combatEffectListSO does not feed the stats.
std::vector<const Corvane::RPG::IStatContributor*> HeroSO::CollectStatContributors() const {
    return BaseEntitySO::CollectStatContributors();
}

void HeroSO::Reflect(engine::TypeBuilder<HeroSO>& t) {
    t.Base<BaseEntitySO>();
    t.Field("_combatEffectListSO", &HeroSO::_combatEffectListSO);
}
