/*
 * Runs coroutine routines in a simulated world and checks the exact frame in which each one
 * resumes. Routine bodies append labels stamped with the frame count to one global trace, and the
 * tests step the world a fixed number of frames, then compare that trace or a counter bumped by an
 * endless routine. A table covers the wait kinds at several time scales; the other tests cover
 * nesting, stopping, destruction, inactive objects and exceptions. The trace outlives a single
 * test, so it has to be cleared before each use.
 */
#include "engine/runtime/Routine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Destroy.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Host : public Behaviour {};

std::vector<std::string> g_Trace;

// The frame count is read at the call, so a label traced before the first Step ends in "@0" and
// one traced during the third Step ends in "@3".
void Trace(const std::string& what) {
    g_Trace.push_back(what + "@" + std::to_string(Time::frameCount()));
}

// Both parameters are taken by value, so the coroutine frame holds its own copies and the caller's
// temporaries may die while the routine is suspended. A wait passed as a shared_ptr still refers
// to the one shared object.
template <class W> Routine YieldOnce(W wait, std::string label) {
    co_yield wait;
    Trace(label);
}

// Has no end of its own. The increment comes before the yield, so starting it already counts 1 and
// n further frames give n + 1. The int must outlive the routine.
Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_yield NextFrame{};
    }
}

struct WaitCase {
    const char* name;
    // A factory, since rows with different time scales share one lambda and each run needs a
    // routine of its own.
    std::function<Routine()> make;
    float timeScale;
    int resumeFrame; // -1: never within 120 frames
};

std::shared_ptr<AsyncOperation> g_Operation;

// Marks the frame in which a wait resumed; the world's frame delta is 1/60 s and the fixed step 0.02 s.
std::vector<WaitCase> WaitCases() {
    // Follows scaled time: at 1/60 s a frame, 0.5 s takes 30 frames; at scale 1.5 a frame adds
    // 0.025 s and it takes 20; at scale 0 the clock stands still and the wait never ends.
    auto seconds = [] { return YieldOnce(WaitForSeconds(0.5f), "resumed"); };
    // Follows unscaled time, so each scale in the table gives 0.5 * 60 = 30 frames.
    auto realtime = [] { return YieldOnce(WaitForSecondsRealtime(0.5f), "resumed"); };
    auto next = [] { return YieldOnce(NextFrame{}, "resumed"); };
    // The frame count moves on even at scale 0, so the predicate waits end at their bound: 5 is
    // the first frame with a count >= 5, and 7 the first in which count < 7 fails.
    auto until = [] { return YieldOnce(WaitUntil([] { return Time::frameCount() >= 5; }), "resumed"); };
    auto whileWait = [] { return YieldOnce(WaitWhile([] { return Time::frameCount() < 7; }), "resumed"); };
    auto endOfFrame = [] { return YieldOnce(WaitForEndOfFrame{}, "resumed"); };
    // Needs a fixed step to run. At scale 1 the first frame brings only 0.0167 s, short of 0.02,
    // and the second brings the sum to 0.0333. At scale 1.5 the first frame already has 0.025 s.
    auto fixed = [] { return YieldOnce(WaitForFixedUpdate{}, "resumed"); };
    auto shared = [] { return YieldOnce(std::make_shared<WaitForSeconds>(0.25f), "resumed"); };
    return {
        {"seconds x1", seconds, 1.0f, 30},
        {"seconds x0", seconds, 0.0f, -1},
        {"seconds x1.5", seconds, 1.5f, 20},
        {"shared seconds x1", shared, 1.0f, 15},
        {"realtime x1", realtime, 1.0f, 30},
        {"realtime x0", realtime, 0.0f, 30},
        {"realtime x1.5", realtime, 1.5f, 30},
        {"next frame x1", next, 1.0f, 1},
        {"next frame x0", next, 0.0f, 1},
        {"next frame x1.5", next, 1.5f, 1},
        {"until x1", until, 1.0f, 5},
        {"until x0", until, 0.0f, 5},
        {"while x1.5", whileWait, 1.5f, 7},
        {"end of frame x0", endOfFrame, 0.0f, 1},
        {"end of frame x1", endOfFrame, 1.0f, 1},
        {"fixed x1", fixed, 1.0f, 2},
        {"fixed x0", fixed, 0.0f, -1},
        {"fixed x1.5", fixed, 1.5f, 1},
    };
}

// Members are constructed before SetUp runs, so each test gets a new world, while the global trace
// has to be emptied by hand.
class Routines : public ::testing::Test {
protected:
    void SetUp() override { g_Trace.clear(); }
    Host& NewHost(const char* name = "Host") { return *SceneObject::Create(name).AddComponent<Host>(); }
    engine::testing::World world;
};

} // namespace

