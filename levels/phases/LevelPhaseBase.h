#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"

// A stretch of a level (a runner or a combat phase). Only the level controller enters and leaves it.
class LevelPhaseBase : public engine::Behaviour {
public:
    virtual void EnterPhase() {}
    virtual void ExitPhase() {}

    static void Reflect(engine::TypeBuilder<LevelPhaseBase>& t);
};
