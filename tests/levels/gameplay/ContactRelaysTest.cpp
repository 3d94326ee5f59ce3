/*
 * Checks how contact relays pass enter, stay and exit callbacks on to listeners, how layers and
 * tags spread over an object tree, and how a spinning object turns. Three relay tests call the
 * callbacks by hand with a contact from MakeContact and compare a trace of strings, so order and
 * number of events both count; two others let the physics step produce the contact. The World has
 * to exist before the first scene object is made. One table of tag filters drives both the trigger
 * and the collision relay.
 */
#include "engine/object/SceneObject.h"
#include "engine/object/Tags.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"
#include "levels/gameplay/AutoSpinAround.h"
#include "levels/gameplay/CallbackRelays.h"
#include "levels/gameplay/ColliderEvent.h"
#include "levels/gameplay/GameObjectExt.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Two colliders and the record of their contact as the relay's side sees it.
struct Contact {
    engine::Collider* self = nullptr;
    engine::Collider* other = nullptr;
    // Dereferences both pointers, so MakeContact must have filled them. The rest of the record is
    // zero or empty: the two colliders are all that tells one contact from another.
    engine::Collision Record() const { return engine::Collision(*self, *other, Vector3::zero(), {}); }
};

// Tags only the other object, since the relays filter on what they touch. Nothing is positioned or
// stepped here; the tests hand the contact to a relay themselves.
Contact MakeContact(const std::string& otherTag, const std::string& otherName = "Other") {
    Contact contact;
    contact.self = SceneObject::Create("Self").AddComponent<engine::SphereCollider>();
    SceneObject& other = SceneObject::Create(otherName);
    engine::Tags::Add(otherTag); // as the build settings would define it
    other.tag(otherTag);
    contact.other = other.AddComponent<engine::SphereCollider>();
    return contact;
}

// The handlers note the size of the contact list at the moment they run. That pins when the list
// changes: an entry is added before the enter event is raised and removed before the exit event.
TEST(ColliderEvent, KeepsTheRecordsOfContactsInProgressUnderItsTagLists) {
    engine::testing::World world;
    auto* relay = SceneObject::Create("Relay").AddComponent<ColliderEvent>();
    // "Crate" stands in both lists to show that exclusion wins: it raises no enter or stay event
    // and is not listed.
    relay->TagFilter({"Enemy", "Crate"});
    relay->TagFilterExclude({"Crate"});
    const Contact enemy = MakeContact("Enemy");
    const Contact crate = MakeContact("Crate");
    std::vector<std::string> trace;
    relay->OnColliderEnteredEvent.Add([&](const engine::Collision& c) {
        trace.push_back("enter " + c.collider()->sceneObject().tag() + " " +
                        std::to_string(relay->GetEnteredObjects().size()));
    });
    relay->OnColliderStayEvent.Add([&](const engine::Collision&) { trace.push_back("stay"); });
    relay->OnColliderExitedEvent.Add([&](const engine::Collision&) {
        trace.push_back("exit " + std::to_string(relay->GetEnteredObjects().size()));
    });

    relay->OnCollisionEnter(crate.Record());
    relay->OnCollisionEnter(enemy.Record());
    relay->OnCollisionEnter(enemy.Record());
    relay->OnCollisionStay(enemy.Record());
    relay->OnCollisionStay(crate.Record());
    ASSERT_EQ(relay->GetEnteredObjects().size(), 2u) << "the same contact twice is listed twice";
    // One exit takes away one of the two entries for the enemy, not both, so the handler already
    // sees a size of 1.
    relay->OnCollisionExit(enemy.Record());
    ASSERT_EQ(relay->GetEnteredObjects().size(), 1u);
    EXPECT_EQ(relay->GetEnteredObjects().front().collider(), enemy.other);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter Enemy 1", "enter Enemy 2", "stay", "exit 1"}));
}

