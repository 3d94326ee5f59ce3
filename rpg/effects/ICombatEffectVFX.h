#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include <typeindex>

namespace Corvane::RPG {

// The default visual settings of one kind of effect, listed on the effect manager.
class ICombatEffectVFX {
public:
    virtual ~ICombatEffectVFX() = default;
    // The effect class these settings serve.
    virtual std::type_index combatEffectType() const = 0;

    static void Reflect(engine::TypeBuilder<ICombatEffectVFX>& t);
};

} // namespace Corvane::RPG
