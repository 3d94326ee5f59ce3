/*
 * Checks calls scheduled with Invoke and dropped with CancelInvoke, by stepping a test world in
 * 0.1 s frames. Returner's methods append "method@frame" to the fixture's vector through the
 * global pointer, so one comparison covers which calls ran, in what order and in which frame. A
 * world has to exist before objects are created, and nothing scheduled runs until the world is
 * stepped.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/DelayedCalls.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// Points at the running test's vector, and is null outside SetUp and TearDown.
std::vector<std::string>* g_Calls = nullptr;

class Returner : public Behaviour {
public:
    void Return() { Record("Return"); }
    void Other() { Record("Other"); }
    void Fail() { throw std::runtime_error("boom"); }
    // Schedules itself again, as a pooled effect's Setup does.
    void Again() {
        Record("Again");
        // The cancel has to come before the Invoke: the other way round it would drop the call
        // just scheduled.
        CancelInvoke(*this, &Returner::Again);
        Invoke(*this, &Returner::Again, 0.5f);
    }

private:
    void Record(const std::string& what) {
        // The null check matters because an object can outlive the test body, and the vector it
        // would write to may be gone by then.
        if (g_Calls) g_Calls->push_back(what + "@" + std::to_string(Time::frameCount()));
    }
};

class DelayedCallsTest : public ::testing::Test {
protected:
    void SetUp() override { g_Calls = &calls; }
    void TearDown() override { g_Calls = nullptr; }
    // Member order counts: host's initializer creates an object, so world must be built first.
    // Members die in reverse, so calls goes before world, which is why TearDown clears the
    // pointer.
    testing::World world;
    std::vector<std::string> calls;
    Returner& host = *SceneObject::Create("Effect").AddComponent<Returner>();
};

struct DelayCase {
    const char* name;
    float seconds;
    float timeScale;
    int frames; // stepped at 0.1 s each
    std::vector<std::string> expected;
};

class DelayedCallTiming : public DelayedCallsTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedCallTiming, RunsOnceScaledTimeReachesTheDelay) {
    const DelayCase& c = GetParam();
    Time::timeScale(c.timeScale);
    Invoke(host, &Returner::Return, c.seconds);
    world.Step(c.frames, 0.1);
    EXPECT_EQ(calls, c.expected);
    // A call that ran is no longer pending and one that did not run still is, so IsInvoking must
    // match an empty expected list.
    EXPECT_EQ(IsInvoking(host, &Returner::Return), c.expected.empty());
}

// At 0.1 s a frame, 0.5 s is reached in frame 5. With time scale 2 a frame counts 0.2 s: 0.4 after
// two, 0.6 after three, hence "Return@3". Zero and negative delays run in the first frame, not
// inside Invoke. At scale 0 scaled time stands still, so 60 frames bring no call.
INSTANTIATE_TEST_SUITE_P(Cases, DelayedCallTiming,
                         ::testing::Values(DelayCase{"HalfSecond", 0.5f, 1.0f, 8, {"Return@5"}},
                                           DelayCase{"NotYet", 0.5f, 1.0f, 4, {}},
                                           DelayCase{"Zero", 0.0f, 1.0f, 2, {"Return@1"}},
                                           DelayCase{"Negative", -3.0f, 1.0f, 2, {"Return@1"}},
                                           DelayCase{"DoubleSpeed", 0.5f, 2.0f, 8, {"Return@3"}},
                                           DelayCase{"FrozenTime", 0.5f, 0.0f, 60, {}}),
                         [](const ::testing::TestParamInfo<DelayCase>& test) {
                             return std::string(test.param.name);
                         });

TEST_F(DelayedCallsTest, ADestroyedBehaviourGetsNoCall) {
    Invoke(host, &Returner::Return, 0.2f);
    // The object ends with the first frame, before the call falls due in the second. The pending
    // count shows the entry is removed too, not just skipped.
    Destroy(host.sceneObject());
    world.Step(10, 0.1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(detail::DelayedCalls::pendingCount(), 0);
}

TEST_F(DelayedCallsTest, CancelByMethodKeepsTheOthersAndCancelAllDropsThem) {
    Invoke(host, &Returner::Return, 0.2f);
    Invoke(host, &Returner::Other, 0.2f);
    CancelInvoke(host, &Returner::Return);
    EXPECT_FALSE(IsInvoking(host, &Returner::Return));
    EXPECT_TRUE(IsInvoking(host));
    world.Step(3, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Other@2"}));
    Invoke(host, &Returner::Return, 0.2f);
    CancelInvoke(host);
    EXPECT_FALSE(IsInvoking(host));
    world.Step(3, 0.1);
    // Still the one "Other@2" from before: the call cancelled with the whole behaviour left no
    // trace.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DelayedCallsTest, CallsOfAnotherBehaviourAreItsOwn) {
    Returner& other = *SceneObject::Create("Other").AddComponent<Returner>();
    Invoke(other, &Returner::Return, 0.1f);
    CancelInvoke(host);
    EXPECT_TRUE(IsInvoking(other, &Returner::Return));
    EXPECT_FALSE(IsInvoking(host, &Returner::Return));
}

TEST_F(DelayedCallsTest, RescheduledCallsReplaceThePendingOne) {
    Invoke(host, &Returner::Again, 0.5f);
    world.Step(11, 0.1);
    // The first run at 0.5 s schedules the next for 1.0 s, which is frame 10. That run schedules a
    // third, still pending after frame 11.
    EXPECT_EQ(calls, (std::vector<std::string>{"Again@5", "Again@10"}));
    EXPECT_TRUE(IsInvoking(host, &Returner::Again));
}

TEST_F(DelayedCallsTest, RunsOnDisabledAndInactiveBehavioursInDueOrder) {
    // Scheduled in the reverse of the due order, so the result can't come from insertion order.
    Invoke(host, &Returner::Other, 0.3f);
    Invoke(host, &Returner::Return, 0.2f);
    host.enabled(false);
    host.sceneObject().SetActive(false);
    world.Step(4, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Return@2", "Other@3"}));
}

TEST_F(DelayedCallsTest, AFailingCallIsLoggedAndTheNextStillRuns) {
    Invoke(host, &Returner::Fail, 0.1f);
    Invoke(host, &Returner::Return, 0.1f);
    world.Step(2, 0.1);
    // Both calls fall due in frame 1, and the exception from Fail must not take Return down with
    // it.
    EXPECT_EQ(calls, (std::vector<std::string>{"Return@1"}));
    const auto failures = world.log().Texts(LogLevel::Exception);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("boom"), std::string::npos);
}

} // namespace
} // namespace engine
