/*
 * Drives a state machine assembled from asset objects and checks the order of the calls its states
 * receive. MakeState and Link build a graph of assets, MakeController hands the states to a
 * controller, and starting that controller turns the graph into runtime states and transitions on
 * demand. Bodies append their calls to one shared trace, which the ordering tests compare in full.
 * Hand-fired events exist only once a start or a GetState call has built the graph, so tests fetch
 * them after that.
 */
#include "engine/assets/DataAsset.h"
#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "services/statemachine/EditableStateMachineController.h"
#include "services/statemachine/StateSO.h"
#include "services/statemachine/TransitionSO.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Corvane::EditableStateMachine;
using Machine = Corvane::StateMachine::StateMachine;

namespace {

// One list for all states, because the interleaving between two states is what gets checked. The
// fixture clears it before each test, and tests about running clear it again after MakeController,
// which leaves setup entries in it.
std::vector<std::string> g_Trace;

class TraceState : public StateSO {
public:
    // The plus sign marks a setup that received parameters: state A writes "A.setup" for null and
    // "A.setup+" otherwise. Passing the call on to the transitions is this override's job, and the
    // setups counter shows that it arrived.
    void SetupState(const Tessarine::Events::Payload* parameters) override {
        g_Trace.push_back(name() + ".setup" + (parameters == nullptr ? "" : "+"));
        for (const engine::Ref<TransitionSO>& transition : transitions()) {
            transition->SetupTransition(parameters);
        }
    }
    void StateEnable() override { g_Trace.push_back(name() + ".enable"); }
    void StateUpdate() override { g_Trace.push_back(name() + ".update"); }
    void StateDisable() override { g_Trace.push_back(name() + ".disable"); }
};

// Fired by hand, or on every poll while `flag` holds.
class TestTransition : public TransitionSO {
public:
    std::shared_ptr<Transition> GetTransition() override {
        // Builds once and then returns the cached object, so changing polled after that has no
        // effect. With deliverNone set the cache stays empty and the caller receives null.
        if (!m_Transition && !deliverNone) {
            if (polled) {
                // Reads flag at each evaluation, so a test can switch it after the graph is built.
                // The lambda holds this, so the asset has to outlive the event.
                event = std::make_shared<Machine::PredicateEvent>([this] { return flag; });
            } else {
                manual = std::make_shared<Machine::ManualEvent>();
                event = manual;
            }
            // Counted before the target is asked for its state. That request can lead round a
            // cycle back to this transition while m_Transition is still null, and a second pass
            // would then show up as builds == 2.
            ++builds;
            m_Transition = std::make_shared<Transition>(event, &targetState()->GetState());
        }
        return m_Transition;
    }
    void SetupTransition(const Tessarine::Events::Payload*) override { ++setups; }

    bool polled = false;
    bool flag = false;
    bool deliverNone = false;
    int builds = 0;
    int setups = 0;
    std::shared_ptr<Machine::Event> event;
    std::shared_ptr<Machine::ManualEvent> manual;
};

class EditableMachine : public ::testing::Test {
protected:
    void SetUp() override { g_Trace.clear(); }

    TraceState& MakeState(const std::string& name) {
        auto& state = engine::CreateAsset<TraceState>();
        state.name(name);
        states[name] = &state;
        return state;
    }
    TestTransition& Link(const std::string& from, const std::string& to, bool polled = false) {
        auto& transition = engine::CreateAsset<TestTransition>();
        transition.targetState(states.at(to));
        transition.polled = polled;
        // The list is edited as a copy and written back whole; appending keeps the transitions in
        // the order of the Link calls.
        auto list = states.at(from)->transitions();
        list.emplace_back(&transition);
        states.at(from)->transitions(list);
        return transition;
    }
    EditableStateMachineController& MakeController(const std::vector<std::string>& order) {
        engine::SceneObject& object = engine::SceneObject::Create("machine");
        // The object stays inactive while the component is added and given its list, so the list
        // is complete when activation comes. By the time this method returns, the listed states
        // have been set up in list order. The first name is the state a start enters.
        object.SetActive(false);
        auto* controller = object.AddComponent<EditableStateMachineController>();
        EditableStateMachineController::StateList list;
        for (const std::string& name : order)
            list.emplace_back(states.at(name));
        controller->states(list);
        object.SetActive(true);
        return *controller;
    }

    engine::testing::World world;
    std::map<std::string, TraceState*> states;
};

TEST_F(EditableMachine, ACycleBuildsOnceAndBothTransitionsWork) {
    MakeState("A");
    MakeState("B");
    TestTransition& ab = Link("A", "B");
    TestTransition& ba = Link("B", "A");
    EditableStateMachineController& controller = MakeController({"A", "B"});
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"A.setup", "B.setup"}));
    EXPECT_EQ(ab.setups, 1);
    g_Trace.clear();

    controller.StartStateMachine();
    EXPECT_TRUE(states["B"]->isBuilt()) << "the whole reachable graph is built by the first request";
    EXPECT_EQ(ab.builds, 1);
    EXPECT_EQ(ba.builds, 1);
    // Walks from A to B, back to A and on to B through the same two transition objects. Each
    // firing adds the old state's disable before the new state's enable.
    ab.manual->InvokeTrigger();
    ba.manual->InvokeTrigger();
    ab.manual->InvokeTrigger();
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"A.enable", "A.disable", "B.enable", "B.disable", "A.enable",
                                                 "A.disable", "B.enable"}));
    EXPECT_EQ(controller.stateMachineController().CurrentState(), &states["B"]->GetState());
}

