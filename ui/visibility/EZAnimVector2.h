/*
 * Fixes the event-raising value animation to Vector2, adding just its own reflection.
 */
#pragma once
#include "engine/math/Vector2.h"
#include "ui/visibility/EZAnimEvent.h"

namespace Corvane {

class EZAnimVector2 : public EZAnimEvent<engine::Vector2> {
public:
    static void Reflect(engine::TypeBuilder<EZAnimVector2>& t);
};

} // namespace Corvane
