/*
 * Runs a state machine built in code and compares the exact order of body calls, together with the
 * state it ends in. A small harness turns a list of edges into states, events and transitions,
 * then replays steps written as short strings against one controller. Table cases go through that
 * harness, while the closing tests wire states by hand to look inside a start: the body is enabled
 * first, then the transitions subscribe, and listeners are told last. Predicate events are raised
 * by the controller's update, manual ones at the moment they are fired.
 */
#include "services/statemachine/StateMachine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Corvane::StateMachine::StateMachine;

namespace {

using Trace = std::vector<std::string>;

// Both ends must be A, B or C, since they are looked up with at(), which throws for other names.
// Edges leaving the same state are tried in the order listed.
struct Edge {
    std::string from;
    std::string event; // "p.." polls a flag, "m.." is fired by hand; one name is one shared event object
    std::string to;
};

// States A, B, C whose bodies write to one trace; events made on demand from the edges.
class Machine {
public:
    // The bodies and predicates capture this, so the object must stay at one address while they
    // are in use.
    explicit Machine(const std::vector<Edge>& edges) {
        for (const char* name : {"A", "B", "C"}) {
            const std::string label = name;
            // The callbacks are passed as enable, disable, update, so disable comes before update
            // in the argument list.
            auto body = std::make_shared<StateMachine::ActionBehaviour>(
                [this, label] { m_Trace.push_back(label + ".enable"); },
                [this, label] { m_Trace.push_back(label + ".disable"); },
                [this, label] { m_Trace.push_back(label + ".update"); });
            m_States[label] = std::make_unique<StateMachine::State>(body);
        }
        // A second pass, because a transition stores the address of its target and an edge may
        // lead to any of the three states, its own included. The unique_ptr entries keep those
        // addresses fixed.
        for (const Edge& edge : edges) {
            StateMachine::State& from = *m_States.at(edge.from);
            auto list = from.Transitions();
            list.push_back(std::make_shared<StateMachine::State::Transition>(EventNamed(edge.event),
                                                                             m_States.at(edge.to).get()));
            from.Transitions(list);
        }
    }

    // "start X", "update", "stop", "+p1" / "-p1" (a flag), "m1" (fire a manual event).
    void Run(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            // With position 0, rfind can match only at the start, so this is a prefix test;
            // substr(6) then leaves "A" from "start A".
            if (step.rfind("start ", 0) == 0) {
                m_Controller.Start(*m_States.at(step.substr(6)));
            } else if (step == "update") {
                m_Controller.Update();
            } else if (step == "stop") {
                m_Controller.Stop();
            } else if (step[0] == '+' || step[0] == '-') {
                // "+p1" sets p1 to true and "-p1" sets it to false. The change has no effect on
                // the machine until the next update step polls it.
                m_Flags[step.substr(1)] = step[0] == '+';
            } else {
                // Manual events are created along with the edges, so they can be fired before any
                // start; at() throws for a name that no edge uses.
                m_Manual.at(step)->InvokeTrigger();
            }
        }
    }

    const Trace& trace() const { return m_Trace; }
    StateMachine::Controller& controller() { return m_Controller; }
    StateMachine::State& state(const std::string& name) { return *m_States.at(name); }

private:
    std::shared_ptr<StateMachine::Event> EventNamed(const std::string& name) {
        // Returning the existing object for a known name lets two states share one event, which
        // the shared-event case in the table relies on.
        if (auto found = m_Events.find(name); found != m_Events.end()) {
            return found->second;
        }
        std::shared_ptr<StateMachine::Event> event;
        if (name[0] == 'p') {
            // A flag that was never set reads as false, because operator[] inserts a false entry
            // on first use.
            event = std::make_shared<StateMachine::PredicateEvent>([this, name] { return m_Flags[name]; });
        } else {
            auto manual = std::make_shared<StateMachine::ManualEvent>();
            // Kept a second time under its concrete type, since Run needs InvokeTrigger while
            // m_Events holds pointers to the base type.
            m_Manual[name] = manual;
            event = manual;
        }
        m_Events[name] = event;
        return event;
    }

