/*
 * Checks rays, sweeps, overlaps and closest points against scenes whose distances can be worked
 * out by hand. QueryScene builds the row of colliders for its tests, while the later tests make
 * their worlds themselves, often one for each table case. Two kinds of freshness run through the
 * tests: pose changes count for queries only after a sync or step, while switches such as
 * enabling, layer and trigger count at once. The tests of kept answers also read the world's
 * recalled counter, because a right result alone does not show whether it was computed again.
 */
#include "tests/support/PhysicsTestSupport.h"

#include "engine/object/Destroy.h"
#include "engine/object/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace engine;
using namespace physics_test;

namespace {

// These are layer indices, not masks. Queries take a bit mask, so a test passes 1 << k_Wall to see
// the wall only.
constexpr int k_Ground = 8;
constexpr int k_Wall = 9;

// A row of colliders along +x at distances 2, 4, 6 and 8, a trigger at 5, and one on Ignore Raycast
// at 3; a ground slab below.
void BuildRow() {
    // The centre at -1.1 and height of 1 put the top face at y = -0.6. That is 0.1 below the
    // bottom of box2, so rays along y = 0 never meet the ground, while probes sent down beside the
    // row do.
    Box("ground", {0, -1.1f, 0}, {100, 1, 100}, k_Ground);
    // Its faces at x = 1.5 and 2.5 are what many expected distances below come from. Moving or
    // resizing a collider of this row changes the results of most tables in the tests that build
    // it.
    Box("box2", {2, 0, 0}, {1, 1, 1});
    Box("ignored3", {3, 0, 0}, {0.5f, 0.5f, 0.5f}, 2);
    Ball("ball4", {4, 0, 0}, 0.5f);
    Box("trigger5", {5, 0, 0}, {0.5f, 0.5f, 0.5f}, 0, true);
    // Only 0.2 thick, so its near face is at 5.9.
    Box("wall6", {6, 0, 0}, {0.2f, 2, 2}, k_Wall);
    Ball("ball8", {8, 0, 0}, 0.5f);
}

// GoogleTest makes a new fixture object for each test, so a test may move, disable or add
// colliders without putting them back.
class QueryScene : public ::testing::Test {
protected:
    void SetUp() override { BuildRow(); }

    // Both overloads keep the order of the query result, so comparing the names with a list checks
    // the order as well as the set of hits.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits)
            out.push_back(h.collider->name());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& hits) {
        std::vector<std::string> out;
        for (const Collider* c : hits)
            out.push_back(c->name());
        return out;
    }

    // As a member it is constructed before SetUp runs, so the row is built into a world that
    // already exists.
    engine::testing::World world;
};

// One row of the table: the query's filters and the names it must return, nearest first.
struct RayCase {
    const char* name;
    int mask;
    QueryTriggerInteraction triggers;
    float maxDistance;
    std::vector<std::string> expected;
};

TEST_F(QueryScene, RaycastAllReportsHitsNearestFirstWithMasksAndTriggers) {
    // Along y = 0 the near faces lie at 1.5 (box2), 2.75 (ignored3), 3.5 (ball4), 4.75 (trigger5),
    // 5.9 (wall6) and 7.5 (ball8). The short ray of length 4 thus ends between ball4 and trigger5.
    // UseGlobal reports the trigger here because the global switch has not been turned off.
    const std::vector<RayCase> cases = {
        {"default layers with triggers",
         Physics::k_DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         Physics::k_Infinity,
         {"box2", "ball4", "trigger5", "wall6", "ball8"}},
        {"every layer",
         Physics::k_AllLayers,
         QueryTriggerInteraction::UseGlobal,
         Physics::k_Infinity,
         {"box2", "ignored3", "ball4", "trigger5", "wall6", "ball8"}},
        {"triggers ignored",
         Physics::k_DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore,
         Physics::k_Infinity,
         {"box2", "ball4", "wall6", "ball8"}},
        {"wall layer only", 1 << k_Wall, QueryTriggerInteraction::UseGlobal, Physics::k_Infinity, {"wall6"}},
        {"short ray",
         Physics::k_DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         4.0f,
         {"box2", "ball4"}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(Names(hits), c.expected);
    }
}

TEST_F(QueryScene, RaycastGivesTheNearestHitWithPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "box2");
    // The near face of box2 is at 2 - 0.5 = 1.5, and its normal points back towards the origin of
    // the ray.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

    // The ray goes through ball4, whose top is at y = 0.5, because the mask leaves only the ground
    // to be hit.
    ASSERT_TRUE(Physics::Raycast({4, 10, 0}, {0, -1, 0}, hit, Physics::k_Infinity, 1 << k_Ground));
    EXPECT_EQ(hit.collider->name(), "ground");
    EXPECT_NEAR(hit.point.y, -0.6f, 1e-3f);

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}, hit)) << "nothing behind the origin";
    // Unlike a sphere cast, which reports a collider it starts in at distance 0.
    EXPECT_FALSE(Physics::Raycast({2, 0, 0}, {0, 1, 0}, hit))
        << "a ray starting inside a box does not hit it";
}

