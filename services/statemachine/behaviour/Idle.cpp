/*
 * Registers no fields beyond those that ReflectMoving adds.
 */
#include "services/statemachine/behaviour/Idle.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::StateMachineBehaviour {

void Idle::Reflect(engine::TypeBuilder<Idle>& t) {
    ReflectMoving(t);
}

} // namespace Corvane::StateMachineBehaviour