    Trace m_Trace;
    std::map<std::string, bool> m_Flags;
    std::map<std::string, std::shared_ptr<StateMachine::Event>> m_Events;
    std::map<std::string, std::shared_ptr<StateMachine::ManualEvent>> m_Manual;
    std::map<std::string, std::unique_ptr<StateMachine::State>> m_States;
    // Declared last and therefore destroyed first, while the states it may still point at exist.
    StateMachine::Controller m_Controller;
};

struct TransitionCase {
    const char* name;
    std::vector<Edge> edges;
    std::vector<std::string> steps;
    Trace expected;
    // Checked after a stop too, because stopping leaves the current state in place.
    const char* finalState;
};

std::string Join(const Trace& trace) {
    std::ostringstream text;
    for (const std::string& entry : trace)
        text << entry << ' ';
    return text.str();
}

// A stop disables the body yet keeps the state current. In StopKeepsTheStateAndAStartStopsItAgain
// the update therefore still writes A.update, p1 no longer switches, and "start B" adds a second
// A.disable before B.enable.
const std::vector<TransitionCase>& TransitionCases() {
    // In the shared-event case p1 moves A to B during the poll and B subscribes to p2. The same
    // pass over A's events then raises p2, which takes B on to C: one update, two switches. In
    // FirstOfTwoFiringTransitionsWins B does not listen to p2 and A has already unsubscribed, so
    // the machine stays in B.
    static const std::vector<TransitionCase> cases = {
        {"PredicateFiresOnTheFirstTruePollAfterTheBody",
         {{"A", "p1", "B"}},
         {"start A", "update", "+p1", "update", "-p1", "update"},
         {"A.enable", "A.update", "A.update", "A.disable", "B.enable", "B.update"},
         "B"},
        {"FirstOfTwoFiringTransitionsWins",
         {{"A", "p1", "B"}, {"A", "p2", "C"}},
         {"start A", "+p1", "+p2", "update"},
         {"A.enable", "A.update", "A.disable", "B.enable"},
         "B"},
        {"PredicateOnASelfLoopFiresOnEveryPoll",
         {{"A", "p1", "A"}},
         {"start A", "+p1", "update", "update"},
         {"A.enable", "A.update", "A.disable", "A.enable", "A.update", "A.disable", "A.enable"},
         "A"},
        {"ManualEventOfAStateNotRunningDoesNothing",
         {{"A", "m1", "B"}, {"B", "m2", "A"}},
         {"m1", "start A", "m2", "update", "m1", "update"},
         {"A.enable", "A.update", "A.disable", "B.enable", "B.update"},
         "B"},
        {"ManualEventsWalkACycle",
         {{"A", "m1", "B"}, {"B", "m2", "A"}},
         {"start A", "m1", "m2", "m1"},
         {"A.enable", "A.disable", "B.enable", "B.disable", "A.enable", "A.disable", "B.enable"},
         "B"},
        {"StartingTheCurrentStateAgainRestartsIt",
         {},
         {"start A", "start A"},
         {"A.enable", "A.disable", "A.enable"},
         "A"},
        {"AnEventSharedWithTheNewStateFiresInTheSamePoll",
         {{"A", "p1", "B"}, {"A", "p2", "C"}, {"B", "p2", "C"}},
         {"start A", "+p1", "+p2", "update"},
         {"A.enable", "A.update", "A.disable", "B.enable", "B.disable", "C.enable"},
         "C"},
        {"StopKeepsTheStateAndAStartStopsItAgain",
         {{"A", "p1", "B"}},
         {"start A", "stop", "+p1", "update", "start B"},
         {"A.enable", "A.disable", "A.update", "A.disable", "B.enable"},
         "B"},
        {"AStoppedStateIgnoresItsManualEvent",
         {{"A", "m1", "B"}},
         {"start A", "stop", "m1"},
         {"A.enable", "A.disable"},
         "A"},
    };
    return cases;
}

