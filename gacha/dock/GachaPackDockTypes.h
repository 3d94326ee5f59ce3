#pragma once
#include "engine/base/Enum.h"
#include "items/CurrencyType.h"

#include <cstdint>

// Where a dock slot stands. Only one slot unlocks at a time; the waiting states say why a slot waits.
enum class GachaPackDockSlotState {
    None = 0,
    Empty = 1,
    WaitToUnlock = 2,
    WaitToQueue = 3,
    Unlocking = 4,
    Queued = 5,
    Unlocked = 6,
    WaitForAnotherUnlock = 7,
};
ZR_ENUM(GachaPackDockSlotState, "GachaPackDockSlotState", None, Empty, WaitToUnlock, WaitToQueue, Unlocking,
        Queued, Unlocked, WaitForAnotherUnlock)

// Bus keys of the pack dock. OnAddPackToDock carries [the slot]; OnGachaPackDockUpdated nothing; the
// others belong to the dock screens.
enum class GachaPackDockEventCode {
    OnSlotStateChanged = 0,
    OnAddPackToDock = 1,
    OnGachaPackDockUpdated = 2,
    OnGachaPackDockSlotClicked = 3,
    OnShowReplaceUI = 4,
    OnOpenPackNow = 5,
};
ZR_ENUM(GachaPackDockEventCode, "GachaPackDockEventCode", OnSlotStateChanged, OnAddPackToDock,
        OnGachaPackDockUpdated, OnGachaPackDockSlotClicked, OnShowReplaceUI, OnOpenPackNow)

// The dock's tuning.
struct GachaPackDockConfigs {
    // The currency that pays for unlocking at once.
    static constexpr CurrencyType SPEED_UP_CONVERT_CURRENCY_TYPE = CurrencyType::Premium;
    // Seconds of remaining time one unit of that currency buys.
    static constexpr int32_t SPEED_UP_TIME_AMOUNT_PER_CURRENCY_UNIT = 180;
    static constexpr int32_t NUMBER_PACK_CAN_UNLOCK_AT_SAME_TIME = 1;
    static constexpr int32_t NUMBER_PACK_CAN_QUEUE_AT_SAME_TIME = 0;
    // Seconds one rewarded video takes off an unlock; also the most a video may open at once.
    static constexpr int32_t UNLOCK_TIME_PER_RV = 7200;
};
