#pragma once
#include "engine/base/Enum.h"

namespace Tessarine::Events {

// Bus keys that end a level from the scene (a notifier component raises them; no game code does):
// the level controllers end the level as won or lost.
enum class LevelEventCode {
    OnWinLevel = 0,
    OnLoseLevel = 1,
};
ZR_ENUM(LevelEventCode, "Tessarine::Events::LevelEventCode", OnWinLevel, OnLoseLevel)

} // namespace Tessarine::Events
