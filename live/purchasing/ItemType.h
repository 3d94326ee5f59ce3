#pragma once
#include "engine/base/Enum.h"

namespace Corvane::Monetization {

// What a real-money product sells.
enum class ItemType { gemPack = 0, limitedBoxPack = 1, limitedGearPack = 2, characterPack = 3 };
ZR_ENUM(ItemType, "Corvane::Monetization::ItemType", gemPack, limitedBoxPack, limitedGearPack, characterPack)

} // namespace Corvane::Monetization
