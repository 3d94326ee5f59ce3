#pragma once
#include "engine/base/Enum.h"

// Music; library keys are "BGM.<name>".
enum class BGM {
    Gameplay = 0,
};
ZR_ENUM(BGM, "BGM", Gameplay)
