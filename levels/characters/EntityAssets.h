#pragma once
#include "engine/object/Ref.h"
#include "rpg/entities/EntitySO.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}
namespace Corvane::RPG {
class CombatEffectListSO;
}

// The game's entity assets: a combatant's stats come from its stat item module.
class BaseEntitySO : public Corvane::RPG::EntitySO {
public:
    static void Reflect(engine::TypeBuilder<BaseEntitySO>& t);
};

// An enemy: the level data sets its upgrade level (ManualUpgradableLevelModule) before it is made.
class EnemySO : public BaseEntitySO {
public:
    static void Reflect(engine::TypeBuilder<EnemySO>& t);
};

// The hero. Its effect list is editor data the code does not read (the Player applies its own list).
class HeroSO : public BaseEntitySO {
public:
    engine::Ref<Corvane::RPG::CombatEffectListSO> _combatEffectListSO;

    std::vector<const Corvane::RPG::IStatContributor*> CollectStatContributors() const override;

    static void Reflect(engine::TypeBuilder<HeroSO>& t);
};
