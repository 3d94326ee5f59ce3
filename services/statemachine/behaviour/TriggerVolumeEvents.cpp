/*
 * Registers the entering and the leaving event; both take their fields from the shared template's
 * ReflectVolume.
 */
#include "services/statemachine/behaviour/TriggerVolumeEvents.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::StateMachineBehaviour {

void EnterTrigger::Reflect(engine::TypeBuilder<EnterTrigger>& t) {
    ReflectVolume(t);
}

void ExitTrigger::Reflect(engine::TypeBuilder<ExitTrigger>& t) {
    ReflectVolume(t);
}

} // namespace Corvane::StateMachineBehaviour
