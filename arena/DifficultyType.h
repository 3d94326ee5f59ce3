#pragma once
#include "engine/base/Enum.h"

// How hard a rival plays; the gaps leave room for steps in between.
enum class DifficultyType {
    Noob = 0,
    VeryEasy = 2,
    Easy = 4,
    Medium = 6,
    Hard = 8,
    VeryHard = 10,
    Insane = 12
};
ZR_ENUM(DifficultyType, "DifficultyType", Noob, VeryEasy, Easy, Medium, Hard, VeryHard, Insane)
