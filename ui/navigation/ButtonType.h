#pragma once
#include "engine/base/Enum.h"

// The pages of the main scene's docker; a button and its page share one.
enum class ButtonType {
    LeaderBoard = 0,
    Shop = 1,
    Main = 2,
    Character = 3,
    BattlePass = 4,
};
ZR_ENUM(ButtonType, "ButtonType", LeaderBoard, Shop, Main, Character, BattlePass)
