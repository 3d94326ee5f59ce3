#pragma once
#include "engine/base/Enum.h"

namespace Corvane::RPG {

// What a control lock blocks. An entity counts locks per kind, so two stuns need two releases.
enum class ControlLockType {
    Move = 0,
    Attack = 1,
    CastSkill = 2,
    UseItem = 3,
};
ZR_ENUM(ControlLockType, "Corvane::RPG::ControlLockType", Move, Attack, CastSkill, UseItem)

inline constexpr int k_ControlLockTypeCount = 4;

} // namespace Corvane::RPG