TEST(RoutineWaits, EachWaitKindResumesInTheRightFrameAtEachTimeScale) {
    for (const WaitCase& c : WaitCases()) {
        SCOPED_TRACE(c.name);
        // A new world for each case puts the frame count back to 0, which the absolute frame
        // numbers in the table rely on.
        engine::testing::World fresh;
        g_Trace.clear();
        Time::timeScale(c.timeScale);
        Host& host = *SceneObject::Create("Host").AddComponent<Host>();
        host.StartRoutine(c.make());
        // Ends at the first trace entry. A case that must not resume uses up all 120 frames, four
        // times the longest finite wait in the table.
        for (int frame = 1; frame <= 120 && g_Trace.empty(); ++frame) {
            fresh.Step();
        }
        if (c.resumeFrame < 0) {
            EXPECT_TRUE(g_Trace.empty());
        } else {
            EXPECT_EQ(g_Trace, std::vector<std::string>{"resumed@" + std::to_string(c.resumeFrame)});
        }
    }
}

TEST_F(Routines, AsyncOperationResumesInTheRoutinePhaseAfterItIsDone) {
    auto operation = std::make_shared<AsyncOperation>();
    NewHost().StartRoutine(YieldOnce(operation, "done"));
    world.Step(3);
    EXPECT_TRUE(g_Trace.empty());
    // Completing between two frames does not resume the routine inside this call, which would give
    // "done@3"; it resumes during the next Step, in frame 4.
    operation->Complete();
    world.Step();
    EXPECT_EQ(g_Trace, std::vector<std::string>{"done@4"});
    // An operation already done does not wait.
    NewHost().StartRoutine(YieldOnce(operation, "at once"));
    // Still frame 4 although no Step followed: the yield went straight on inside StartRoutine.
    EXPECT_EQ(g_Trace.back(), "at once@4");
}

TEST_F(Routines, AsyncOperationCallsALateSubscriberAtOnce) {
    AsyncOperation operation;
    int calls = 0;
    operation.AddCompleted([&](AsyncOperation&) { ++calls; });
    operation.SetProgress(0.5f);
    EXPECT_FLOAT_EQ(operation.progress(), 0.5f);
    operation.Complete();
    // A repeated Complete must not call the subscriber again, so the count stays at 1.
    operation.Complete();
    EXPECT_EQ(calls, 1);
    // Adds 10 if the operation is already done when the call comes and 100 if not, so 1 + 10 = 11
    // proves one immediate call with isDone true.
    operation.AddCompleted([&](AsyncOperation& op) { calls += op.isDone() ? 10 : 100; });
    EXPECT_EQ(calls, 11);
    EXPECT_FLOAT_EQ(operation.progress(), 1.0f);
}

TEST_F(Routines, FirstStepRunsInsideStartRoutine) {
    // The lambda captures nothing. A capturing one would have to outlive its coroutine, because
    // captures are read through the closure object and are not copied into the coroutine frame.
    auto routine = []() -> Routine {
        Trace("first");
        co_yield NextFrame{};
        Trace("second");
    };
    NewHost().StartRoutine(routine());
    EXPECT_EQ(g_Trace, std::vector<std::string>{"first@0"});
    world.Step();
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"first@0", "second@1"}));
}

// No Step is made, so a predicate first tested in the next frame would leave the trace empty.
TEST_F(Routines, PredicateIsTestedWhenYielded) {
    NewHost().StartRoutine(YieldOnce(WaitUntil([] { return true; }), "passed"));
    EXPECT_EQ(g_Trace, std::vector<std::string>{"passed@0"});
}

// The two yields happen in frames 0 and 10, and 0.5 s is 30 frames, so they end in frames 30 and
// 40. If the start time lived in the shared object, the second yield would disturb the first wait.
TEST_F(Routines, OneSharedWaitObjectTimesEachYieldOnItsOwn) {
    auto wait = std::make_shared<WaitForSeconds>(0.5f);
    Host& host = NewHost();
    host.StartRoutine(YieldOnce(wait, "a"));
    world.Step(10);
    host.StartRoutine(YieldOnce(wait, "b"));
    world.Step(40);
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"a@30", "b@40"}));
}

namespace {

// With frames at 0 the loop is skipped and the body ends in its first step without suspending.
Routine Inner(int frames) {
    Trace("inner first");
    for (int i = 0; i < frames; ++i) {
        co_yield NextFrame{};
    }
    Trace("inner end");
}

Routine Outer(int innerFrames) {
    Trace("outer first");
    co_yield Inner(innerFrames);
    Trace("outer resumed");
    co_yield Routine(); // an empty routine waits for the next frame
    Trace("outer end");
}

} // namespace

TEST_F(Routines, NestedRoutineRunsItsFirstStepAtOnceAndTheOuterResumesInTheSameFrameItEnds) {
    // The inner routine yields in frames 0 and 1 and ends in frame 2, where the outer one goes on
    // at once. The empty routine then costs one more frame, so the end falls in frame 3.
    NewHost().StartRoutine(Outer(2));
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"outer first@0", "inner first@0"}));
    world.Step(3);
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"outer first@0", "inner first@0", "inner end@2",
                                                 "outer resumed@2", "outer end@3"}));
}