TEST(ColliderEvent, FollowsABallThatLandsAndIsLiftedAway) {
    engine::testing::World world;
    SceneObject& floor = SceneObject::Create("Floor");
    floor.transform().position({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>()->size({10, 1, 10});
    SceneObject& ball = SceneObject::Create("Ball");
    ball.transform().position({0, 1, 0});
    ball.AddComponent<engine::SphereCollider>();
    auto* body = ball.AddComponent<engine::Rigidbody>();
    auto* relay = ball.AddComponent<ColliderEvent>();
    world.StepSeconds(1.5);
    ASSERT_EQ(relay->GetEnteredObjects().size(), 1u);
    EXPECT_EQ(relay->GetEnteredObjects().front().collider(), floor.GetComponent<engine::Collider>());
    // Kinematic, so gravity does not pull the lifted ball back down; the short run after the move
    // lets physics notice that the contact is over and send the exit.
    body->isKinematic(true);
    ball.transform().position({0, 5, 0});
    world.StepSeconds(0.1);
    EXPECT_TRUE(relay->GetEnteredObjects().empty());
}

struct RelayCase {
    const char* name;
    // The optional keeps "leave the relay's own setting" apart from an explicit false, which
    // switches the filter off.
    std::optional<bool> filterByTag;                // unset: the default
    std::optional<std::vector<std::string>> filter; // unset: the default
    const char* tag;
    bool passes;
};

void PrintTo(const RelayCase& c, std::ostream* os) {
    *os << c.name;
}

class CallbackRelays : public ::testing::TestWithParam<RelayCase> {
protected:
    // A template because both relays are set up through the same setter names. The conditions ask
    // whether a value is held, not what it is, so a stored false still reaches the relay.
    template <class Relay> void Configure(Relay& relay) {
        const RelayCase& c = GetParam();
        if (c.filterByTag) relay.isFilterByTag(*c.filterByTag);
        if (c.filter) relay.tagFilter(*c.filter);
    }
    // A contact that is filtered out must leave the trace empty, so a single leaked event of
    // either kind fails the test.
    std::vector<std::string> Expected() const {
        if (!GetParam().passes) return {};
        return {"plain enter", "wired enter", "plain stay", "wired stay", "plain exit", "wired exit"};
    }

    engine::testing::World world;
    std::vector<std::string> trace;
};

TEST_P(CallbackRelays, TriggerContactsRaiseThePlainThenTheWiredEvent) {
    auto* relay = SceneObject::Create("Relay").AddComponent<TriggerCallbackRelay>();
    Configure(*relay);
    const Contact contact = MakeContact(GetParam().tag);
    relay->OnTriggerEntered.Add([&](engine::Collider& c) {
        EXPECT_EQ(&c, contact.other);
        trace.push_back("plain enter");
    });
    relay->OnTriggerStayed.Add([&](engine::Collider&) { trace.push_back("plain stay"); });
    relay->OnTriggerExited.Add([&](engine::Collider&) { trace.push_back("plain exit"); });
    relay->onTriggerEnterEvent.AddListener([&] { trace.push_back("wired enter"); });
    relay->onTriggerStayEvent.AddListener([&] { trace.push_back("wired stay"); });
    relay->onTriggerExitEvent.AddListener([&] { trace.push_back("wired exit"); });
    relay->OnTriggerEnter(*contact.other);
    relay->OnTriggerStay(*contact.other);
    relay->OnTriggerExit(*contact.other);
    EXPECT_EQ(trace, Expected());
}

// The same run as for triggers, but the relay has to go through the Collision record to find the
// tag it filters on.
TEST_P(CallbackRelays, CollisionContactsRaiseThePlainThenTheWiredEvent) {
    auto* relay = SceneObject::Create("Relay").AddComponent<CollisionCallbackRelay>();
    Configure(*relay);
    const Contact contact = MakeContact(GetParam().tag);
    relay->OnCollisionEntered.Add([&](const engine::Collision& c) {
        EXPECT_EQ(c.collider(), contact.other);
        trace.push_back("plain enter");
    });
    relay->OnCollisionStayed.Add([&](const engine::Collision&) { trace.push_back("plain stay"); });
    relay->OnCollisionExited.Add([&](const engine::Collision&) { trace.push_back("plain exit"); });
    relay->onCollisionEnterEvent.AddListener([&] { trace.push_back("wired enter"); });
    relay->onCollisionStayEvent.AddListener([&] { trace.push_back("wired stay"); });
    relay->onCollisionExitEvent.AddListener([&] { trace.push_back("wired exit"); });
    relay->OnCollisionEnter(contact.Record());
    relay->OnCollisionStay(contact.Record());
    relay->OnCollisionExit(contact.Record());
    EXPECT_EQ(trace, Expected());
}

// The first two rows pin the defaults: the filter is on and takes "Untagged", so "Player" is
// dropped. The third switches it off without giving a list, and "Player" comes through. In the
// last two the relay's own list replaces the default one, so "Untagged" no longer passes.
INSTANTIATE_TEST_SUITE_P(
    Table, CallbackRelays,
    ::testing::Values(
        RelayCase{"DefaultsTakeUntagged", {}, {}, "Untagged", true},
        RelayCase{"DefaultsIgnoreATag", {}, {}, "Player", false},
        RelayCase{"FilterOffTakesEveryTag", false, {}, "Player", true},
        RelayCase{"OwnList", {}, std::vector<std::string>{"Player", "Enemy"}, "Enemy", true},
        RelayCase{"OwnListIgnoresUntagged", {}, std::vector<std::string>{"Enemy"}, "Untagged", false}),
    [](const auto& test) { return std::string(test.param.name); });

// A plain TEST, so it makes its own world. Both objects keep the position they were created with
// and therefore overlap; wired events without listeners must not hold up the plain one.
TEST(CallbackRelays, WithoutWiredListenersThePlainEventsStillCome) {
    engine::testing::World world;
    SceneObject& volume = SceneObject::Create("Volume");
    auto* box = volume.AddComponent<engine::BoxCollider>();
    box->isTrigger(true);
    auto* relay = volume.AddComponent<TriggerCallbackRelay>();
    int entered = 0;
    relay->OnTriggerEntered.Add([&](engine::Collider&) { ++entered; });
    SceneObject& visitor = SceneObject::Create("Visitor");
    visitor.AddComponent<engine::SphereCollider>();
    visitor.AddComponent<engine::Rigidbody>()->isKinematic(true);
    world.StepSeconds(0.1);
    EXPECT_EQ(entered, 1);
}

TEST(GameObjectExt, SetsTheObjectOrItsWholeSubtree) {
    engine::testing::World world;
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& a = SceneObject::Create("A", &root.transform());
    SceneObject& a1 = SceneObject::Create("A1", &a.transform());
    SceneObject& b = SceneObject::Create("B", &root.transform());
    // One child is inactive to show that the subtree calls reach inactive objects too.
    b.SetActive(false);
    const std::vector<SceneObject*> all = {&root, &a, &a1, &b};

    GameObjectExt::SetLayer(root, 5, false);
    engine::Tags::Add("Enemy");
    GameObjectExt::SetTag(root, "Enemy", false);
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(root.tag(), "Enemy");
    EXPECT_EQ(a.layer(), 0);
    EXPECT_EQ(a.tag(), "Untagged");

    GameObjectExt::SetLayer(root, 9, true);
    GameObjectExt::SetTag(root, "Player", true);
    for (const SceneObject* object : all) {
        EXPECT_EQ(object->layer(), 9) << object->name();
        EXPECT_EQ(object->tag(), "Player") << object->name();
    }
}

// Sixty steps of 1/60 s make one second, so angles equal rates. The first object keeps the
// defaults; the tilted one turns 20 x 1.5 = 30 degrees about z.
TEST(AutoSpinAround, TurnsAboutItsOwnAxesAtItsRate) {
    engine::testing::World world;
    SceneObject& plain = SceneObject::Create("Plain");
    plain.AddComponent<AutoSpinAround>();
    SceneObject& tilted = SceneObject::Create("Tilted");
    tilted.transform().rotation(Quaternion::Euler(0, 90, 0));
    auto* fast = tilted.AddComponent<AutoSpinAround>();
    fast->rotateDirection({0, 0, 20});
    fast->speed(1.5f);
    world.Step(60, 1.0 / 60.0);
    const Vector3 turned = plain.transform().localEulerAngles();
    EXPECT_NEAR(turned.x, 0.0f, 1e-4f);
    EXPECT_NEAR(turned.y, 0.0f, 1e-4f);
    EXPECT_NEAR(turned.z, 0.15f, 1e-4f) << "0.15 degrees a second about z";
    // The factor on the right turns in the object's own frame; for a turn about the world's z the
    // two factors would be swapped.
    EXPECT_LT(Quaternion::Angle(tilted.transform().rotation(),
                                Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 30)),
              0.01f)
        << "30 degrees about its own z, not the world's";
}

} // namespace
