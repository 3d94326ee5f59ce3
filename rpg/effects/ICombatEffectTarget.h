#pragma once
#include "rpg/entities/VFXAnchor.h"

namespace engine {
class Transform;
}

namespace Corvane::RPG {

// Something combat effects can sit on. Further abilities (stats, control locks, damage, healing) are
// found by testing the target for the matching interface.
class ICombatEffectTarget {
public:
    virtual ~ICombatEffectTarget() = default;
    // Where a visual of the effect is parented; none when the target has no such place.
    virtual engine::Transform* GetVFXAnchor(VFXAnchor anchor) = 0;
};

} // namespace Corvane::RPG
