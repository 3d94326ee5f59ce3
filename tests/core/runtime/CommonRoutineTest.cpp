/*
 * Drives the CommonRoutine builders for lerps, delays, intervals and waits through a simulated
 * world and checks when their callbacks come and with which values. A test starts a routine on a
 * shared host behaviour, which runs the routine's first step at once, and then advances the world
 * with Step, giving a frame count and often a frame time in seconds. Callbacks write into locals
 * captured by reference, so those must outlive the last step of their routine.
 */
#include "core/runtime/CommonRoutine.h"

#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Corvane::CommonRoutine;
using engine::Time;

namespace {

class Host : public engine::Behaviour {};

class CommonRoutineTest : public ::testing::Test {
protected:
    // Creates the host on first use and returns the same one afterwards, so runningRoutineCount
    // covers all routines a test has started. The fixture holds a plain pointer and never deletes
    // it.
    Host& host() {
        if (m_Host == nullptr) m_Host = engine::SceneObject::Create("Host").AddComponent<Host>();
        return *m_Host;
    }
    engine::testing::World world;
    Host* m_Host = nullptr;
};

// Pairs a factor with its frame, so that two calls in one frame can be told from calls in
// successive frames.
struct Call {
    float value;
    int frame;
};

} // namespace

TEST_F(CommonRoutineTest, LerpFactorAtAConstantFrameTimeEndsWithExactlyOne) {
    std::vector<Call> calls;
    host().StartRoutine(CommonRoutine::LerpFactor(1.0f, [&](float f) {
        calls.push_back({f, Time::frameCount()});
    }));
    ASSERT_EQ(calls.size(), 1u); // the first step runs inside the start
    world.Step(10, 0.3);
    // The factor is elapsed time over duration: 0 in the start, then 0.3, 0.6, 0.9 and an
    // unclamped 1.2, which ends the loop and is followed by the closing 1. That takes four of the
    // ten frames; the other six show that nothing follows.
    const float expected[] = {0.0f, 0.3f, 0.6f, 0.9f, 1.2f, 1.0f};
    ASSERT_EQ(calls.size(), std::size(expected));
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_NEAR(calls[i].value, expected[i], 1e-5f) << i;
    // Compared exactly, unlike the loop above: the closing 1 must carry no rounding error.
    EXPECT_EQ(calls[5].value, 1.0f);
    EXPECT_EQ(calls[4].frame, calls[5].frame); // the overshoot and the 1 come in the same frame
    EXPECT_EQ(calls[4].frame, calls[3].frame + 1);
    EXPECT_EQ(host().runningRoutineCount(), 0);
}

TEST_F(CommonRoutineTest, LerpFactorWithNoDurationCallsTwiceAtOnce) {
    std::vector<float> zero;
    host().StartRoutine(CommonRoutine::LerpFactor(0.0f, [&](float f) { zero.push_back(f); }));
    ASSERT_EQ(zero.size(), 2u);
    // Zero elapsed time over zero duration is NaN, which compares unequal even to itself, so isnan
    // is needed.
    EXPECT_TRUE(std::isnan(zero[0]));
    EXPECT_EQ(zero[1], 1.0f);
    std::vector<float> negative;
    host().StartRoutine(CommonRoutine::LerpFactor(-1.0f, [&](float f) { negative.push_back(f); }));
    // 0 divided by -1 gives negative zero. Since == treats both zeros as equal, this checks the
    // value and not its sign.
    EXPECT_EQ(negative, (std::vector<float>{-0.0f, 1.0f}));
    world.Step(3);
    EXPECT_EQ(zero.size(), 2u);
    EXPECT_EQ(negative.size(), 2u);
}

TEST_F(CommonRoutineTest, LerpFactorFreezesAtTimeScaleZero) {
    std::vector<float> calls;
    Time::timeScale(0.0f);
    host().StartRoutine(CommonRoutine::LerpFactor(1.0f, [&](float f) { calls.push_back(f); }));
    world.Step(5, 0.3);
    // One call in the start plus one for each of the five frames. Elapsed time stays at 0, so the
    // routine neither advances nor ends.
    ASSERT_EQ(calls.size(), 6u);
    for (float f : calls)
        EXPECT_EQ(f, 0.0f);
}

TEST_F(CommonRoutineTest, LerpAnimationPassesEveryFactorThroughTheCurve) {
    const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 10.0f, 1.0f, 20.0f);
    std::vector<float> calls;
    // Frames of 0.25 over a duration of 0.5 give the factors 0, 0.5 and 1; the curve maps 0.5 to
    // 10 + 0.5 * 10 = 15.
    host().StartRoutine(CommonRoutine::LerpAnimation(0.5f, curve, [&](float v) { calls.push_back(v); }));
    world.Step(5, 0.25);
    ASSERT_EQ(calls.size(), 4u); // 0, 0.5, 1, then 1
    EXPECT_NEAR(calls[0], 10.0f, 1e-4f);
    EXPECT_NEAR(calls[1], 15.0f, 1e-4f);
    EXPECT_NEAR(calls[2], 20.0f, 1e-4f);
    EXPECT_NEAR(calls[3], 20.0f, 1e-4f);
}

