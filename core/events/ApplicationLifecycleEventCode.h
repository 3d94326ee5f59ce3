#pragma once
#include "engine/base/Enum.h"

// Bus keys of the application's lifecycle, raised by the game manager: focus changes carry [focus],
// pauses and resumes [pause status], quit an empty payload.
enum class ApplicationLifecycleEventCode {
    OnApplicationFocus = 0,
    OnApplicationPause = 1,
    OnApplicationQuit = 2,
};
ZR_ENUM(ApplicationLifecycleEventCode, "ApplicationLifecycleEventCode", OnApplicationFocus,
        OnApplicationPause, OnApplicationQuit)
