#pragma once
#include "engine/base/Enum.h"

// The flash haptics; 0..8 are the device library's presets, None plays nothing.
enum class HapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};
ZR_ENUM(HapticTypes, "HapticTypes", Selection, Success, Warning, Failure, LightImpact, MediumImpact,
        HeavyImpact, RigidImpact, SoftImpact, None)
