/*
 * Runs an Animator and a receiving component on one scene object through the world's frame loop,
 * and checks when clip events arrive. A handler is registered under a method name, and an event
 * carrying that name is passed to an enabled component on the animator's object; if none takes it,
 * a warning is logged. World, handler, object and controller are set up before the first Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

class HitRelay : public Behaviour {
public:
    void TriggerAnimationEvent(std::string param) {
        // Stamping the text with the frame count shows whether the event came before or after
        // Update in that frame.
        received.push_back(param + "@" + std::to_string(frames));
    }
    void Update() override { ++frames; }
    std::vector<std::string> received;
    int frames = 0;
};

Ref<AnimatorController> AttackController() {
    auto* clip = &CreateAsset<AnimationClip>();
    clip->name("attack");
    clip->length = 1.0f;
    // Times are fractions of the clip, equal to seconds here because the length is 1. No handler
    // is registered for "Missing", which triggers the warning.
    clip->events = {{0.25f, "TriggerAnimationEvent", "windup", 0, 0},
                    {0.5f, "TriggerAnimationEvent", "hit", 0, 0},
                    {0.75f, "Missing", "", 0, 0}};
    auto* c = &CreateAsset<AnimatorController>();
    c->states = std::vector<AnimatorState>{{"Attack", clip, 1.0f, ""}};
    return c;
}

TEST(AnimatorComponent, RaisesEventsToNamedMethodsInTheFrameLoop) {
    testing::World world;
    AnimationEvents::Register("TriggerAnimationEvent", &HitRelay::TriggerAnimationEvent);
    // Registering again (a module's registration run twice) replaces the handler: one call per event.
    AnimationEvents::Register("TriggerAnimationEvent", &HitRelay::TriggerAnimationEvent);
    SceneObject& o = SceneObject::Create("Hero");
    auto* relay = o.AddComponent<HitRelay>();
    auto* animator = o.AddComponent<Animator>();
    animator->runtimeAnimatorController(AttackController());
    // Steps of 0.125 are exact in binary, so the clip time lands on 0.25 without rounding error.
    world.Step(2, 0.125);                                             // 0.25 of the clip
    EXPECT_EQ(relay->received, std::vector<std::string>{"windup@2"}); // after Update in the same frame
    world.Step(2, 0.125);
    EXPECT_EQ(relay->received, (std::vector<std::string>{"windup@2", "hit@4"}));
    world.Step(2, 0.125);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning,
                                     "AnimationEvent 'Missing' on animator Hero has no receiver."));
}

TEST(AnimatorComponent, SpeedAndDisabledRelaysChangeWhatArrives) {
    testing::World world;
    AnimationEvents::Register("TriggerAnimationEvent", &HitRelay::TriggerAnimationEvent);
    SceneObject& o = SceneObject::Create("Hero");
    auto* relay = o.AddComponent<HitRelay>();
    auto* animator = o.AddComponent<Animator>();
    animator->runtimeAnimatorController(AttackController());
    animator->speed(2.0f);
    world.Step(2, 0.125); // 0.5 of the clip at double speed
    // Each frame advances 0.125 * 2 = 0.25, so windup arrives in frame 1 and hit in frame 2.
    EXPECT_EQ(relay->received, (std::vector<std::string>{"windup@1", "hit@2"}));
    relay->enabled(false);
    // Play starts the clip again from 0, so the next two frames pass windup and hit once more. The
    // disabled relay receives neither, and its list stays at two entries.
    animator->Play("Attack");
    world.Step(2, 0.125);
    EXPECT_EQ(relay->received.size(), 2u);
    EXPECT_TRUE(world.log().Contains(
        LogLevel::Warning, "AnimationEvent 'TriggerAnimationEvent' on animator Hero has no receiver."));
}

} // namespace
} // namespace engine
