#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Corvane::StateMachineBehaviour {

// What fires a transition; its state enables it on entry and disables it on leaving.
class StateEvent : public engine::Behaviour {
public:
    engine::Event<> Triggered = engine::Event<>::WithEmptyHandler();

    virtual void EnableTrigger() {}
    virtual void DisableTrigger() {}
    void Trigger() const { Triggered.Invoke(); }

    static void Reflect(engine::TypeBuilder<StateEvent>& t);
};

} // namespace Corvane::StateMachineBehaviour
