/*
 * Checks how a follower picks a point on a route and turns it into a movement direction for its
 * actor. Tests that steer bind an actor with Init, assign a path and call Enable, which chooses
 * the target; Update then sends a direction back through the actor. The plain cases have neither
 * ground nor mesh, so the target is the raw point and steering is straight. Later ones add boxes
 * to test projection onto the ground, and a baked mesh to test steering along a path with corners.
 * Scene objects are made only while a world exists.
 */
#include "services/statemachine/FollowPath.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/testing/World.h"
#include "levels/PolyPath.h"

#include <gtest/gtest.h>

#include <vector>

using Corvane::PolyPath;
using Corvane::StateMachine::FollowPath;
using engine::SceneObject;
using engine::Vector3;

namespace {

class Actor : public FollowPath::IMovingActor {
public:
    virtual ~Actor() = default;

    void SetMoveDirection(const Vector3& velocity) override {
        direction = velocity;
        ++calls;
    }
    Vector3 GetPosition() const override { return position; }

    Vector3 position;
    // Starts as a value no test expects, so a follower that never reports a direction fails the
    // checks on length instead of passing by chance.
    Vector3 direction{9.0f, 9.0f, 9.0f};
    int calls = 0;
};

// Every call here leaves origin at zero, so the route's points and the expected world targets are
// the same numbers.
PolyPath& MakePath(const std::vector<Vector3>& points, const Vector3& origin = Vector3::zero()) {
    SceneObject& object = SceneObject::Create("route");
    object.transform().position(origin);
    auto* path = object.AddComponent<PolyPath>();
    std::vector<PolyPath::Point> list;
    for (const Vector3& p : points)
        list.push_back({p});
    path->points(list);
    return *path;
}

// Size is the full extent around position: a box at y -0.5 with height 1 has its top at y 0, and a
// width of 20 covers x from -10 to 10.
void Box(const char* name, const Vector3& position, const Vector3& size) {
    SceneObject& object = SceneObject::Create(name);
    object.transform().position(position);
    object.AddComponent<engine::BoxCollider>()->size(size);
}

const std::vector<Vector3> k_Square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};

struct TargetCase {
    const char* name;
    Vector3 actor;
    bool loop;
    Vector3 expected;
};

class FollowPathTargets : public ::testing::TestWithParam<TargetCase> {
protected:
    engine::testing::World world;
};

TEST_P(FollowPathTargets, PicksThePointAfterTheOneReached) {
    const TargetCase& c = GetParam();
    FollowPath follow;
    Actor actor;
    actor.position = c.actor;
    follow.Init(actor);
    follow.MovingPath(&MakePath(k_Square));
    follow.loop(c.loop);
    // Enable alone has to choose the target, as no Update follows.
    follow.Enable();
    EXPECT_EQ(follow.TargetPosition(), c.expected);
}