TEST_F(CommonRoutineTest, DelayInRealTimeFiresAtTimeScaleZeroAndScaledDelayDoesNot) {
    Time::timeScale(0.0f);
    int realtime = 0;
    int scaled = 0;
    host().StartRoutine(CommonRoutine::Delay(0.5f, true, [&] { ++realtime; }));
    host().StartRoutine(CommonRoutine::Delay(0.5f, false, [&] { ++scaled; }));
    world.Step(20, 0.02); // 0.4 s of real time
    EXPECT_EQ(realtime, 0);
    // Brings real time to 0.6 s, past the 0.5 s delay, while scaled time stands still.
    world.Step(10, 0.02);
    EXPECT_EQ(realtime, 1);
    world.Step(120, 0.02);
    EXPECT_EQ(realtime, 1);
    EXPECT_EQ(scaled, 0);
    Time::timeScale(1.0f);
    // Thirty frames add 0.6 s of scaled time, so the delay that was held back now completes.
    world.Step(30, 0.02);
    EXPECT_EQ(scaled, 1);
}

TEST_F(CommonRoutineTest, IntervalTicksUntilTheStopConditionHolds) {
    std::vector<std::pair<int, float>> ticks; // tick and scaled time
    // The stop condition reads the list that the tick callback fills: the fourth tick makes it
    // true, and no fifth comes although the 3 s stepped below would leave room for one at 2.0 s.
    host().StartRoutine(CommonRoutine::Interval(
        0.5f, false, [&] { return ticks.size() == 4; },
        [&](int tick) { ticks.emplace_back(tick, Time::time()); }));
    world.Step(150, 0.02);
    ASSERT_EQ(ticks.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ticks[i].first, i);
        // Ticks are due at 0, 0.5, 1.0 and 1.5 s. A wait ends on a frame, so one frame of 0.02 s
        // plus rounding is tolerated.
        EXPECT_NEAR(ticks[i].second, 0.5f * static_cast<float>(i), 0.021f);
    }
    EXPECT_EQ(host().runningRoutineCount(), 0);
}

TEST_F(CommonRoutineTest, IntervalStopsOnlyAfterATickAndAlreadyStoppedGivesTickZero) {
    std::vector<int> none;
    host().StartRoutine(CommonRoutine::Interval(
        0.1f, false, [] { return true; }, [&](int t) { none.push_back(t); }));
    world.Step(30);
    EXPECT_EQ(none, std::vector<int>{0});

    // The condition turns true during the wait for tick 1: that tick still comes, then the routine ends.
    bool stop = false;
    std::vector<int> ticks;
    host().StartRoutine(CommonRoutine::Interval(
        0.5f, false, [&] { return stop; }, [&](int t) { ticks.push_back(t); }));
    world.Step(5, 0.02);
    stop = true;
    world.Step(100, 0.02);
    EXPECT_EQ(ticks, (std::vector<int>{0, 1}));
}

TEST_F(CommonRoutineTest, WaitRunsTheNestedRoutineFirstAndWaitUntilMayHaveNoCallback) {
    std::vector<std::string> order;
    host().StartRoutine(
        CommonRoutine::Wait(CommonRoutine::Delay(0.1f, false, [&] { order.push_back("inner"); }),
                            [&] { order.push_back("outer"); }));
    world.Step(10);
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));

    int emptyFrame = -1;
    host().StartRoutine(CommonRoutine::Wait(engine::Routine(), [&] { emptyFrame = Time::frameCount(); }));
    const int started = Time::frameCount();
    world.Step();
    // An empty nested routine still costs one frame: the callback does not run inside the start.
    EXPECT_EQ(emptyFrame, started + 1);

    bool flag = false;
    int calls = 0;
    host().StartRoutine(CommonRoutine::WaitUntil([&] { return flag; }, [&] { ++calls; }));
    host().StartRoutine(CommonRoutine::WaitUntil([&] { return flag; }));
    world.Step(3);
    EXPECT_EQ(calls, 0);
    flag = true;
    world.Step();
    EXPECT_EQ(calls, 1);
    // Also covers the routine without a callback, which has no other visible effect.
    EXPECT_EQ(host().runningRoutineCount(), 0);
}

TEST_F(CommonRoutineTest, CachedWaitsAreSharedPerExactDuration) {
    const auto half = CommonRoutine::GetWaitForSeconds(0.5f);
    EXPECT_EQ(CommonRoutine::GetWaitForSeconds(0.5f), half);
    EXPECT_NE(CommonRoutine::GetWaitForSeconds(0.50001f), half);
    EXPECT_EQ(half->seconds(), 0.5f);
    EXPECT_EQ(CommonRoutine::EndOfFrame(), CommonRoutine::EndOfFrame());
    EXPECT_EQ(CommonRoutine::PhysicsStep(), CommonRoutine::PhysicsStep());
    // Counts the entries for 0.5 and 0.50001; the end-of-frame and physics waits are not among
    // them. The number is absolute, so a duration cached earlier would break it.
    EXPECT_EQ(CommonRoutine::cachedWaitCount(), 2u);

    // One shared wait serves two routines that started at different times.
    std::vector<std::pair<std::string, float>> resumed;
    // A coroutine lambda reaches its captures through the closure object, so this variable must
    // live until both routines have finished. The name is passed by value and kept in each
    // routine's own frame.
    auto waitTwice = [&](std::string name) -> engine::Routine {
        co_yield CommonRoutine::GetWaitForSeconds(0.5f);
        resumed.emplace_back(name, Time::time());
    };
    host().StartRoutine(waitTwice("a"));
    world.Step(10, 0.02);
    host().StartRoutine(waitTwice("b"));
    world.Step(60, 0.02);
    ASSERT_EQ(resumed.size(), 2u);
    EXPECT_NEAR(resumed[0].second, 0.5f, 0.021f);
    // Routine b starts after 10 frames of 0.02 s, at 0.2 s, so its wait ends at 0.7 s and is not
    // cut short by the one already running.
    EXPECT_NEAR(resumed[1].second, 0.7f, 0.021f);
}
