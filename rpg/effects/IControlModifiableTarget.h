#pragma once
#include "rpg/entities/ControlLockType.h"

namespace Corvane::RPG {

// A target with counted control locks: +n takes n locks of a kind, -n gives them back.
class IControlModifiableTarget {
public:
    virtual ~IControlModifiableTarget() = default;
    virtual void ModifyControl(ControlLockType type, int count) = 0;
};

} // namespace Corvane::RPG
