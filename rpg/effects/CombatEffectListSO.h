#pragma once
#include "core/variables/ListVariable.h"
#include "engine/object/Ref.h"
#include "rpg/effects/CombatEffectDataSO.h"

namespace Corvane::RPG {

// A list of effect assets.
class CombatEffectListSO : public ListVariable<engine::Ref<CombatEffectDataSO>> {
public:
    static void Reflect(engine::TypeBuilder<CombatEffectListSO>& t);
};

} // namespace Corvane::RPG
