#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "rpg/ICombatEffectData.h"

#include <memory>

// An editor-side asset that holds one combat-effect record, to check how such records serialise.
class TestCombatEffectDataSerializing : public engine::DataAsset {
public:
    std::shared_ptr<Corvane::RPG::ICombatEffectData> combatEffectData;

    static void Reflect(engine::TypeBuilder<TestCombatEffectDataSerializing>& t);
};
