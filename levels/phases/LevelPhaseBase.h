#pragma once
#include "engine/object/Behaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

// A stretch of a level (a runner or a combat phase). Only the level controller enters and leaves it.
class LevelPhaseBase : public engine::Behaviour {
public:
    virtual void EnterPhase() {}
    virtual void ExitPhase() {}

    static void Reflect(engine::TypeBuilder<LevelPhaseBase>& t);
};
