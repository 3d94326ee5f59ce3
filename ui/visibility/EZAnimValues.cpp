/*
 * Registers the float, Vector2 and Vector3 animations, each under the event-raising base for its
 * value type and with no fields of its own.
 */
#include "engine/assets/TypeBuilder.h"
#include "ui/visibility/EZAnimFloat.h"
#include "ui/visibility/EZAnimVector2.h"
#include "ui/visibility/EZAnimVector3.h"

namespace Corvane {

void EZAnimFloat::Reflect(engine::TypeBuilder<EZAnimFloat>& t) {
    t.Base<EZAnimEvent<float>>();
}

void EZAnimVector2::Reflect(engine::TypeBuilder<EZAnimVector2>& t) {
    t.Base<EZAnimEvent<engine::Vector2>>();
}

void EZAnimVector3::Reflect(engine::TypeBuilder<EZAnimVector3>& t) {
    t.Base<EZAnimEvent<engine::Vector3>>();
}

} // namespace Corvane
