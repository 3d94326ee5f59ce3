#pragma once
#include "engine/base/Enum.h"

// Bus keys of the pool registry's item announcements; every raise carries [key (text), item].
enum class PoolManagementEventCode {
    OnCreatePoolItem = 0,
    OnTakePoolItem = 1,
    OnReturnPoolItem = 2,
    OnDestroyPoolItem = 3,
};
ZR_ENUM(PoolManagementEventCode, "PoolManagementEventCode", OnCreatePoolItem, OnTakePoolItem,
        OnReturnPoolItem, OnDestroyPoolItem)
