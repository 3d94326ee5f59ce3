/*
 * Registers the Vector2 animation under its event-raising base, with no fields of its own.
 */
#include "ui/visibility/EZAnimVector2.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane {

void EZAnimVector2::Reflect(engine::TypeBuilder<EZAnimVector2>& t) {
    t.Base<EZAnimEvent<engine::Vector2>>();
}

} // namespace Corvane
