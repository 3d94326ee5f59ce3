/*
 * Registers the event type under its engine base, with no fields of its own.
 */
#include "services/statemachine/behaviour/StateEvent.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::StateMachineBehaviour {

void StateEvent::Reflect(engine::TypeBuilder<StateEvent>& t) {
    t.Base<engine::Behaviour>();
}

} // namespace Corvane::StateMachineBehaviour
