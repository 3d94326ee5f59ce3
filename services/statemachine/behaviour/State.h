#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "services/statemachine/behaviour/StateBehaviour.h"
#include "services/statemachine/behaviour/StateEvent.h"

#include <functional>
#include <vector>

namespace Corvane::StateMachineBehaviour {

// A state of a machine made of components: a behaviour to run and transitions fired by events.
// Events fire whether or not the state is current; only the current state has the controller listening.
class State : public engine::Behaviour {
public:
    class EventTriggerTransition {
    public:
        engine::Ref<StateEvent> Event;
        engine::Ref<State> NewState;
        std::function<void(State*)> callback;

        void Subscribe(std::function<void(State*)> onTriggered);
        void Unsubscribe();

        static void Reflect(engine::TypeBuilder<EventTriggerTransition>& t);

    private:
        void OnTriggered();

        engine::Delegate<void()> m_Handler;
    };

    engine::Event<State*> ChangeState = engine::Event<State*>::WithEmptyHandler();

    StateBehaviour* Behaviour() const noexcept { return m_Behaviour.get(); }
    void Behaviour(StateBehaviour* value) { m_Behaviour = engine::Ref<StateBehaviour>(value); }
    std::vector<EventTriggerTransition>& TriggerTransitions() noexcept { return m_TriggerTransitions; }

    void EnterState();
    void LeaveState();

    static void Reflect(engine::TypeBuilder<State>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEventCallback(State* newState);

    engine::Ref<StateBehaviour> m_Behaviour;
    std::vector<EventTriggerTransition> m_TriggerTransitions;
};

} // namespace Corvane::StateMachineBehaviour
