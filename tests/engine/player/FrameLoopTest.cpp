/*
 * Registers callbacks on the frame phases, steps a test world and compares what was recorded. A
 * behaviour, its three routines and the phase systems append to one shared list, so its contents
 * show the order in which the engine called them. The tests that read the list clear it first,
 * because it outlives each world.
 */
#include "engine/object/Behaviour.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_Order;

class PhaseRecorder : public Behaviour {
public:
    void Start() override {
        g_Order.push_back("Start");
        // Each routine yields before its first push, so an entry appears only once the awaited
        // point of a frame has come.
        StartRoutine(Frames());
        StartRoutine(EndOfFrames());
        StartRoutine(FixedSteps());
    }
    void FixedUpdate() override { g_Order.push_back("FixedUpdate"); }
    void Update() override { g_Order.push_back("Update"); }
    void LateUpdate() override { g_Order.push_back("LateUpdate"); }

private:
    Routine Frames() {
        for (;;) {
            co_yield NextFrame{};
            g_Order.push_back("routine");
        }
    }
    Routine EndOfFrames() {
        for (;;) {
            co_yield WaitForEndOfFrame{};
            g_Order.push_back("end of frame");
        }
    }
    Routine FixedSteps() {
        for (;;) {
            co_yield WaitForFixedUpdate{};
            g_Order.push_back("fixed routine");
        }
    }
};

} // namespace

TEST(FrameLoop, PhasesRunInOrderWithTheEngineSystemsBetweenThem) {
    engine::testing::World world;
    g_Order.clear();
    std::vector<FrameSystems::SystemId> ids;
    for (FramePhase phase : {FramePhase::EarlyFrame, FramePhase::PhysicsStep, FramePhase::Input,
                             FramePhase::Tween, FramePhase::Render, FramePhase::FrameEnd}) {
        // Indexed by the enumerator's value, so the names rely on the phases counting from 0 to 5
        // in this order. The lambda copies only the pointer, which stays valid because string
        // literals live as long as the program.
        static const char* names[] = {"early", "physics", "input", "tween", "render", "frame end"};
        const char* name = names[static_cast<int>(phase)];
        ids.push_back(FrameSystems::Add(phase, name, [name] { g_Order.push_back(name); }));
    }
    SceneObject::Create("P").AddComponent<PhaseRecorder>();
    world.Step(); // Start; no physics step yet (1/60 < 0.02)
    g_Order.clear();
    // The next physics step would be due at 0.04, so each of the fixed entries appears once.
    world.Step(1, 0.02); // time 0.0367: one physics step, at 0.02
    EXPECT_EQ(g_Order, (std::vector<std::string>{"early", "FixedUpdate", "fixed routine", "physics", "input",
                                                 "Update", "routine", "tween", "LateUpdate", "render",
                                                 "end of frame", "frame end"}));
    for (auto id : ids) {
        FrameSystems::Remove(id);
    }
}

TEST(FrameLoop, SystemsRunByOrderAndTheirExceptionsAreLogged) {
    engine::testing::World world;
    g_Order.clear();
    // Registered as 10, 5, -1, so registration order cannot give the expected result: -1 runs
    // first, 5 throws, and 10 still runs after it.
    const auto a = FrameSystems::Add(
        FramePhase::Tween, "late", [] { g_Order.push_back("late"); }, 10);
    const auto b = FrameSystems::Add(
        FramePhase::Tween, "failing", [] { throw std::runtime_error("tween broke"); }, 5);
    const auto c = FrameSystems::Add(
        FramePhase::Tween, "early", [] { g_Order.push_back("early"); }, -1);
    world.Step();
    EXPECT_EQ(g_Order, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(world.log().Texts(LogLevel::Exception).size(), 1u);
    FrameSystems::Remove(a);
    FrameSystems::Remove(b);
    FrameSystems::Remove(c);
    EXPECT_EQ(FrameSystems::count(FramePhase::Tween), 0);
}

TEST(FrameLoop, ResetCallbacksRunForEveryFreshEngine) {
    static int resets = 0;
    OnEngineReset([] { ++resets; });
    // Read after registering, so only the calls made from here on count.
    const int before = resets;
    { engine::testing::World world; }
    EXPECT_EQ(resets, before + 2) << "once when the world is made, once when it ends";
}
