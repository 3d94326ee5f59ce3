#pragma once
#include "engine/base/Enum.h"

// Where a currency change comes from or goes to, for analytics.
enum class ResourceLocation {
    None = 0,
    FreeMoney = 1,
    MoneyPack = 2,
    GemPack = 3,
    PvP = 4,
    Box = 5,
    BoosterPack = 6,
    Upgrade = 7,
    TrophyRoad = 8,
    UpgradePart = 9
};
ZR_ENUM(ResourceLocation, "ResourceLocation", None, FreeMoney, MoneyPack, GemPack, PvP, Box, BoosterPack,
        Upgrade, TrophyRoad, UpgradePart)
