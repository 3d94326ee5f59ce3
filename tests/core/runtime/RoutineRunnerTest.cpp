/*
 * Checks that a runner manages one routine at a time and that AsyncInstantiateTask follows an
 * asynchronous copy. Runner tests start routines with StartManagedRoutine, step the world and look
 * at the recorded trace or counter; a start while another routine is running is dropped under
 * Ignore and takes over under Replace. Task tests mostly wrap an operation from
 * engine::InstantiateAsync and watch completion, results and listeners as frames pass. Content has
 * to be installed before copies are requested, which the set-up does.
 */
#include "core/runtime/RoutineRunner.h"
#include "core/CoreTypes.h"
#include "core/runtime/AsyncInstantiateTask.h"
#include "core/runtime/CommonRoutine.h"

#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Corvane::RoutineRunner;
using Behaviour = RoutineRunner::InteruptBehaviour;

namespace {

class RoutineRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InstallContent("/nonexistent"); // asynchronous copies are made by the content layer
        RegisterCoreTypes();
    }

    // Records "<name> start" at once and "<name> end" after `frames` frames.
    engine::Routine Job(std::string name, int frames) {
        // The body does not run when Job is called but when a runner starts the routine, so a
        // dropped job leaves no trace. The name is taken by value because it must outlive the
        // call.
        trace.push_back(name + " start");
        for (int i = 0; i < frames; ++i)
            co_yield engine::NextFrame{};
        trace.push_back(name + " end");
    }

    engine::testing::World world;
    std::vector<std::string> trace;
};

} // namespace

TEST_F(RoutineRunnerTest, CreatedRunnerIsNamedAndOptionallyKeptAlive) {
    RoutineRunner& runner = RoutineRunner::CreateRoutineRunner(false);
    EXPECT_EQ(runner.sceneObject().name(), "RoutineRunner");
    EXPECT_FALSE(runner.IsRunning());
    RoutineRunner& kept = RoutineRunner::CreateRoutineRunner(true);
    EXPECT_TRUE(kept.sceneObject().scene().isKeepAlive());
    EXPECT_FALSE(runner.sceneObject().scene().isKeepAlive());
}

TEST_F(RoutineRunnerTest, RunningIsTrueFromTheFirstStepUntilTheRoutineEnds) {
    RoutineRunner& runner = RoutineRunner::CreateRoutineRunner(false);
    runner.StartManagedRoutine(Job("a", 2), Behaviour::Ignore);
    EXPECT_TRUE(runner.IsRunning());
    // Job a yields twice, so the second step reaches its end and IsRunning turns false within that
    // step.
    world.Step(2);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(trace, (std::vector<std::string>{"a start", "a end"}));
    // After the end a new routine starts whatever the behaviour.
    runner.StartManagedRoutine(Job("b", 1), Behaviour::Ignore);
    EXPECT_TRUE(runner.IsRunning());
    world.Step();
    EXPECT_EQ(trace.back(), "b end");
}

TEST_F(RoutineRunnerTest, IgnoreLeavesTheRunningRoutineAndDropsTheNewOne) {
    RoutineRunner& runner = RoutineRunner::CreateRoutineRunner(false);
    runner.StartManagedRoutine(Job("a", 3), Behaviour::Ignore);
    runner.StartManagedRoutine(Job("b", 1), Behaviour::Ignore);
    EXPECT_TRUE(runner.IsRunning());
    world.Step(5);
    // There is no "b start": the ignored routine is not queued for later either, although five
    // frames pass.
    EXPECT_EQ(trace, (std::vector<std::string>{"a start", "a end"}));
    EXPECT_FALSE(runner.IsRunning());
}

TEST_F(RoutineRunnerTest, ReplaceStopsTheRunningRoutineAndRunsTheNewOne) {
    RoutineRunner& runner = RoutineRunner::CreateRoutineRunner(false);
    runner.StartManagedRoutine(Job("a", 3), Behaviour::Replace);
    world.Step();
    runner.StartManagedRoutine(Job("b", 2), Behaviour::Replace);
    EXPECT_TRUE(runner.IsRunning());
    world.Step(5);
    // Job a has had one of its three frames when it is replaced, so its end is missing. Job b
    // starts inside the call and ends two frames later.
    EXPECT_EQ(trace, (std::vector<std::string>{"a start", "b start", "b end"}));
    EXPECT_FALSE(runner.IsRunning());
    // The behaviour's own count has to agree with IsRunning; this shows that the replaced routine
    // was stopped and not merely forgotten by the runner.
    EXPECT_EQ(runner.runningRoutineCount(), 0);
}