TEST_F(Routines, NestedRoutineThatEndsAtOnceLetsTheOuterGoOnInsideTheCall) {
    // With nothing to wait for in the inner routine, the first real suspension is the empty
    // routine yielded after "outer resumed", so the trace stops there until a Step.
    NewHost().StartRoutine(Outer(0));
    EXPECT_EQ(g_Trace,
              (std::vector<std::string>{"outer first@0", "inner first@0", "inner end@0", "outer resumed@0"}));
}

namespace {
Routine OuterOfCounter(int* counter) {
    co_yield CountFrames(counter);
}
} // namespace

TEST_F(Routines, StoppingTheOuterStopsTheInner) {
    int counter = 0;
    Host& host = NewHost();
    const RoutineHandle handle = host.StartRoutine(OuterOfCounter(&counter));
    world.Step(3);
    EXPECT_EQ(counter, 4);
    // The handle belongs to the outer routine, and the inner one has none here. A counter that
    // stays at 4, 1 from the start plus 3 frames, shows that the inner routine went down with it.
    host.StopRoutine(handle);
    world.Step(3);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(host.runningRoutineCount(), 0);
}

TEST_F(Routines, DeactivatingTheObjectStopsRoutinesButDisablingTheBehaviourDoesNot) {
    int counter = 0;
    Host& host = NewHost();
    host.StartRoutine(CountFrames(&counter));
    host.enabled(false);
    world.Step(2);
    EXPECT_EQ(counter, 3) << "a disabled behaviour's routines run on";
    // Deactivation ends the routines for good. Activating the object again before another frame
    // passes does not revive them, so the counter keeps its 3.
    host.sceneObject().SetActive(false);
    host.sceneObject().SetActive(true);
    world.Step(2);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(host.runningRoutineCount(), 0);
}

TEST_F(Routines, DestroyingTheBehaviourStopsItsRoutines) {
    int counter = 0;
    Host& host = NewHost();
    host.StartRoutine(CountFrames(&counter));
    // The counter gets 1 from the start and 1 in frame 1, where the routine still has its turn
    // before the destroy takes effect. Frames 2 and 3 add nothing.
    Destroy(host);
    world.Step(3);
    EXPECT_EQ(counter, 2) << "it still runs in the frame of the deferred destroy";
}

TEST_F(Routines, ARoutineThatStopsItselfFinishesItsStep) {
    struct SelfStopper : Behaviour {
        Routine Run() {
            Trace("step 1");
            co_yield NextFrame{};
            // Stopping does not cut the running step short: the code up to the next co_yield still
            // runs, and after that yield the routine is not resumed.
            StopRoutine(handle);
            Trace("rest of step 2");
            co_yield NextFrame{};
            Trace("step 3");
        }
        RoutineHandle handle;
    };
    auto* host = SceneObject::Create("S").AddComponent<SelfStopper>();
    // The first step runs inside StartRoutine, before the handle is assigned, so Run has to yield
    // once before it may use the handle.
    host->handle = host->StartRoutine(host->Run());
    world.Step(3);
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"step 1@0", "rest of step 2@1"}));
    EXPECT_EQ(host->runningRoutineCount(), 0);
}

TEST_F(Routines, StopAllRoutinesStopsEveryRoutineOfTheBehaviour) {
    int a = 0, b = 0;
    Host& host = NewHost();
    host.StartRoutine(CountFrames(&a));
    host.StartRoutine(CountFrames(&b));
    host.StopAllRoutines();
    world.Step(2);
    // Each routine counted once in its first step and never again.
    EXPECT_EQ(a + b, 2);
}

TEST_F(Routines, StartingOnAnInactiveObjectLogsAnErrorAndReturnsAnEmptyHandle) {
    Host& host = NewHost("Sleeper");
    host.sceneObject().SetActive(false);
    int counter = 0;
    // The coroutine is created as the argument, yet the counter stays at 0, so creating a routine
    // runs none of its body; only a successful start does.
    const RoutineHandle handle = host.StartRoutine(CountFrames(&counter));
    EXPECT_FALSE(handle);
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error,
                                     "Cannot start a routine on \"Sleeper\": the object is inactive"));
    host.StopRoutine(handle); // harmless
}

TEST_F(Routines, AnExceptionInAStepIsLoggedWithTheObjectNameAndStopsOnlyThatRoutine) {
    auto failing = []() -> Routine {
        co_yield NextFrame{};
        // Thrown in frame 1, when the routine is resumed by Step and not by the test's own call,
        // so the error has to reach the log instead of the caller. The other routine on the same
        // host still counts 1 + 3 = 4.
        throw ArgumentError("bad step");
    };
    int counter = 0;
    Host& host = NewHost("Runner");
    host.StartRoutine(failing());
    host.StartRoutine(CountFrames(&counter));
    world.Step(3);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(host.runningRoutineCount(), 1);
    const auto exceptions = world.log().Texts(LogLevel::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("ArgumentError: bad step"), std::string::npos);
    EXPECT_NE(exceptions[0].find("\"Runner\""), std::string::npos);
}
