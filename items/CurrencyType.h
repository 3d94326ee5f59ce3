/*
 * Lists the five currencies and passes their names to ZR_ENUM.
 */
#pragma once
#include "engine/base/Enum.h"

enum class CurrencyType { Standard = 0, Premium = 1, Medal = 2, RVTicket = 3, Tile = 4 };
ZR_ENUM(CurrencyType, "CurrencyType", Standard, Premium, Medal, RVTicket, Tile)
