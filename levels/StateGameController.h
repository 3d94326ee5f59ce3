#pragma once
#include "engine/base/Enum.h"
#include "engine/object/Behaviour.h"

namespace Corvane {

// The level loop's state machine. So far only its states exist: screens follow them through the bus.
class StateGameController : public engine::Behaviour {
public:
    enum class State {
        Prepare = 0,
        Playing = 1,
        Pause = 2,
        GameEnded = 3,
    };
};
ZR_ENUM(StateGameController::State, "Corvane::StateGameController::State", Prepare, Playing, Pause, GameEnded)

} // namespace Corvane
