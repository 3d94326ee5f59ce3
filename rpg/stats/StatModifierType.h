#pragma once
#include "engine/base/Enum.h"

namespace Corvane::RPG {

// How a modifier combines into its stat: flat amounts add to the base, percentages add to each other
// and then scale, factors multiply the result.
enum class StatModifierType { Flat = 0, PercentageAdditive = 1, Multiplicative = 2 };
ZR_ENUM(StatModifierType, "Corvane::RPG::StatModifierType", Flat, PercentageAdditive, Multiplicative)

} // namespace Corvane::RPG
