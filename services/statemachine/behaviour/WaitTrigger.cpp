/*
 * Starts the timed wait that fires the event, once its state is entered.
 */
#include "services/statemachine/behaviour/WaitTrigger.h"

#include "core/runtime/CommonRoutine.h"
#include "engine/assets/TypeBuilder.h"

namespace Corvane::StateMachineBehaviour {

void WaitTrigger::EnableTrigger() {
    // Entering again restarts the count: 0.4 s into a wait of 1 s, a full second follows.
    StopAllRoutines();
    StartRoutine(Corvane::CommonRoutine::Delay(m_Time, false, [this] { Trigger(); }));
}

void WaitTrigger::Reflect(engine::TypeBuilder<WaitTrigger>& t) {
    t.Base<StateEvent>();
    t.Field("time", &WaitTrigger::m_Time).Private();
}

} // namespace Corvane::StateMachineBehaviour