TEST_F(RoutineRunnerTest, StopEndsTheRoutineAndWorksOnAnIdleRunner) {
    RoutineRunner& idle = RoutineRunner::CreateRoutineRunner(false);
    idle.StopManagedRoutine();
    EXPECT_FALSE(idle.IsRunning());

    RoutineRunner& runner = RoutineRunner::CreateRoutineRunner(false);
    runner.StartManagedRoutine(Job("a", 3), Behaviour::Ignore);
    runner.StopManagedRoutine();
    EXPECT_FALSE(runner.IsRunning());
    world.Step(5);
    // The first step ran inside the start, so a stop right afterwards prevents the end but cannot
    // take back the start.
    EXPECT_EQ(trace, (std::vector<std::string>{"a start"}));
    EXPECT_EQ(runner.runningRoutineCount(), 0);
}

TEST_F(RoutineRunnerTest, RunsTheCommonBuilders) {
    RoutineRunner& runner = RoutineRunner::CreateRoutineRunner(false);
    int fired = 0;
    runner.StartManagedRoutine(Corvane::CommonRoutine::Delay(0.1f, false, [&] { ++fired; }),
                               Behaviour::Replace);
    // Twice the delay, which leaves room for the frame on which the wait ends.
    world.StepSeconds(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(runner.IsRunning());
}

TEST_F(RoutineRunnerTest, AsyncInstantiateTaskReportsTheCopiesAndCallsListenersOnce) {
    engine::SceneObject& original = engine::SceneObject::Create("Crate");
    // The task is typed on this component, so the original carries one for the copies to have it
    // too.
    original.AddComponent<RoutineRunner>();
    AsyncInstantiateTask<RoutineRunner> task(engine::InstantiateAsync(original, 2));
    int early = 0;
    task.AddOnCompleted([&] { ++early; });
    EXPECT_FALSE(task.isCompleted());
    EXPECT_EQ(task.percentageComplete(), 0.0f);
    world.Step(2);
    ASSERT_TRUE(task.isCompleted());
    EXPECT_EQ(task.percentageComplete(), 1.0f);
    EXPECT_EQ(early, 1);
    const auto copies = task.result();
    ASSERT_EQ(copies.size(), 2u);
    for (const auto& copy : copies) {
        ASSERT_TRUE(copy);
        // The results are the components on the copies and not the one on the original.
        EXPECT_NE(&copy->sceneObject(), &original);
        EXPECT_EQ(copy->sceneObject().name(), "Crate(Clone)");
    }

    int late = 0;
    // Held in a named object so that the same listener can be handed to RemoveOnCompleted below,
    // which a lambda written inside the call would not allow.
    const IAsyncTask<>::Action lateListener([&] { ++late; });
    task.AddOnCompleted(lateListener); // already complete: called at once, and kept
    EXPECT_EQ(late, 1);
    world.Step(2);
    // Being kept does not bring a second call: completion is announced once, and further frames
    // leave both counters at 1.
    EXPECT_EQ(late, 1);
    EXPECT_EQ(early, 1);
    task.RemoveOnCompleted(lateListener);
}

TEST_F(RoutineRunnerTest, AsyncInstantiateTaskWithoutAnOperationNeverCompletes) {
    // A null operation is accepted and counts as unfinished: progress stays at 0, the result is
    // empty and the listener is not called.
    AsyncInstantiateTask<engine::SceneObject> task(nullptr);
    int calls = 0;
    task.AddOnCompleted([&] { ++calls; });
    world.Step();
    EXPECT_FALSE(task.isCompleted());
    EXPECT_EQ(task.percentageComplete(), 0.0f);
    EXPECT_TRUE(task.result().empty());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(task.asyncInstantiateOperation(), nullptr);
}

TEST_F(RoutineRunnerTest, AsyncInstantiateTaskMayEndBeforeItsOperation) {
    engine::SceneObject& original = engine::SceneObject::Create("Crate");
    auto operation = engine::InstantiateAsync(original, 1);
    // Declared outside the block, so that a call arriving after the task has gone would still be
    // counted.
    int calls = 0;
    {
        AsyncInstantiateTask<engine::SceneObject> task(operation);
        task.AddOnCompleted([&] { ++calls; });
    }
    // The operation goes on without the task and finishes, but it must no longer reach a listener
    // that was added through the destroyed task.
    world.Step(2);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(calls, 0);
}
