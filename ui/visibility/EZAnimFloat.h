/*
 * Fixes the event-raising value animation to float, adding just its own reflection.
 */
#pragma once
#include "ui/visibility/EZAnimEvent.h"

namespace Corvane {

class EZAnimFloat : public EZAnimEvent<float> {
public:
    static void Reflect(engine::TypeBuilder<EZAnimFloat>& t);
};

} // namespace Corvane
