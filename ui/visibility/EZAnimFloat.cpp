/*
 * Registers the float animation under its event-raising base, with no fields of its own.
 */
#include "ui/visibility/EZAnimFloat.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane {

void EZAnimFloat::Reflect(engine::TypeBuilder<EZAnimFloat>& t) {
    t.Base<EZAnimEvent<float>>();
}

} // namespace Corvane
