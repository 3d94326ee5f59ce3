#pragma once
#include "services/statemachine/behaviour/StateEvent.h"

namespace Corvane::StateMachineBehaviour {

// Fires `time` seconds of game time after its state was entered. Leaving does not cancel the wait:
// by then nobody listens to the old state.
class WaitTrigger : public StateEvent {
public:
    float time() const noexcept { return m_Time; }
    void time(float value) noexcept { m_Time = value; }

    void EnableTrigger() override;

    static void Reflect(engine::TypeBuilder<WaitTrigger>& t);

private:
    float m_Time = 1.0f;
};

} // namespace Corvane::StateMachineBehaviour
