#pragma once
#include "engine/base/Enum.h"

// Bus keys every item catalogue raises: used and unlocked carry [catalogue, item], selected carries
// [catalogue, current item, previous item].
enum class ItemManagementEventCode { OnItemUsed = 0, OnItemSelected = 1, OnItemUnlocked = 2 };
ZR_ENUM(ItemManagementEventCode, "ItemManagementEventCode", OnItemUsed, OnItemSelected, OnItemUnlocked)
