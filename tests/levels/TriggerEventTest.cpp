/*
 * Checks which colliders TriggerEvent lets in, how it keeps its list of entered objects and when
 * it raises its enter, stay and exit events. The filter table and the bookkeeping test call the
 * trigger callbacks by hand, so they run without a physics step. The last test steps a world
 * instead, and the callbacks come from the simulation. Every test has a World of its own, made
 * before the scene objects it holds.
 */
#include "levels/TriggerEvent.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Tags.h"
#include "engine/object/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using engine::SceneObject;

namespace {

// One row of the filter table: the two tag lists, the visitor's tag and the verdict. An empty
// include list takes every tag, an empty exclude list bars none, and a tag in both lists is
// barred.
struct FilterCase {
    const char* name;
    std::vector<std::string> include;
    std::vector<std::string> exclude;
    const char* tag;
    bool passes;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a case fails,
// not the raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerEventFilters : public ::testing::TestWithParam<FilterCase> {
protected:
    engine::testing::World world;
};

TEST_P(TriggerEventFilters, SeeOnlyWhatPassesBothLists) {
    const FilterCase& c = GetParam();
    auto* trigger = SceneObject::Create("Volume").AddComponent<TriggerEvent>();
    trigger->TagFilter(c.include);
    trigger->TagFilterExclude(c.exclude);
    SceneObject& visitor = SceneObject::Create("Visitor");
    engine::Tags::Add(c.tag); // as the build settings would define it
    visitor.tag(c.tag);
    auto* collider = visitor.AddComponent<engine::SphereCollider>();
    int entered = 0, stayed = 0, exited = 0;
    trigger->OnTriggerEnteredEvent.Add([&](engine::Collider&) { ++entered; });
    trigger->OnTriggerStayEvent.Add([&](engine::Collider&) { ++stayed; });
    trigger->OnTriggerExitedEvent.Add([&](engine::Collider&) { ++exited; });

    trigger->OnTriggerEnter(*collider);
    // Checked between enter and exit, because afterwards the list is empty whether or not the
    // visitor passed.
    EXPECT_EQ(trigger->GetEnteredObjects().size(), c.passes ? 1u : 0u);
    trigger->OnTriggerStay(*collider);
    trigger->OnTriggerExit(*collider);
    EXPECT_TRUE(trigger->GetEnteredObjects().empty());
    // One enter, one stay and one exit were sent, so a barred visitor, such as Enemy against the
    // include list {Player}, must leave all three counters at 0.
    const int expected = c.passes ? 1 : 0;
    EXPECT_EQ(entered, expected);
    EXPECT_EQ(stayed, expected);
    EXPECT_EQ(exited, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, TriggerEventFilters,
                         ::testing::Values(FilterCase{"EmptyListsTakeEveryTag", {}, {}, "Enemy", true},
                                           FilterCase{"IncludedTag", {"Player", "Enemy"}, {}, "Enemy", true},
                                           FilterCase{"TagNotIncluded", {"Player"}, {}, "Enemy", false},
                                           FilterCase{"ExcludedTag", {}, {"Enemy"}, "Enemy", false},
                                           FilterCase{"OtherTagThanExcluded", {}, {"Enemy"}, "Player", true},
                                           FilterCase{
                                               "IncludedAndExcludedTakesNothing", {"A"}, {"A"}, "A", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TriggerEvent, EnterAppendsThenRaisesAndExitRemovesOneThenRaises) {
    engine::testing::World world;
    auto* trigger = SceneObject::Create("Volume").AddComponent<TriggerEvent>();
    auto* a = SceneObject::Create("A").AddComponent<engine::SphereCollider>();
    auto* b = SceneObject::Create("B").AddComponent<engine::SphereCollider>();
    // Sizes read inside the handlers show the order of work: 1, 2, 3 on entering means the append
    // came first, where raising first would give 0, 1, 2.
    std::vector<std::size_t> seenOnEnter, seenOnExit;
    trigger->OnTriggerEnteredEvent.Add(
        [&](engine::Collider&) { seenOnEnter.push_back(trigger->GetEnteredObjects().size()); });
    trigger->OnTriggerExitedEvent.Add(
        [&](engine::Collider&) { seenOnExit.push_back(trigger->GetEnteredObjects().size()); });

    trigger->OnTriggerEnter(*a);
    trigger->OnTriggerEnter(*b);
    trigger->OnTriggerEnter(*a);
    ASSERT_EQ(trigger->GetEnteredObjects().size(), 3u) << "a twice without leaving";
    trigger->OnTriggerStay(*a);
    EXPECT_EQ(trigger->GetEnteredObjects().size(), 3u) << "staying changes nothing";
    trigger->OnTriggerExit(*a);
    ASSERT_EQ(trigger->GetEnteredObjects().size(), 2u);
    // [a, b, a] loses its first a, which leaves [b, a].
    EXPECT_EQ(trigger->GetEnteredObjects()[0].get(), b) << "the first a went";
    EXPECT_EQ(trigger->GetEnteredObjects()[1].get(), a);
    EXPECT_EQ(seenOnEnter, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(seenOnExit, (std::vector<std::size_t>{2}));

    // The list is [b, a] with b now dead; one exit of a must clear both entries.
    engine::DestroyImmediate(b);
    trigger->OnTriggerExit(*a);
    EXPECT_TRUE(trigger->GetEnteredObjects().empty()) << "a destroyed collider's entry goes too";
}

TEST(TriggerEvent, FollowsAVisitorThroughTheVolume) {
    engine::testing::World world;
    SceneObject& volume = SceneObject::Create("Volume");
    auto* box = volume.AddComponent<engine::BoxCollider>();
    box->size({4, 4, 4});
    box->isTrigger(true);
    auto* trigger = volume.AddComponent<TriggerEvent>();
    trigger->TagFilter({"Player"});
    std::vector<std::string> trace;
    trigger->OnTriggerEnteredEvent.Add(
        [&](engine::Collider& c) { trace.push_back("enter " + c.sceneObject().name()); });
    trigger->OnTriggerStayEvent.Add([&](engine::Collider&) {
        // The number of stays depends on how many physics steps run, so repeats fold into one
        // entry. back() needs a non-empty trace, which holds because the enter comes first.
        if (trace.back() != "stay") trace.push_back("stay");
    });
    trigger->OnTriggerExitedEvent.Add(
        [&](engine::Collider& c) { trace.push_back("exit " + c.sceneObject().name()); });

    SceneObject& hero = SceneObject::Create("Hero");
    hero.tag("Player");
    hero.AddComponent<engine::SphereCollider>();
    hero.AddComponent<engine::Rigidbody>()->isKinematic(true);
    // Same collider and body as the hero but no Player tag, so its absence from the list and the
    // trace is the filter's work.
    SceneObject& stranger = SceneObject::Create("Stranger");
    stranger.AddComponent<engine::SphereCollider>();
    stranger.AddComponent<engine::Rigidbody>()->isKinematic(true);
    world.StepSeconds(0.2);
    ASSERT_EQ(trigger->GetEnteredObjects().size(), 1u);
    EXPECT_EQ(&trigger->GetEnteredObjects().front()->sceneObject(), &hero);
    // Far outside the box of size 4 around the origin, so the next steps must report an exit.
    hero.transform().position({20, 0, 0});
    world.StepSeconds(0.1);
    EXPECT_TRUE(trigger->GetEnteredObjects().empty());
    EXPECT_EQ(trace, (std::vector<std::string>{"enter Hero", "stay", "exit Hero"}));
}

} // namespace