// A point 0.2 away counts as reached, and the target is then the next one; after the last point it
// is the first when looping, otherwise the last itself. From (9, 0, 4) the corner (10, 0, 0) is
// about 4.1 away and (10, 0, 10) about 6.1, so the former is nearest, and being not yet reached it
// is itself the target. At (5, 0, 0) the first two corners tie at 5 and the lower index wins.
INSTANTIATE_TEST_SUITE_P(
    Route, FollowPathTargets,
    ::testing::Values(TargetCase{"NearLastWithLoopWrapsToFirst", {0.2f, 0, 10}, true, {0, 0, 0}},
                      TargetCase{"NearLastWithoutLoopKeepsLast", {0.2f, 0, 10}, false, {0, 0, 10}},
                      TargetCase{"NearFirstTakesSecond", {0.1f, 0, 0.1f}, false, {10, 0, 0}},
                      TargetCase{"FarFromEveryPointTakesTheNearest", {9, 0, 4}, false, {10, 0, 0}},
                      TargetCase{"EqualDistancesTakeTheEarlierPoint", {5, 0, 0}, false, {0, 0, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

struct MoveCase {
    const char* name;
    Vector3 actor;
    float length;
    bool canRun;
};

class FollowPathMoves : public ::testing::TestWithParam<MoveCase> {
protected:
    engine::testing::World world;
};

TEST_P(FollowPathMoves, ScalesTheMoveByTheDistanceUpToOne) {
    const MoveCase& c = GetParam();
    FollowPath follow;
    Actor actor;
    actor.position = c.actor;
    follow.Init(actor);
    // A route of one point keeps that point as the target even when the actor is already within
    // reach of it, so the distance to cover equals the starting x.
    follow.MovingPath(&MakePath({{0, 0, 0}}));
    follow.Enable();
    follow.Update();
    EXPECT_NEAR(actor.direction.magnitude(), c.length, 1e-4f);
    EXPECT_EQ(follow.CanRun(), c.canRun);
    EXPECT_TRUE(follow.FoundPath()) << "no agent: the target is steered to directly";
    // A zero direction has no sign to check.
    if (c.length > 0.0f) {
        EXPECT_LT(actor.direction.x, 0.0f) << "towards the point";
    }
}

// The direction's length is the distance capped at 1: 3 units away gives 1, while 0.2 gives 0.2.
// Running is refused at 0.05 and allowed at 0.2, so the limit lies between them.
INSTANTIATE_TEST_SUITE_P(Steering, FollowPathMoves,
                         ::testing::Values(MoveCase{"Close", {0.05f, 0, 0}, 0.05f, false},
                                           MoveCase{"Far", {3, 0, 0}, 1.0f, true},
                                           MoveCase{"JustOverRunSpeed", {0.2f, 0, 0}, 0.2f, true},
                                           MoveCase{"OnThePoint", {0, 0, 0}, 0.0f, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FollowPath, DisableStopsTheActor) {
    engine::testing::World world;
    FollowPath follow;
    Actor actor;
    actor.position = {3, 0, 0};
    follow.Init(actor);
    follow.MovingPath(&MakePath({{0, 0, 0}}));
    follow.Enable();
    // Leaves the actor with a direction of length 1, so the zero checked below can come only from
    // Disable.
    follow.Update();
    follow.Disable();
    EXPECT_FALSE(follow.Enabled());
    EXPECT_EQ(actor.direction, Vector3::zero());
}

TEST(FollowPath, ProjectsPointsOntoTheGroundBelow) {
    engine::testing::World world;
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    world.Step();
    // The point (40, 5, 0) lies past the box's edge at x 10, and (0, -3, 0) is under its lower
    // face at y -1. A downward search finds nothing from either, and the point comes back
    // unchanged.
    const Vector3 high = FollowPath::ProjectPosition({1, 500, 2});
    EXPECT_NEAR(high.y, 0.0f, 1e-3f) << "no length limit";
    EXPECT_EQ(high.x, 1.0f);
    EXPECT_EQ(high.z, 2.0f);
    EXPECT_EQ(FollowPath::ProjectPosition({40, 5, 0}), (Vector3{40, 5, 0})) << "nothing below";
    EXPECT_EQ(FollowPath::ProjectPosition({0, -3, 0}), (Vector3{0, -3, 0})) << "below the ground";
}

TEST(FollowPath, RouteAboveTheGroundIsReachedOnTheGround) {
    engine::testing::World world;
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    world.Step();
    FollowPath follow;
    Actor actor;
    actor.position = {0, 0, 0.1f};
    follow.Init(actor);
    // Both points float 3 above the floor. The actor is about 3 away from the raw first point but
    // only 0.1 from its projection, which counts as reached and moves the target on to the second
    // point, projected as well.
    follow.MovingPath(&MakePath({{0, 3, 0}, {10, 3, 0}}));
    follow.Enable();
    EXPECT_EQ(follow.TargetPosition(), (Vector3{10, 0, 0}))
        << "the first point, projected, counts as reached";
}

// A floor with a wall across the middle: the way from one side to the other leads round its end.
TEST(FollowPath, OnTheMeshSteersToTheFirstCornerOfThePath) {
    engine::testing::World world;
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    // The wall spans x from -6 to 10 on a floor from -10 to 10, so the only gap is at negative x.
    // Start and target both have x 0, and a straight line would give a direction with x 0.
    Box("wall", {2, 1, 0}, {16, 2, 1});
    SceneObject::Create("surface").AddComponent<engine::NavMeshSurface>();
    world.Step();
    ASSERT_TRUE(engine::NavMesh::isBaked());

    SceneObject& body = SceneObject::Create("agent");
    body.transform().position({0, 0, -5});
    auto* agent = body.AddComponent<engine::NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());

    FollowPath follow;
    Actor actor;
    // Actor and agent body are separate objects, so the starting point is given to each.
    actor.position = {0, 0, -5};
    follow.Init(actor);
    follow.NavMeshAgent(agent);
    follow.MovingPath(&MakePath({{0, 0, 5}}));
    follow.Enable();
    follow.Update();
    EXPECT_LT(actor.direction.x, -0.1f) << "towards the wall's open end, not straight at the target";
    EXPECT_NEAR(actor.direction.magnitude(), 1.0f, 1e-4f);
}

TEST(FollowPath, OnTheMeshATargetOffTheMeshIsNotFound) {
    engine::testing::World world;
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject::Create("surface").AddComponent<engine::NavMeshSurface>();
    world.Step();
    SceneObject& body = SceneObject::Create("agent");
    body.transform().position({0, 0, 0});
    auto* agent = body.AddComponent<engine::NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());

    FollowPath follow;
    Actor actor;
    follow.Init(actor);
    follow.NavMeshAgent(agent);
    // The floor ends at x 10, which leaves the target 20 units beyond it. Without an agent the
    // follower reports a path as found, so the result below depends on the agent being set.
    follow.MovingPath(&MakePath({{30, 0, 0}}));
    follow.Enable();
    follow.Update();
    EXPECT_FALSE(follow.FoundPath()) << "the path ends at the floor's edge, short of the target";
}

} // namespace