TEST_F(QueryScene, GlobalTriggerSwitchAppliesToUseGlobalOnly) {
    // From here UseGlobal means "ignore triggers". An explicit Collide in the query still
    // overrides the switch, which is why trigger5 comes back in the second list.
    Physics::queriesHitTriggers(false);
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0})),
              (std::vector<std::string>{"box2", "ball4", "wall6", "ball8"}));
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, Physics::k_Infinity,
                                        Physics::k_DefaultRaycastLayers, QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"box2", "ball4", "trigger5", "wall6", "ball8"}));
}

TEST_F(QueryScene, NonAllocFormsKeepTheNearestThatFit) {
    std::array<RaycastHit, 2> hits;
    // The ray meets five colliders but the array holds two. The result is the number written, not
    // the number met, and the nearest are the ones kept.
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, hits), 2);
    EXPECT_EQ(hits[0].collider->name(), "box2");
    EXPECT_EQ(hits[1].collider->name(), "ball4");

    std::array<Collider*, 3> found{};
    // Seven colliders lie within 3.2 of this centre, counting the one on Ignore Raycast and the
    // ground, so three of them must be chosen. trigger5 contains the centre, which makes its
    // distance 0 and puts it first.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({5, 0, 0}, 3.2f, found, Physics::k_AllLayers), 3);
    EXPECT_EQ(found[0]->name(), "trigger5");
}

struct OverlapCase {
    const char* name;
    Vector3 center;
    float radius;
    int mask;
    QueryTriggerInteraction triggers;
    std::vector<std::string> expected;
};

TEST_F(QueryScene, OverlapSphereFindsTouchingCollidersByDistanceThenId) {
    // Order follows the distance from the centre to the nearest point of the collider, not to its
    // middle. From (5, 0, 0) that is 0 for trigger5, 0.5 for ball4, 0.6 for the ground and 0.9 for
    // wall6; ignored3 is 1.75 away and out of reach. The two ground cases bracket the gap of 0.5
    // between y = -0.1 and the top face at -0.6 with radii of 0.51 and 0.49.
    const std::vector<OverlapCase> cases = {
        {"around the trigger",
         {5, 0, 0},
         1.1f,
         Physics::k_AllLayers,
         QueryTriggerInteraction::UseGlobal,
         {"trigger5", "ball4", "ground", "wall6"}},
        {"no triggers",
         {5, 0, 0},
         1.1f,
         Physics::k_AllLayers,
         QueryTriggerInteraction::Ignore,
         {"ball4", "ground", "wall6"}},
        {"ignore raycast counts for overlaps",
         {3, 0, 0},
         0.3f,
         Physics::k_AllLayers,
         QueryTriggerInteraction::UseGlobal,
         {"ignored3"}},
        {"reaching the ground",
         {20, -0.1f, 0},
         0.51f,
         Physics::k_AllLayers,
         QueryTriggerInteraction::UseGlobal,
         {"ground"}},
        {"just short of the ground",
         {20, -0.1f, 0},
         0.49f,
         Physics::k_AllLayers,
         QueryTriggerInteraction::UseGlobal,
         {}},
        {"mask", {5, 0, 0}, 1.1f, 1 << k_Wall, QueryTriggerInteraction::UseGlobal, {"wall6"}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Names(Physics::OverlapSphere(c.center, c.radius, c.mask, c.triggers)), c.expected);
    }
}

TEST_F(QueryScene, EqualDistancesComeInInstanceIdOrder) {
    // Both surfaces are 0.5 from the centre, one on each side, so distance cannot decide the
    // order.
    Collider& left = Ball("left", {0, 5, -1}, 0.5f);
    Collider& right = Ball("right", {0, 5, 1}, 0.5f);
    const auto found = Physics::OverlapSphere({0, 5, 0}, 0.6f);
    ASSERT_EQ(found.size(), 2u);
    // The expected one is picked by comparing the ids, so the test does not assume that the
    // collider created first has the smaller id.
    EXPECT_EQ(found[0], left.GetInstanceID() < right.GetInstanceID() ? &left : &right);
}

