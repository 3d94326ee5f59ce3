/*
 * Checks starting and stopping coroutines through a method name given as a string. The fixture
 * registers two methods of a small behaviour before each test, and the tests watch them through a
 * counter that both methods raise, the behaviour's running routine count and the world's log. The
 * counter is global, so it has to be cleared before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/RoutineMethods.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

int g_Ticks = 0;

class Ticker : public Behaviour {
public:
    // Never finishes by itself: each resume adds one and waits for the next frame, so the counter
    // tells how many steps ran.
    Routine Tick() {
        for (;;) {
            ++g_Ticks;
            co_yield NextFrame{};
        }
    }
    Routine Once() {
        ++g_Ticks;
        co_return;
    }
};

class Derived : public Ticker {};

class RoutineByName : public ::testing::Test {
protected:
    void SetUp() override {
        g_Ticks = 0;
        RoutineMethods::Register<Ticker>("Tick", &Ticker::Tick);
        RoutineMethods::Register<Ticker>("Once", &Ticker::Once);
    }
    testing::World world;
};

TEST_F(RoutineByName, StartsTheNamedMethodAndStopsEveryRoutineOfThatName) {
    Ticker& t = *SceneObject::Create("T").AddComponent<Ticker>();
    EXPECT_TRUE(RoutineMethods::Start(t, "Tick"));
    EXPECT_EQ(g_Ticks, 1); // the first step runs inside the call
    RoutineMethods::Start(t, "Tick");
    world.Step(2);
    // Two first steps ran inside the Start calls, then two routines ran over two frames: 2 + 2 * 2
    // = 6.
    EXPECT_EQ(g_Ticks, 2 + 2 * 2);
    RoutineMethods::Stop(t, "Tick");
    EXPECT_EQ(t.runningRoutineCount(), 0);
    world.Step(2);
    EXPECT_EQ(g_Ticks, 6);
}

TEST_F(RoutineByName, StopByNameLeavesOtherRoutinesRunning) {
    Ticker& t = *SceneObject::Create("T").AddComponent<Ticker>();
    RoutineMethods::Start(t, "Tick");
    // Started from a routine object and not by name, so stopping "Tick" must leave it alone.
    const RoutineHandle kept = t.StartRoutine(t.Tick());
    RoutineMethods::Stop(t, "Once");
    RoutineMethods::Stop(t, "Tick");
    EXPECT_EQ(t.runningRoutineCount(), 1);
    t.StopRoutine(kept);
}

TEST_F(RoutineByName, ADerivedBehaviourFindsItsBasesMethods) {
    Derived& d = *SceneObject::Create("D").AddComponent<Derived>();
    EXPECT_TRUE(RoutineMethods::Start(d, "Once"));
    EXPECT_EQ(g_Ticks, 1);
}

TEST_F(RoutineByName, AnUnknownNameLogsAndStartsNothing) {
    Ticker& t = *SceneObject::Create("T").AddComponent<Ticker>();
    EXPECT_FALSE(RoutineMethods::Start(t, "Missing"));
    const auto errors = world.log().Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Routine 'Missing' couldn't be started"), std::string::npos);
    EXPECT_EQ(t.runningRoutineCount(), 0);
}

} // namespace
} // namespace engine
