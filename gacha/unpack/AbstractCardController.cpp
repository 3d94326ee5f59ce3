/*
 * Reflects AbstractCardController by declaring its Behaviour base alone; no fields are registered
 * here.
 */
#include "gacha/unpack/AbstractCardController.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::UnpackAnimation {

void AbstractCardController::Reflect(engine::TypeBuilder<AbstractCardController>& t) {
    t.Base<engine::Behaviour>();
}

} // namespace Corvane::UnpackAnimation
