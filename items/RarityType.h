/*
 * Numbers the rarities from Common to Mythic and registers their names.
 */
#pragma once
#include "engine/base/Enum.h"

enum class RarityType { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Mythic = 5 };
ZR_ENUM(RarityType, "RarityType", Common, Uncommon, Rare, Epic, Legendary, Mythic)
