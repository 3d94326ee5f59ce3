/*
 * Steps the animator runtime directly, without a world or a component, and collects the text of
 * the events it passes to the Update callback. The fixture installs a new controller with the
 * states Idle, Attack and Run before each test. An update advances time, fires the events it has
 * passed and then decides on transitions, so a state entered that way starts moving in the
 * following update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorRuntime.h"
#include "engine/log/LogCapture.h"
#include "engine/object/Destroy.h"

namespace engine {
namespace {

// Event times are fractions of the length: 0.4 in a clip of 0.5 s falls at 0.2 s.
Ref<AnimationClip> Clip(const std::string& name, float length, bool loop,
                        std::vector<std::pair<float, std::string>> events) {
    auto& c = CreateAsset<AnimationClip>();
    c.name(name);
    c.length = length;
    c.loop = loop;
    for (auto& [t, param] : events)
        c.events.push_back({t, "TriggerAnimationEvent", param, 0.0f, 0});
    return &c;
}

Ref<AnimatorController> Controller() {
    AnimatorController* c = &CreateAsset<AnimatorController>();
    c->parameters = {{"Attack", AnimatorControllerParameterType::Trigger},
                     {"Speed", AnimatorControllerParameterType::Float, 1.0f},
                     {"Running", AnimatorControllerParameterType::Bool}};
    c->states = std::vector<AnimatorState>{
        {"Idle", Clip("idle", 1.0f, true, {{0.0f, "idle-start"}, {0.5f, "idle-mid"}}), 1.0f, ""},
        {"Attack", Clip("attack", 0.5f, false, {{0.4f, "hit"}, {1.0f, "end"}}), 1.0f, ""},
        {"Run", Clip("run", 2.0f, true, {}), 1.0f, "Speed"}};
    // An empty source name matches any state. Attack leads back to Idle without a condition, once
    // its normalised time reaches 1.
    c->transitions = {{"", "Attack", {{AnimatorConditionMode::If, "Attack"}}},
                      {"Attack", "Idle", {}, true, 1.0f, 0.0f},
                      {"Idle", "Run", {{AnimatorConditionMode::If, "Running"}}, false, 1.0f, 0.25f}};
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { animator.controller(Controller()); }
    // Events add up over several calls until a test clears the list.
    void Step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i)
            animator.Update(dt, [this](const AnimationEvent& e) { events.push_back(e.stringParameter); });
    }
    AnimatorRuntime animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, EventsFireAtTheirNormalisedTimesAndEveryLoop) {
    // The event at time 0 fires in the first update, so the start of the range counts as passed.
    Step(1);
    EXPECT_EQ(events, std::vector<std::string>{"idle-start"});
    Step(4); // 0.5
    EXPECT_EQ(events, (std::vector<std::string>{"idle-start", "idle-mid"}));
    Step(6); // 1.1: the loop came round
    EXPECT_EQ(events, (std::vector<std::string>{"idle-start", "idle-mid", "idle-start"}));
    // The normalised time keeps counting over loops and does not wrap to 0.1.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 1.1f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndEvents) {
    animator.speed(2.0f);
    // Three updates of 0.1 s at double speed give 0.6 of the one-second clip, which is past the
    // event at 0.5.
    Step(3); // 0.6 normalised
    EXPECT_EQ(events, (std::vector<std::string>{"idle-start", "idle-mid"}));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.6f, 1e-4f);
}

TEST_F(AnimatorTest, TriggerTakesAnyStateTransitionAndIsConsumed) {
    Step(1);
    // Drops "idle-start" so that the later comparisons hold Attack's events alone.
    events.clear();
    animator.SetTrigger("Attack");
    Step(1); // transition decided at the end of this update
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Attack"));
    // GetBool can read a trigger too; it is false again because the transition used it up.
    EXPECT_FALSE(animator.GetBool("Attack"));
    Step(2); // 0.2 s of a 0.5 s clip = 0.4: the hit
    EXPECT_EQ(events, std::vector<std::string>{"hit"});
    Step(3); // reaches 1: "end" fires and the exit-time transition returns to Idle
    // Idle has been entered but not advanced, so its event at time 0 is not in the list yet.
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "end"}));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, CrossFadeBlendsThenSwitches) {
    animator.CrossFadeInFixedTime("Run", 0.3f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle")); // applied at the next update
    Step(1);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo().IsName("Run"));
    // Three updates of 0.1 s use up the fade of 0.3 s. Until then Idle stays the current state and
    // Run is reported as the next one.
    Step(2);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Run"));
}

TEST_F(AnimatorTest, SpeedParameterMultipliesTheStateSpeed) {
    animator.SetFloat("Speed", 2.0f);
    animator.Play("Run");
    Step(5);
    // 0.5 s at speed 2 in a clip of 2 s gives 0.5 * 2 / 2 = 0.5.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, ControllerSwapResetsParametersAndState) {
    animator.SetFloat("Speed", 3.0f);
    animator.Play("Run");
    Step(1);
    // The swap works at once, with no update in between: Speed returns from 3 to the controller's
    // default of 1 and the state to Idle.
    animator.controller(Controller());
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, DestroyedControllerAssetStopsPlayback) {
    Step(1);
    // The runtime's reference to the destroyed asset now tests as false. Queries still work but
    // give empty answers: no state name, and 0 for Speed instead of its default 1.
    DestroyImmediate(*animator.controller().get());
    EXPECT_FALSE(animator.controller());
    Step(1);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "");
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
}

TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
    // The capture has to exist before the calls whose warnings it should collect.
    LogCapture log;
    animator.SetTrigger("Jump");
    animator.Play("Fly");
    Step(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"SetTrigger: Parameter 'Jump' does not exist.",
                                        "Animator.Play: State could not be found: Fly"}));
}

} // namespace
} // namespace engine
