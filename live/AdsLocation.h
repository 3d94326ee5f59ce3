#pragma once
#include "engine/base/Enum.h"

// A rewarded-video placement; the values travel on the bus and into analytics.
enum class AdsLocation {
    None = 0,
    RVFreeBoxIAPShop = 1,
    RVFreeBoxMainScreen = 2,
    RVFreeMoneyMainScreen = 3,
    RVFreeMoneyPVPChooseArena = 4,
    RV_PVPEndingVictory_DoubleMoney = 5,
    RV_PVPEndingDefeated_GetBackMoney = 6
};
ZR_ENUM(AdsLocation, "AdsLocation", None, RVFreeBoxIAPShop, RVFreeBoxMainScreen, RVFreeMoneyMainScreen,
        RVFreeMoneyPVPChooseArena, RV_PVPEndingVictory_DoubleMoney, RV_PVPEndingDefeated_GetBackMoney)
