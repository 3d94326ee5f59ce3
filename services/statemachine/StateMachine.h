/*
 * Defines the parts of the machine as nested classes and how they link: a state holds one
 * behaviour and a list of transitions, a transition pairs a shared event with a target, and the
 * controller is the callback through which a state asks for a switch. Updates go down from
 * controller to state to behaviour and events; triggers come back up through event handlers. The
 * owner calls Controller::Start first, then polls or fires manual events. States are not owned
 * here, so the owner must keep every reachable one alive.
 */
#pragma once
#include "engine/base/Event.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::StateMachine {

// A small state machine driven by its owner: states with a body and outgoing transitions, each
// transition fired by an event object, and a controller that switches on the first one that fires.
class StateMachine {
public:
    // Declared here and defined below at namespace scope, so the classes can name each other.
    class Event;
    class PredicateEvent;
    class ManualEvent;
    class Behaviour;
    class ActionBehaviour;
    class State;
    class Controller;
};

// Something that can fire a transition. The state enables it on start, polls it on update and
// disables it on stop; a kind fired by other code leaves Update empty.
class StateMachine::Event {
public:
    virtual ~Event() = default;

    engine::Event<> Triggered = engine::Event<>::WithEmptyHandler();

    bool Enabled() const noexcept { return m_Enabled; }
    virtual void Enable() { m_Enabled = true; }
    virtual void Disable() { m_Enabled = false; }
    virtual void Update() {}

protected:
    // Raises whether enabled or not; the kinds decide when that matters.
    void Trigger() const { Triggered.Invoke(); }

private:
    bool m_Enabled = false;
};

// Fires on every poll while its condition holds.
class StateMachine::PredicateEvent : public StateMachine::Event {
public:
    // An empty predicate is allowed; polling the event then does nothing.
    explicit PredicateEvent(std::function<bool()> predicate) : m_Predicate(std::move(predicate)) {}
    void Update() override;

private:
    std::function<bool()> m_Predicate;
};

// Fired by code; only while its state is running (its event enabled).
class StateMachine::ManualEvent : public StateMachine::Event {
public:
    // A call while disabled is dropped, not kept for the next time the state starts.
    void InvokeTrigger() const;
};

// The body of a state: enabled on entry, updated on each poll before the transitions, disabled on
// exit. An override that does not call the base Enable or Disable must keep the flag itself
// through SetEnabled.
class StateMachine::Behaviour {
public:
    virtual ~Behaviour() = default;

    bool Enabled() const noexcept { return m_Enabled; }
    virtual void Enable() { m_Enabled = true; }
    virtual void Disable() { m_Enabled = false; }
    virtual void Update() {}

protected:
    void SetEnabled(bool value) noexcept { m_Enabled = value; }

private:
    bool m_Enabled = false;
};

// Builds a body from three functions instead of a new class; an unset function is skipped.
class StateMachine::ActionBehaviour : public StateMachine::Behaviour {
public:
    using Action = std::function<void()>;

    ActionBehaviour() = default;
    ActionBehaviour(Action onEnable, Action onDisable, Action onUpdate)
        : m_OnEnable(std::move(onEnable)), m_OnDisable(std::move(onDisable)),
          m_OnUpdate(std::move(onUpdate)) {}

    const Action& onEnable() const noexcept { return m_OnEnable; }
    void onEnable(Action value) { m_OnEnable = std::move(value); }
    const Action& onDisable() const noexcept { return m_OnDisable; }
    void onDisable(Action value) { m_OnDisable = std::move(value); }
    const Action& onUpdate() const noexcept { return m_OnUpdate; }
    void onUpdate(Action value) { m_OnUpdate = std::move(value); }

    void Enable() override;
    void Disable() override;
    void Update() override;

private:
    Action m_OnEnable;
    Action m_OnDisable;
    Action m_OnUpdate;
};

// Transitions and behaviours are shared (an asset may hand the same transition to every user); the
// target is not owned, so a cycle of states owns nothing in a circle.
class StateMachine::State {
public:
    // Lets a state ask for a switch without knowing the controller.
    class IEventCallback {
    public:
        virtual void StateChanged(State& targetState) = 0;

    protected:
        ~IEventCallback() = default;
    };

    // Turns an event without arguments into one that carries the transition, so the state learns
    // which target to go to. It is not copyable because its subscription is bound to its own
    // address.
    class Transition {
    public:
        // Both must be set before use, since TriggerEvent and TargetState dereference them.
        Transition(std::shared_ptr<Event> triggerEvent, State* targetState)
            : m_TriggerEvent(std::move(triggerEvent)), m_TargetState(targetState) {}
        Transition(const Transition&) = delete;
        Transition& operator=(const Transition&) = delete;
        ~Transition();

        engine::Event<Transition&> EventTriggered = engine::Event<Transition&>::WithEmptyHandler();

        Event& TriggerEvent() const { return *m_TriggerEvent; }
        const std::shared_ptr<Event>& TriggerEventPtr() const noexcept { return m_TriggerEvent; }
        State& TargetState() const { return *m_TargetState; }

        void Sub();
        void UnSub();

    private:
        void OnTriggered();

        std::shared_ptr<Event> m_TriggerEvent;
        State* m_TargetState;
    };

    using TransitionList = std::vector<std::shared_ptr<Transition>>;

    // The behaviour must be set before Start, while the transitions may be filled in later, which
    // lets states refer to each other in a cycle.
    explicit State(std::shared_ptr<Behaviour> behaviour) : m_Behaviour(std::move(behaviour)) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    engine::Event<State&> StateStarted = engine::Event<State&>::WithEmptyHandler();
    engine::Event<State&> StateEnded = engine::Event<State&>::WithEmptyHandler();

    const std::shared_ptr<Behaviour>& behaviour() const noexcept { return m_Behaviour; }
    void behaviour(std::shared_ptr<Behaviour> value) { m_Behaviour = std::move(value); }
    const TransitionList& Transitions() const noexcept { return m_Transitions; }
    // Replace the list only while the state is stopped: Stop unsubscribes what the list holds at
    // that moment, so a transition taken out earlier would stay subscribed.
    void Transitions(TransitionList value) { m_Transitions = std::move(value); }
    bool isRunning() const noexcept { return m_EventCallback != nullptr; }

    void Start(IEventCallback& callback);
    void Update();
    void Stop();

private:
    void OnTransitionTriggered(Transition& transition);

    std::shared_ptr<Behaviour> m_Behaviour;
    // Doubles as the running flag: set at the end of Start, cleared by Stop.
    IEventCallback* m_EventCallback = nullptr;
    TransitionList m_Transitions;
};

// Keeps one current state and leaves it before entering the next, so two states it started do not
// run side by side.
class StateMachine::Controller : public StateMachine::State::IEventCallback {
public:
    virtual ~Controller() = default;

    State* CurrentState() const noexcept { return m_CurrentState; }

    void Start(State& state);
    void StateChanged(State& newState) override;
    void Update();
    void Stop();

private:
    State* m_CurrentState = nullptr;
};

} // namespace Corvane::StateMachine
