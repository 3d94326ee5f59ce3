#pragma once
#include "engine/base/Enum.h"

// Bus key of the game-state controller: raised at every state change with [the controller, its new
// Corvane::StateGameController::State].
enum class StateGameControllerEventCode {
    OnGameStateChanged = 0,
};
ZR_ENUM(StateGameControllerEventCode, "StateGameControllerEventCode", OnGameStateChanged)
