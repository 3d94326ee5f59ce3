/*
 * Registers the Vector3 animation under its event-raising base, with no fields of its own.
 */
#include "ui/visibility/EZAnimVector3.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane {

void EZAnimVector3::Reflect(engine::TypeBuilder<EZAnimVector3>& t) {
    t.Base<EZAnimEvent<engine::Vector3>>();
}

} // namespace Corvane