TEST_F(QueryScene, OverlapBoxHonoursOrientation) {
    // A thin box across x; turned 90 degrees about z it stands up and reaches the post above it.
    Box("post", {10, 3, 0}, {0.2f, 0.2f, 0.2f});
    // Half extents, so the box is 3.2 long. Turned upright at y = 1.5 it spans y from -0.1 to 3.1,
    // which reaches the post's bottom at 2.9 and stays above the ground. Lying flat at that height
    // it spans only y from 1.4 to 1.6.
    const Vector3 half(1.6f, 0.1f, 0.1f);
    EXPECT_EQ(Names(Physics::OverlapBox({10, 3, 0}, half)), (std::vector<std::string>{"post"}));
    EXPECT_EQ(Names(Physics::OverlapBox({10, 1.5f, 0}, half, Quaternion::Euler(0, 0, 90))),
              (std::vector<std::string>{"post"}));
    EXPECT_TRUE(Physics::OverlapBox({10, 1.5f, 0}, half).empty());
    // Between the wall and the last ball: both touched, the nearer (to the centre) first.
    EXPECT_EQ(Names(Physics::OverlapBox({7, 0, 0}, {1.1f, 0.2f, 0.2f})),
              (std::vector<std::string>{"ball8", "wall6"}));
}

TEST_F(QueryScene, SphereCastSweepsAlongTheDirection) {
    // At x = 0 the sphere reaches only to x = 0.3, well clear of box2, so the ground is the one
    // thing below. The distance is how far the sphere's centre travels, here 20.3.
    const auto hits = Physics::SphereCastAll({0, 20, 0}, 0.3f, {0, -1, 0}, 40.0f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"ground"}));
    EXPECT_NEAR(hits[0].distance, 20.0f - (-0.6f + 0.3f), 1e-2f); // stops with its bottom on the top face
    // Down onto the row: every collider on the way, the box at x = 2 first, then the ground.
    const auto onBox = Physics::SphereCastAll({2, 20, 0}, 0.3f, {0, -1, 0}, 40.0f);
    // The All form does not stop at the first hit; the ground under the box is reported too.
    EXPECT_EQ(Names(onBox), (std::vector<std::string>{"box2", "ground"}));
    // The Ignore Raycast box sits in the path of a cast with the default mask and is not reported.
    EXPECT_EQ(Names(Physics::SphereCastAll({3, 20, 0}, 0.1f, {0, -1, 0}, 40.0f)),
              (std::vector<std::string>{"ground"}));
    // A sphere that starts inside a collider hits it at distance 0.
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({2, 0, 0}, 0.1f, {0, 1, 0}, hit, 10.0f));
    EXPECT_EQ(hit.collider->name(), "box2");
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(QueryScene, DisabledAndInactiveCollidersAreNotFound) {
    Collider& box = *SceneObject::Find("box2")->GetComponent<Collider>();
    // No step or sync follows either switch, so both must count for the very next query. One turns
    // off the component, the other the whole object.
    box.enabled(false);
    SceneObject::Find("ball4")->SetActive(false);
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, Physics::k_Infinity,
                                        Physics::k_DefaultRaycastLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"wall6", "ball8"}));
    box.enabled(true);
    // Enabling puts the same collider back at the front of the row, again without a step. ball4
    // stays inactive, but indexing the result is fine because wall6 and ball8 are still there.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0})[0].collider, &box);
}

