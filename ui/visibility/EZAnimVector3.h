/*
 * Fixes the event-raising value animation to Vector3, adding just its own reflection.
 */
#pragma once
#include "engine/math/Vector3.h"
#include "ui/visibility/EZAnimEvent.h"

namespace Corvane {

class EZAnimVector3 : public EZAnimEvent<engine::Vector3> {
public:
    static void Reflect(engine::TypeBuilder<EZAnimVector3>& t);
};

} // namespace Corvane
