/*
 * Follows an animation event from a trigger component to its handlers and on to a listener that
 * maps event texts to actions. The trigger keeps an invocation list that starts with one empty
 * handler, which is why list sizes here are one higher than the number of real subscribers. The
 * listener subscribes to the trigger on its own object and leaves the list again when destroyed.
 * Component types are registered in each test before objects are built.
 */
#include "engine/anim/Animator.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "ui/UiToolkitTypes.h"
#include "ui/widgets/AnimationEventListener.h"
#include "ui/widgets/AnimationEventTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Data = AnimationEventTrigger::TriggeredEventData;

TEST(AnimationEventTrigger, StartsWithOneSharedEmptyHandler) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    engine::SceneObject& object = engine::SceneObject::Create("Attacker");
    auto* first = object.AddComponent<AnimationEventTrigger>();
    auto* second = engine::SceneObject::Create("Other").AddComponent<AnimationEventTrigger>();
    ASSERT_EQ(first->GetInvocationList().size(), 1u);
    // The entries of two unrelated triggers compare equal, which shows that the empty handler is
    // one shared object and not one per trigger.
    EXPECT_EQ(first->GetInvocationList().front(), second->GetInvocationList().front());
    // Raising with only the empty handler is harmless.
    first->TriggerAnimationEvent("Hit");

    std::vector<std::string> seen;
    const auto handler = first->OnAnimationEventTriggered.Add([&seen, first](Data data) {
        seen.push_back(data.stringParam +
                       (data.animationEventTrigger.get() == first ? " from first" : " from other"));
    });
    ASSERT_EQ(first->GetInvocationList().size(), 2u);
    EXPECT_EQ(first->GetInvocationList().back(), handler);
    first->TriggerAnimationEvent("Hit");
    // Raising the other trigger as well proves that the lists are separate: the handler added to
    // the first must see one event, not two.
    second->TriggerAnimationEvent("Hit");
    EXPECT_EQ(seen, std::vector<std::string>{"Hit from first"});
}

// Clips name the trigger's method; the animator sends it the event's text.
TEST(AnimationEventTrigger, RelaysTheEventsOfAClip) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    RegisterUiToolkitTypes(); // registering again must not deliver events twice
    engine::SceneObject& object = engine::SceneObject::Create("Attacker");
    auto* trigger = object.AddComponent<AnimationEventTrigger>();
    std::vector<std::string> seen;
    trigger->OnAnimationEventTriggered.Add([&seen](Data data) { seen.push_back(data.stringParam); });
    engine::AnimationEvent event;
    event.functionName = "TriggerAnimationEvent";
    event.stringParameter = "Impact";
    // The function name selects the trigger's method and the string parameter becomes its
    // argument. Comparing the whole vector also catches a second delivery.
    EXPECT_TRUE(engine::AnimationEvents::Send(object, event));
    EXPECT_EQ(seen, std::vector<std::string>{"Impact"});
}

struct ListenerCase {
    const char* name;
    std::vector<std::string> entries;
    std::string raised;
    std::string fired; // indexes of the entries whose action ran, in order
};

TEST(AnimationEventListener, FiresEveryEntryWhoseTextMatchesExactly) {
    const std::vector<ListenerCase> cases = {
        {"one match", {"Hit", "Spawn"}, "Spawn", "1"},
        {"every match fires, in list order", {"Hit", "Spawn", "Hit"}, "Hit", "02"},
        {"ordinal: case matters", {"hit", "Hit "}, "Hit", ""},
        {"empty text matches an empty entry", {"", "Hit"}, "", "0"},
        {"no entries", {}, "Hit", ""},
    };
    for (const ListenerCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        engine::SceneObject& object = engine::SceneObject::Create("Attacker");
        // The object stays inactive until the entries are filled in, so the listener wakes with
        // its full list.
        object.SetActive(false);
        auto* trigger = object.AddComponent<AnimationEventTrigger>();
        auto* listener = object.AddComponent<AnimationEventListener>();
        std::string fired;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            AnimationEventListener::EventTuple tuple;
            tuple.eventString = c.entries[i];
            // The index is captured by value because the loop variable is gone by the time the
            // action runs. Each index adds one digit, so "02" means entries 0 and 2 fired in that
            // order.
            tuple.action.AddListener([&fired, i] { fired += std::to_string(i); });
            listener->eventList.push_back(std::move(tuple));
        }
        object.SetActive(true);
        ASSERT_EQ(listener->trigger.get(), trigger);
        // The empty handler plus the listener's single subscription.
        EXPECT_EQ(trigger->GetInvocationList().size(), 2u);
        trigger->TriggerAnimationEvent(c.raised);
        EXPECT_EQ(fired, c.fired);
    }
}

TEST(AnimationEventListener, UnsubscribesWhenDestroyed) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    engine::SceneObject& object = engine::SceneObject::Create("Attacker");
    auto* trigger = object.AddComponent<AnimationEventTrigger>();
    auto* listener = object.AddComponent<AnimationEventListener>();
    ASSERT_EQ(trigger->GetInvocationList().size(), 2u);
    engine::DestroyImmediate(*listener);
    EXPECT_EQ(trigger->GetInvocationList().size(), 1u);
    // Raising after the destruction checks that no call reaches the destroyed listener.
    trigger->TriggerAnimationEvent("Hit");
}

} // namespace