class TransitionTable : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(TransitionTable, GivesTheStateSequenceAndCallOrder) {
    const TransitionCase& c = GetParam();
    Machine machine(c.edges);
    machine.Run(c.steps);
    EXPECT_EQ(machine.trace(), c.expected) << Join(machine.trace());
    ASSERT_NE(machine.controller().CurrentState(), nullptr);
    EXPECT_EQ(machine.controller().CurrentState(), &machine.state(c.finalState));
}

INSTANTIATE_TEST_SUITE_P(CodeStateMachine, TransitionTable, ::testing::ValuesIn(TransitionCases()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CodeStateMachine, StartAndEndListenersSeeTheStateFullyStartedAndStopped) {
    auto body = std::make_shared<StateMachine::ActionBehaviour>();
    auto event = std::make_shared<StateMachine::ManualEvent>();
    StateMachine::State target(std::make_shared<StateMachine::ActionBehaviour>());
    StateMachine::State state(body);
    state.Transitions({std::make_shared<StateMachine::State::Transition>(event, &target)});
    StateMachine::Controller controller;

    int started = 0;
    int ended = 0;
    // Runs once the body and the event are enabled and the transition has subscribed, so a
    // listener may already raise the event and cause a switch.
    state.StateStarted.Add([&](StateMachine::State& s) {
        ++started;
        EXPECT_EQ(&s, &state);
        EXPECT_TRUE(body->Enabled());
        EXPECT_TRUE(event->Enabled());
        EXPECT_TRUE(s.isRunning());
        EXPECT_EQ(event->Triggered.HandlerCount(), 2u) << "the empty handler and the transition";
    });
    // By now the start has been undone, the subscription included, so the handler count has gone
    // from 2 to 1. The end is reached through the transition's own handler, which means the state
    // unsubscribes from an event that is still being raised.
    state.StateEnded.Add([&](StateMachine::State& s) {
        ++ended;
        EXPECT_FALSE(body->Enabled());
        EXPECT_FALSE(event->Enabled());
        EXPECT_FALSE(s.isRunning());
        EXPECT_EQ(event->Triggered.HandlerCount(), 1u);
    });
    controller.Start(state);
    EXPECT_EQ(started, 1);
    event->InvokeTrigger();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(controller.CurrentState(), &target);
}

TEST(CodeStateMachine, AManualEventRaisedFromAStartListenerSwitches) {
    auto event = std::make_shared<StateMachine::ManualEvent>();
    StateMachine::State target(std::make_shared<StateMachine::ActionBehaviour>());
    StateMachine::State state(std::make_shared<StateMachine::ActionBehaviour>());
    state.Transitions({std::make_shared<StateMachine::State::Transition>(event, &target)});
    // The switch happens inside Start, before it returns. Start must not make its own state
    // current again once the listener is done, or the check below would see the source state
    // instead of the target.
    state.StateStarted.Add([&](StateMachine::State&) { event->InvokeTrigger(); });
    StateMachine::Controller controller;
    controller.Start(state);
    EXPECT_EQ(controller.CurrentState(), &target);
}

TEST(CodeStateMachine, AnEventRaisedWhileTheBodyEnablesReachesNoTransition) {
    StateMachine::State target(std::make_shared<StateMachine::ActionBehaviour>());
    auto body = std::make_shared<StateMachine::ActionBehaviour>();
    StateMachine::State state(body);
    // A predicate raises whether enabled or not, so a poll from the body's enable would fire it.
    auto predicate = std::make_shared<StateMachine::PredicateEvent>([] { return true; });
    state.Transitions({std::make_shared<StateMachine::State::Transition>(predicate, &target)});
    // The body is enabled before the transitions subscribe, so this raise finds no transition to
    // act on and the machine stays where it is. The controller's Update further down raises the
    // same event after the subscription, and then it switches.
    body->onEnable([&] { predicate->Update(); });
    StateMachine::Controller controller;
    controller.Start(state);
    EXPECT_EQ(controller.CurrentState(), &state);
    controller.Update();
    EXPECT_EQ(controller.CurrentState(), &target) << "once subscribed, the same event switches";
}

} // namespace
