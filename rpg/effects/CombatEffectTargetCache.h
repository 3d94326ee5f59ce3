#pragma once
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace Corvane::RPG {

class CombatEffect;
class ICombatEffectTarget;

// The effects attached to one target, in attach order (removal moves the last one into the gap).
struct CombatEffectTargetCache {
    ICombatEffectTarget* target = nullptr;
    std::vector<std::shared_ptr<CombatEffect>> effects;
    // The engine object behind the target, to tell a destroyed one; unset for other targets.
    engine::Ref<engine::Object> targetObject;
    bool targetIsObject = false;

    bool isTargetAlive() const noexcept { return !targetIsObject || static_cast<bool>(targetObject); }
};

} // namespace Corvane::RPG