struct RunCase {
    const char* name;
    std::vector<std::string>
        steps; // start, stop, frame, fire (A to B by hand), poll (the polled A to B holds)
    std::vector<std::string> expected;
};

class EditableRuns : public EditableMachine, public ::testing::WithParamInterface<RunCase> {};

TEST_P(EditableRuns, GiveTheBodyCallsInOrder) {
    const RunCase& c = GetParam();
    MakeState("A");
    MakeState("B");
    TestTransition& fired = Link("A", "B");
    // B has no outgoing links, so a flag left true cannot cause a second switch.
    TestTransition& polled = Link("A", "B", true);
    EditableStateMachineController& controller = MakeController({"A", "B"});
    g_Trace.clear();
    // A poll step only raises the flag, and the switch waits for the next frame, whereas fire
    // switches within the step itself. A fire step needs an earlier start, which creates the
    // manual event.
    for (const std::string& step : c.steps) {
        if (step == "start") {
            controller.StartStateMachine();
        } else if (step == "stop") {
            controller.StopStateMachine();
        } else if (step == "frame") {
            world.Step();
        } else if (step == "fire") {
            fired.manual->InvokeTrigger();
        } else if (step == "poll") {
            polled.flag = true;
        }
    }
    EXPECT_EQ(g_Trace, c.expected);
}

// Stopping here ends the polling but leaves the current state enabled: start, stop, frame, frame
// yields just A.enable. In StoppedInAStateAndStartedAgain the B.disable entry therefore comes from
// the second start, which leaves B and enters A afresh. For the same reason a hand-fired event
// still switches from A to B after a stop.
INSTANTIATE_TEST_SUITE_P(
    Runs, EditableRuns,
    ::testing::Values(
        RunCase{"NotStartedPollsNothing", {"frame", "frame"}, {}},
        RunCase{"StartedPollsEveryFrame", {"start", "frame", "frame"}, {"A.enable", "A.update", "A.update"}},
        RunCase{"StartingTwiceReentersTheEntry", {"start", "start"}, {"A.enable", "A.disable", "A.enable"}},
        RunCase{"StoppedInAStateAndStartedAgain",
                {"start", "fire", "stop", "start"},
                {"A.enable", "A.disable", "B.enable", "B.disable", "A.enable"}},
        RunCase{"StoppedBodiesAreNotPolled", {"start", "stop", "frame", "frame"}, {"A.enable"}},
        RunCase{"StoppedPolledEventsDoNotFire", {"start", "stop", "poll", "frame"}, {"A.enable"}},
        RunCase{"StoppedDirectEventsStillSwitch",
                {"start", "stop", "fire"},
                {"A.enable", "A.disable", "B.enable"}},
        RunCase{"PolledTransitionFiresAfterTheBody",
                {"start", "poll", "frame", "frame"},
                {"A.enable", "A.update", "A.disable", "B.enable", "B.update"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(EditableMachine, MachinesOverTheSameAssetsShareTheBuiltStates) {
    MakeState("A");
    MakeState("B");
    TestTransition& ab = Link("A", "B");
    EditableStateMachineController& first = MakeController({"A", "B"});
    EditableStateMachineController& second = MakeController({"A", "B"});
    first.StartStateMachine();
    second.StartStateMachine();
    // Compared by address: both controllers point at the one runtime state that belongs to asset
    // A.
    EXPECT_EQ(first.stateMachineController().CurrentState(), second.stateMachineController().CurrentState());
    EXPECT_EQ(ab.builds, 1);
}

TEST_F(EditableMachine, LaterEditsOfTheTransitionsAreNotSeenByABuiltState) {
    MakeState("A");
    MakeState("B");
    MakeState("C");
    Link("A", "B");
    // GetState takes the links present at this moment, here one. The next Link brings the asset's
    // list to two, while the built state keeps its one.
    Machine::State& built = states["A"]->GetState();
    Link("A", "C");
    EXPECT_EQ(built.Transitions().size(), 1u);
}

TEST_F(EditableMachine, AnEmptyListStartsNothing) {
    EditableStateMachineController& controller = MakeController({});
    // With no state to enter, a start neither throws nor marks the controller as running.
    controller.StartStateMachine();
    EXPECT_FALSE(controller.isRunning());
    EXPECT_EQ(controller.stateMachineController().CurrentState(), nullptr);
}

TEST_F(EditableMachine, ATransitionDeliveringNoneIsAContentError) {
    MakeState("A");
    MakeState("B");
    // Set before the first build, because the null transition is noticed when GetState collects
    // the links; linking alone raises nothing.
    Link("A", "B").deliverNone = true;
    EXPECT_THROW(states["A"]->GetState(), engine::ContentError);
}

} // namespace
