#include "services/statemachine/behaviour/TriggerVolumeEvents.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::StateMachineBehaviour {

void EnterTrigger::Reflect(engine::TypeBuilder<EnterTrigger>& t) {
    t.Name("Corvane::StateMachineBehaviour::EnterTrigger");
    ReflectVolume(t);
}

void ExitTrigger::Reflect(engine::TypeBuilder<ExitTrigger>& t) {
    t.Name("Corvane::StateMachineBehaviour::ExitTrigger");
    ReflectVolume(t);
}

} // namespace Corvane::StateMachineBehaviour