TEST_F(QueryScene, MovedCollidersAreSeenAfterTheNextStep) {
    Transform& t = SceneObject::Find("box2")->transform();
    // Setting the transform alone does not reach the physics side; the ray still finds the box at
    // its old place until SyncTransforms.
    t.position({2, 10, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "box2") << "queries see the last synced pose";
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    // ignored3 comes before ball4 on the ray, but the default mask leaves it out.
    EXPECT_EQ(hit.collider->name(), "ball4");
}

// A static collider that has not moved is not read again at a sync; one moved through any ancestor,
// in any way, is. box2 hangs under a holder, then the holder (or box2 itself) changes.
TEST_F(QueryScene, CollidersMovedThroughTheirAncestorsAreSeenAfterTheNextStep) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture and get the three transforms
        // they may change as arguments.
        void (*change)(Transform& holder, Transform& box, Transform& elsewhere);
    };
    // Each change takes box2 out of the ray along +x, so ball4 becomes the first hit. Turning the
    // holder by 90 degrees about y swings the box from x = 2 to z = -2, and moving it under
    // elsewhere while keeping its local position puts it at (2, 0, 20).
    const std::vector<Case> cases = {
        {"holder moved",
         [](Transform& h, Transform&, Transform&) {
             h.localPosition({0, 10, 0});
         }},
        {"holder turned",
         [](Transform& h, Transform&, Transform&) {
             h.Rotate({0, 90, 0}, Space::Self);
         }},
        {"holder scaled (box2 now spans x 4.5 to 7.5, behind ball4)",
         [](Transform& h, Transform&, Transform&) {
             h.localScale({3, 3, 3});
         }},
        {"box moved to another parent",
         [](Transform&, Transform& b, Transform& e) { b.SetParent(&e, false); }},
        {"box's own position",
         [](Transform&, Transform& b, Transform&) {
             b.localPosition({2, -10, 0});
         }},
    };
    Transform& box = SceneObject::Find("box2")->transform();
    Transform& holder = SceneObject::Create("holder").transform();
    Transform& elsewhere = SceneObject::Create("elsewhere").transform();
    elsewhere.position({0, 0, 20});
    // With true the box keeps its world pose. The holder sits at the origin, so the local position
    // is (2, 0, 0) as well, the value restored at the end of the loop.
    box.SetParent(&holder, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings in the poses restored by the previous case, so each case starts with box2 as the
        // first hit.
        Physics::SyncTransforms();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
        ASSERT_EQ(hit.collider->name(), "box2");
        Physics::SyncTransforms(); // nothing moved: it stays where it was
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
        EXPECT_EQ(hit.collider->name(), "box2");
        c.change(holder, box, elsewhere);
        Physics::SyncTransforms();
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
        EXPECT_EQ(hit.collider->name(), "ball4");
        // Back in place for the next case.
        box.SetParent(&holder, false);
        holder.localPosition(Vector3::zero());
        holder.localRotation(Quaternion::identity());
        holder.localScale(Vector3::one());
        box.localPosition({2, 0, 0});
    }
}

