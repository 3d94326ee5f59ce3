#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace Corvane::RPG {

// Whether a melee swing or a projectile hit damages one target or everything in an area.
enum class DamageAreaType : std::uint8_t {
    Single = 0,
    AoE = 1,
};
ZR_ENUM(DamageAreaType, "Corvane::RPG::DamageAreaType", Single, AoE)

} // namespace Corvane::RPG
