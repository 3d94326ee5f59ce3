#pragma once
#include "engine/base/Enum.h"

// Which of the sound manager's two sources an operation means.
enum class AudioType {
    SFX = 0,
    BGM = 1,
};
ZR_ENUM(AudioType, "AudioType", SFX, BGM)
