#pragma once
#include "engine/base/Enum.h"

namespace Corvane::PvP::TrophyRoad {

// Bus keys of the trophy road screen: opened (by the road's popup, and by the screen itself after an
// unpacking) and closed (by the screen's close control). Neither carries a payload.
enum class TrophyRoadEventCode { OnTrophyRoadOpened = 0, OnTrophyRoadClosed = 1 };
ZR_ENUM(TrophyRoadEventCode, "Corvane::PvP::TrophyRoad::TrophyRoadEventCode", OnTrophyRoadOpened,
        OnTrophyRoadClosed)

} // namespace Corvane::PvP::TrophyRoad
