/*
 * Numbers the PvP booster kinds and registers their names.
 */
#pragma once
#include "engine/base/Enum.h"

enum class PvPBoosterType { Attack = 0, Hp = 1 };
ZR_ENUM(PvPBoosterType, "PvPBoosterType", Attack, Hp)
