/*
 * Checks how the engine clocks move as the world is stepped: scaled and unscaled time, the cap on
 * a frame's delta, the number of fixed steps and the refusal of bad settings. Time is read through
 * static functions, so each test builds its own world to start from fresh clocks.
 */
#include "engine/runtime/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct FixedCounter : Behaviour {
    void FixedUpdate() override {
        ++steps;
        // The flags start true and can only turn false, so a single bad step is still seen at the
        // end.
        sawFixedDelta =
            sawFixedDelta && Time::deltaTime() == Time::fixedDeltaTime() && Time::inFixedTimeStep();
        sawFixedTime = sawFixedTime && Time::time() == Time::fixedTime();
    }
    int steps = 0;
    bool sawFixedDelta = true;
    bool sawFixedTime = true;
};

} // namespace

TEST(Time, ClocksAdvanceByTheFrameDeltaScaledByTimeScale) {
    engine::testing::World world;
    world.Step(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
    Time::timeScale(0.5f);
    // A frame of 0.1 s at scale 0.5 adds 0.05 s to scaled time and the full 0.1 s to unscaled
    // time.
    world.Step(1, 0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::time(), 1.05f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.1f, 1e-5f);
}

TEST(Time, AFramesDeltaIsClampedToMaximumDeltaTime) {
    engine::testing::World world;
    world.Step(1, 2.0);
    // Only the scaled delta is capped, at 1/3 s; the unscaled and real clocks take the whole 2 s.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.0f);
}

TEST(Time, PhysicsStepsFollowScaledTime) {
    struct Case {
        float scale;
        int steps; // over 60 frames of 1/60 s with the default 0.02 s step
    };
    // 60 frames make 1 s, so 1 / 0.02 = 50 steps at scale 1 and 1.5 / 0.02 = 75 at scale 1.5.
    for (const Case c : {Case{1.0f, 50}, Case{0.0f, 0}, Case{1.5f, 75}}) {
        SCOPED_TRACE(c.scale);
        engine::testing::World world;
        Time::timeScale(c.scale);
        FixedCounter* counter = SceneObject::Create("F").AddComponent<FixedCounter>();
        world.Step(60);
        EXPECT_EQ(counter->steps, c.steps);
        EXPECT_TRUE(counter->sawFixedDelta);
        EXPECT_TRUE(counter->sawFixedTime);
        EXPECT_FALSE(Time::inFixedTimeStep());
    }
}

TEST(Time, BadSettingsAreRefusedWithAnError) {
    engine::testing::World world;
    Time::timeScale(-1.0f);
    Time::fixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(world.log().Texts(LogLevel::Error).size(), 2u);
    EXPECT_EQ(Time::targetFrameRate(), -1);
    Time::targetFrameRate(60);
    Time::vSyncCount(0);
    EXPECT_EQ(Time::targetFrameRate(), 60);
}