// Queries skip colliders off their mask and triggers they ignore before any ray or sweep test, and a
// step recomputes no static collider's bounds: each change must still reach the next query (moves
// after the next step, the rest at once), for rays and sphere casts alike. The probes go straight
// down at x onto the row or, beside it, onto the ground.
TEST(PhysicsQueries, EachChangeReachesTheNextRayAndSphereCast) {
    // prepare may be null and runs early enough to be stepped into the world; change runs right
    // before the probe. firstHit is the collider both casts must report.
    struct Case {
        const char* name;
        void (*prepare)(Collider& box2);
        void (*change)(Collider& box2, Collider& ignored3);
        bool step; // the change counts from the next step
        float x;
        const char* firstHit;
    };
    // At x = 2 the probe comes down on box2, or on the ground once the box is gone. x = 12 lies
    // beyond ball8, so only the ground is there until the box arrives. At x = 3 there is just
    // ignored3, which the default mask hides until its layer changes.
    const std::vector<Case> cases = {
        {"static collider moved under the probe", nullptr,
         [](Collider& b, Collider&) {
             b.transform().position({12, 0, 0});
         },
         true, 12, "box2"},
        {"static collider moved away", nullptr,
         [](Collider& b, Collider&) {
             b.transform().position({12, 0, 0});
         },
         true, 2, "ground"},
        {"kinematic body moved under the probe", [](Collider& b) { Body(b, true); },
         [](Collider& b, Collider&) {
             b.transform().position({12, 0, 0});
         },
         true, 12, "box2"},
        {"collider disabled", nullptr, [](Collider& b, Collider&) { b.enabled(false); }, false, 2, "ground"},
        {"collider enabled", [](Collider& b) { b.enabled(false); },
         [](Collider& b, Collider&) { b.enabled(true); }, false, 2, "box2"},
        {"layer changed to Ignore Raycast", nullptr, [](Collider& b, Collider&) { b.sceneObject().layer(2); },
         false, 2, "ground"},
        {"layer changed from Ignore Raycast", nullptr,
         [](Collider&, Collider& i) { i.sceneObject().layer(0); }, false, 3, "ignored3"},
        {"made a trigger (the query ignores triggers)", nullptr,
         [](Collider& b, Collider&) { b.isTrigger(true); }, false, 2, "ground"},
        {"made solid again", [](Collider& b) { b.isTrigger(true); },
         [](Collider& b, Collider&) { b.isTrigger(false); }, false, 2, "box2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        BuildRow();
        Collider& box = *SceneObject::Find("box2")->GetComponent<Collider>();
        Collider& ignored = *SceneObject::Find("ignored3")->GetComponent<Collider>();
        Physics::Simulate(0.02f); // every collider in the Bullet world
        if (c.prepare != nullptr) c.prepare(box);
        // The prepared state is stepped twice before the change, so a collider that stays static
        // has gone unmoved for several steps when its pose is changed.
        Physics::Simulate(0.02f);
        Physics::Simulate(0.02f);
        c.change(box, ignored);
        // Only pose changes get a step. For the other cases the probe follows at once, so a change
        // that waited for the next step would fail here.
        if (c.step) Physics::Simulate(0.02f);
        const Vector3 origin(c.x, 20, 0);
        RaycastHit hit;
        // Triggers are ignored explicitly, so turning box2 into a trigger must make the ray go
        // through to the ground.
        ASSERT_TRUE(Physics::Raycast(origin, {0, -1, 0}, hit, 40.0f, Physics::k_DefaultRaycastLayers,
                                     QueryTriggerInteraction::Ignore));
        EXPECT_EQ(hit.collider->name(), c.firstHit) << "ray";
        ASSERT_TRUE(Physics::SphereCast(origin, 0.1f, {0, -1, 0}, hit, 40.0f, Physics::k_DefaultRaycastLayers,
                                        QueryTriggerInteraction::Ignore));
        EXPECT_EQ(hit.collider->name(), c.firstHit) << "sphere cast";
    }
}

// A query asked again of a world that has not changed gets its kept answer; every change a query can
// see must drop it. Each probe (ray and sphere cast straight down at x, sphere and box overlaps just
// above the ground at x) is asked twice before the change (the second answer is the kept one) and
// once after it.
TEST(PhysicsQueries, AnswersKeptForARepeatedQueryFollowEveryChange) {
    // The defaults let a case name only what it needs: no prepare, no step and triggers ignored.
    // Designated initialisers have to follow the order of declaration, so a new field must go
    // where the cases can keep that order.
    struct Case {
        const char* name = "";
        void (*prepare)(Collider& box2) = nullptr;
        void (*change)(Collider& box2, Collider& ignored3) = nullptr;
        bool step = false; // the change counts from the next step
        float x = 0.0f;
        const char* before = "";
        const char* after = "";
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
    };
    const std::vector<Case> cases = {
        {.name = "static collider moved away",
         .change =
             [](Collider& b, Collider&) {
                 b.transform().position({12, 0, 0});
             },
         .step = true,
         .x = 2.3f,
         .before = "box2",
         .after = "ground"},
        {.name = "static collider moved under the probe",
         .change =
             [](Collider& b, Collider&) {
                 b.transform().position({12, 0, 0});
             },
         .step = true,
         .x = 12.3f,
         .before = "ground",
         .after = "box2"},
        {.name = "kinematic body moved away",
         .prepare = [](Collider& b) { Body(b, true); },
         .change =
             [](Collider& b, Collider&) {
                 b.transform().position({12, 0, 0});
             },
         .step = true,
         .x = 2.3f,
         .before = "box2",
         .after = "ground"},
        {.name = "dynamic body carried away by its velocity",
         .prepare = [](Collider& b) { Body(b, false, false); },
         .change =
             [](Collider& b, Collider&) {
                 // Without gravity the box stays in place until now. At 100 m/s one step of 0.02 s
                 // carries it 2 m along z, and with a half width of 0.5 it clears the probe line.
                 b.GetComponent<Rigidbody>()->velocity({0, 0, 100});
             },
         .step = true,
         .x = 2.3f,
         .before = "box2",
         .after = "ground"},
        {.name = "collider resized",
         .change =
             [](Collider& b, Collider&) {
                 // The box shrinks to x from 1.9 to 2.1 and y from -0.1 to 0.1. This is why the
                 // probes stand at x = 2.3: at x = 2 the casts would still hit it. The sphere
                 // overlap misses too, since the nearest corner is 0.2 across and 0.3 up, about
                 // 0.36 away against a radius of 0.3.
                 static_cast<BoxCollider&>(b).size({0.2f, 0.2f, 0.2f});
             },
         .step = true,
         .x = 2.3f,
         .before = "box2",
         .after = "ground"},
        {.name = "collider disabled",
         .change = [](Collider& b, Collider&) { b.enabled(false); },
         .x = 2.3f,
         .before = "box2",
         .after = "ground"},
        {.name = "collider enabled",
         .prepare = [](Collider& b) { b.enabled(false); },
         .change = [](Collider& b, Collider&) { b.enabled(true); },
         .x = 2.3f,
         .before = "ground",
         .after = "box2"},
        {.name = "object deactivated",
         .change = [](Collider& b, Collider&) { b.sceneObject().SetActive(false); },
         .x = 2.3f,
         .before = "box2",
         .after = "ground"},
        {.name = "object destroyed",
         .change = [](Collider& b, Collider&) { DestroyImmediate(b.sceneObject()); },
         .x = 2.3f,
         .before = "box2",
         .after = "ground"},
        {.name = "layer changed to Ignore Raycast",
         .change = [](Collider& b, Collider&) { b.sceneObject().layer(2); },
         .x = 2.3f,
         .before = "box2",
         .after = "ground"},
        {.name = "layer changed from Ignore Raycast",
         .change = [](Collider&, Collider& i) { i.sceneObject().layer(0); },
         .x = 3,
         .before = "ground",
         .after = "ignored3"},
        {.name = "made a trigger (the query ignores triggers)",
         .change = [](Collider& b, Collider&) { b.isTrigger(true); },
         .x = 2.3f,
         .before = "box2",
         .after = "ground"},
        {.name = "queries told to ignore triggers",
         .change = [](Collider&, Collider&) { Physics::queriesHitTriggers(false); },
         .x = 5,
         .before = "trigger5",
         .after = "ground",
         .triggers = QueryTriggerInteraction::UseGlobal},
    };
    using Probe = const char* (*)(float x, QueryTriggerInteraction triggers);
    // All probes share one signature, so each case runs through all of them. They return the name
    // of the first hit only, which is enough to tell the states before and after apart.
    const std::vector<std::pair<const char*, Probe>> probes = {
        {"ray",
         [](float x, QueryTriggerInteraction t) {
             RaycastHit hit;
             const bool any =
                 Physics::Raycast({x, 20, 0}, {0, -1, 0}, hit, 40.0f, Physics::k_DefaultRaycastLayers, t);
             return any ? hit.collider->name().c_str() : "";
         }},
        {"sphere cast",
         [](float x, QueryTriggerInteraction t) {
             RaycastHit hit;
             const bool any = Physics::SphereCast({x, 20, 0}, 0.1f, {0, -1, 0}, hit, 40.0f,
                                                  Physics::k_DefaultRaycastLayers, t);
             return any ? hit.collider->name().c_str() : "";
         }},
        {"sphere overlap",
         [](float x, QueryTriggerInteraction t) {
             // The centre is 0.2 above the ground, so the ground is always within the radius of
             // 0.3. box2 contains the centre at distance 0, and ignored3 or trigger5 is 0.15 above
             // it, so either one comes before the ground when the query sees it.
             const auto found =
                 Physics::OverlapSphere({x, -0.4f, 0}, 0.3f, Physics::k_DefaultRaycastLayers, t);
             return found.empty() ? "" : found.front()->name().c_str();
         }},
        {"box overlap",
         [](float x, QueryTriggerInteraction t) {
             // Reaches down to y = -0.65, just into the ground, and up to -0.15, into the bottom
             // of the row.
             const auto found =
                 Physics::OverlapBox({x, -0.4f, 0}, {0.25f, 0.25f, 0.25f}, Quaternion::identity(),
                                     Physics::k_DefaultRaycastLayers, t);
             return found.empty() ? "" : found.front()->name().c_str();
         }},
    };
    for (const Case& c : cases) {
        for (const auto& [probeName, probe] : probes) {
            SCOPED_TRACE(std::string(c.name) + ", " + probeName);
            // A new world for each probe as well as each case: a change is not undone, and an
            // answer kept from another probe must not count here.
            engine::testing::World world;
            BuildRow();
            Collider& box = *SceneObject::Find("box2")->GetComponent<Collider>();
            Collider& ignored = *SceneObject::Find("ignored3")->GetComponent<Collider>();
            Physics::Simulate(0.02f);
            if (c.prepare != nullptr) c.prepare(box);
            Physics::Simulate(0.02f);
            EXPECT_STREQ(probe(c.x, c.triggers), c.before);
            // Read after the first asking, so that only the second one can raise it. The check for
            // exactly one more shows that the answer was kept and not worked out again.
            const std::uint64_t recalled = detail::PhysicsWorld::Get().recalled;
            EXPECT_STREQ(probe(c.x, c.triggers), c.before);
            EXPECT_EQ(detail::PhysicsWorld::Get().recalled, recalled + 1)
                << "asked again, answered from memory";
            // One case destroys the object here, so box must not be used from this point on.
            c.change(box, ignored);
            if (c.step) Physics::Simulate(0.02f);
            // An answer that was wrongly kept would still give the name from before the change.
            EXPECT_STREQ(probe(c.x, c.triggers), c.after);
        }
    }
}

// Only changes on a query's own layers drop its kept answer: a stack carried on Ignore Raycast can
// wobble every step under the runner's ground ray without the ray being asked of Bullet again.
TEST(PhysicsQueries, ChangesOffTheQuerysLayersKeepItsAnswer) {
    engine::testing::World world;
    BuildRow();
    Transform& ignored = SceneObject::Find("ignored3")->transform(); // on Ignore Raycast
    Transform& box = SceneObject::Find("box2")->transform();
    Physics::Simulate(0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    // The default mask leaves out the layer of ignored3, so the coming move cannot alter this
    // ray's answer.
    const std::uint64_t recalled = detail::PhysicsWorld::Get().recalled;
    ignored.position({3, 0.1f, 0});
    Physics::Simulate(0.02f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "box2");
    EXPECT_EQ(detail::PhysicsWorld::Get().recalled, recalled + 1) << "a move off its layers keeps it";
    // The box is 1 wide, so after a shift of 0.2 along z the ray still hits it. The name cannot
    // show whether the ray was asked again; only the unchanged counter can.
    box.position({2, 0, 0.2f});
    Physics::Simulate(0.02f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(detail::PhysicsWorld::Get().recalled, recalled + 1) << "a move on its layers asks again";
    EXPECT_EQ(hit.collider->name(), "box2");
    // A different mask makes this a different query. Its answer is box2, since ignored3 still
    // stands behind the box at x = 3.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Physics::k_Infinity, Physics::k_AllLayers));
    EXPECT_EQ(hit.collider->name(), "box2");
    // Now it spans x from 0.75 to 1.25, in front of the box's near face at 1.5.
    ignored.position({1, 0, 0});
    Physics::Simulate(0.02f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Physics::k_Infinity, Physics::k_AllLayers));
    EXPECT_EQ(hit.collider->name(), "ignored3") << "the same move, on a layer of this query's mask";
}

struct ClosestCase {
    const char* name;
    Vector3 point;
    Vector3 expected;
};

TEST(ColliderGeometry, ClosestPointAndBoundsFollowScaleAndRotation) {
    engine::testing::World world;
    BoxCollider& box = Box("box", {1, 0, 0}, {2, 2, 2});
    // Leaves a box of 2 by 1 by 2 around (1, 0, 0): x from 0 to 2, y from -0.5 to 0.5 and z from
    // -1 to 1. The quarter turn swaps x and z, which are equal.
    box.transform().localScale({1, 0.5f, 1});
    box.transform().rotation(Quaternion::Euler(0, 90, 0));
    SphereCollider& ball = Ball("ball", {0, 5, 0}, 0.5f);
    ball.transform().localScale({2, 1, 3});
    // A point outside is moved to the nearest surface point, and a point inside comes back
    // unchanged. The ball stays round under uneven scale and takes the largest factor: 0.5 * 3 =
    // 1.5.
    const std::vector<ClosestCase> cases = {
        {"box outside", {5, 0, 0}, {2, 0, 0}},
        {"box above, scaled y", {1, 3, 0}, {1, 0.5f, 0}},
        {"box inside", {1.2f, 0.1f, 0.3f}, {1.2f, 0.1f, 0.3f}},
        {"ball scaled by its largest axis", {0, 5, 4}, {0, 5, 1.5f}},
    };
    for (const ClosestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The collider is chosen by the start of the case name, so a new case for the box must
        // have a name that begins with "box"; all others go to the ball.
        const Collider& collider =
            std::string(c.name).rfind("box", 0) == 0 ? static_cast<Collider&>(box) : ball;
        const Vector3 p = collider.ClosestPoint(c.point);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
    EXPECT_NEAR(box.bounds().extents().y, 0.5f, 1e-4f);
    EXPECT_NEAR(box.bounds().center().x, 1.0f, 1e-4f);
    // No step or sync comes before the next read: bounds follow the transform and the shape
    // directly, unlike queries on the world.
    box.center({0, 0, 1}); // along the turned z axis, which now points along +x
    EXPECT_NEAR(box.bounds().center().x, 2.0f, 1e-4f);
}

// A collider keeps the pose its bounds were last read at until its transform's pose version moves
// on: every kind of change must still reach the next read. A unit box at local (1, 0, 0) under a
// holder at the origin, read once before the change.
TEST(ColliderGeometry, BoundsFollowEveryChangeAfterARead) {
    struct Case {
        const char* name;
        void (*change)(Transform& holder, BoxCollider& box, Transform& elsewhere);
        Vector3 center;
        Vector3 extents;
    };
    // The expected values follow from the holder at the origin: a quarter turn about z takes (1,
    // 0, 0) to (0, 1, 0), a scale of 2 doubles both centre and extents, and elsewhere adds its z
    // of 5. A size of 4 gives an extent of 2. "nothing" checks that a second read without a change
    // gives the same bounds.
    const std::vector<Case> cases = {
        {"nothing", [](Transform&, BoxCollider&, Transform&) {}, {1, 0, 0}, {0.5f, 0.5f, 0.5f}},
        {"own position",
         [](Transform&, BoxCollider& b, Transform&) {
             b.transform().localPosition({3, 0, 0});
         },
         {3, 0, 0},
         {0.5f, 0.5f, 0.5f}},
        {"holder moved",
         [](Transform& h, BoxCollider&, Transform&) {
             h.position({0, 2, 0});
         },
         {1, 2, 0},
         {0.5f, 0.5f, 0.5f}},
        {"holder turned",
         [](Transform& h, BoxCollider&, Transform&) { h.rotation(Quaternion::Euler(0, 0, 90)); },
         {0, 1, 0},
         {0.5f, 0.5f, 0.5f}},
        {"holder scaled",
         [](Transform& h, BoxCollider&, Transform&) {
             h.localScale({2, 2, 2});
         },
         {2, 0, 0},
         {1, 1, 1}},
        {"moved to another parent",
         [](Transform&, BoxCollider& b, Transform& e) { b.transform().SetParent(&e, false); },
         {1, 0, 5},
         {0.5f, 0.5f, 0.5f}},
        {"size",
         [](Transform&, BoxCollider& b, Transform&) {
             b.size({4, 1, 1});
         },
         {1, 0, 0},
         {2, 0.5f, 0.5f}},
        {"centre",
         [](Transform&, BoxCollider& b, Transform&) {
             b.center({0, 1, 0});
         },
         {1, 1, 0},
         {0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        Transform& holder = SceneObject::Create("holder").transform();
        Transform& elsewhere = SceneObject::Create("elsewhere").transform();
        elsewhere.position({0, 0, 5});
        BoxCollider& box = Box("box", {1, 0, 0}, {1, 1, 1});
        box.transform().SetParent(&holder, true);
        // This read is part of the test and not just a check of the setup: without it there would
        // be no kept pose for the change to outdate.
        ASSERT_NEAR(box.bounds().center().x, 1.0f, 1e-5f);
        c.change(holder, box, elsewhere);
        const Bounds b = box.bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.center()[axis], c.center[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(b.extents()[axis], c.extents[axis], 1e-4f) << "axis " << axis;
        }
        // x = 10 lies beyond every box in the table, so the closest point is on the right face,
        // for example 1 + 2 = 3 for the "size" case.
        EXPECT_NEAR(box.ClosestPoint({10, 0, 0}).x, c.center.x + c.extents.x, 1e-4f);
    }
}

TEST(ColliderGeometry, CapsuleClosestPointUsesItsAxis) {
    engine::testing::World world;
    SceneObject& object = SceneObject::Create("capsule");
    auto* capsule = object.AddComponent<CapsuleCollider>();
    capsule->radius(0.5f);
    capsule->height(3.0f);
    // Axis 0 lays the capsule along x. The height includes the round ends, so the inner segment
    // runs from x = -1 to 1 (3 / 2 - 0.5) and the tips are at -1.5 and 1.5.
    capsule->direction(0);
    const Vector3 p = capsule->ClosestPoint({5, 2, 0});
    // The nearest point of the segment is its end (1, 0, 0). From there the offset to the point is
    // (4, 2), and 0.5 along that direction gives x of about 1.447.
    EXPECT_NEAR(p.x, 1.0f + 0.5f * (4.0f / std::sqrt(4.0f * 4.0f + 2.0f * 2.0f)), 1e-4f);
    EXPECT_NEAR(capsule->ClosestPoint({0, 3, 0}).y, 0.5f, 1e-4f);
    // Seen by the ray without a step or sync after it was created. The tip at 1.5 is 3.5 from the
    // start at x = 5.
    const auto hits = Physics::RaycastAll({5, 0, 0}, {-1, 0, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-3f);
}

} // namespace
