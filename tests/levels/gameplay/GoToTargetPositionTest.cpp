/*
 * Checks a behaviour that steers an actor towards a target transform. A test places the target and
 * a Walker, calls Update, then reads the direction sent to the Walker and the behaviour's answers
 * on path, reach and running. The base fixture works without a nav mesh; the derived one adds a
 * floor, a wall and an agent, so the way follows a path. The Walker does not move on its own, so a
 * check looks at a single decision.
 */
#include "levels/gameplay/GoToTargetPosition.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using engine::SceneObject;
using engine::Vector3;

namespace {

class Walker : public GoToTargetPosition::IMoveActor {
public:
    void SetMoveDirection(const Vector3& direction) override { last = direction; }
    Vector3 GetPosition() const override { return position; }

    Vector3 position;
    // No direction in these tests has this value, so finding it unchanged proves that
    // SetMoveDirection was not called.
    Vector3 last{99, 99, 99};
};

void Box(const char* name, const Vector3& position, const Vector3& size) {
    SceneObject& object = SceneObject::Create(name);
    object.transform().position(position);
    object.AddComponent<engine::BoxCollider>()->size(size);
}

class GoToTarget : public ::testing::Test {
protected:
    GoToTarget() {
        target = &SceneObject::Create("Target").transform();
        behaviour.targetPosition(target);
        behaviour.Init(walker);
        behaviour.Enable();
    }

    // Declared first, so the world exists when the constructor creates the target and is destroyed
    // last. The walker likewise outlives the behaviour that was given it.
    engine::testing::World world;
    engine::Transform* target = nullptr;
    Walker walker;
    GoToTargetPosition behaviour;
};

struct StraightCase {
    const char* name;
    Vector3 actor;
    Vector3 direction;
    bool reach;
    bool canRun;
};

void PrintTo(const StraightCase& c, std::ostream* os) {
    *os << c.name;
}

class GoStraight : public GoToTarget, public ::testing::WithParamInterface<StraightCase> {};

// No mesh and nothing below: straight at the target, the length min(distance, 1).
TEST_P(GoStraight, HeadsForTheTargetWithoutAMesh) {
    const StraightCase& c = GetParam();
    target->position({5, 0, 0});
    walker.position = c.actor;
    behaviour.Update();
    EXPECT_LT(Vector3::Distance(walker.last, c.direction), 1e-5f);
    EXPECT_TRUE(behaviour.PathFound());
    EXPECT_EQ(behaviour.ReachTargetPosition(), c.reach);
    EXPECT_EQ(behaviour.CanRun(), c.canRun);
}

// The offset to the target is cut to length 1 but not stretched: "Behind" is 3 away and gives (0,
// 0, -1), while "Close" keeps its 0.3. Both short rows count as reached, but at 0.05 the actor may
// no longer run.
INSTANTIATE_TEST_SUITE_P(Table, GoStraight,
                         ::testing::Values(StraightCase{"Far", {0, 0, 0}, {1, 0, 0}, false, true},
                                           StraightCase{"Behind", {5, 0, 3}, {0, 0, -1}, false, true},
                                           StraightCase{"Close", {4.7f, 0, 0}, {0.3f, 0, 0}, true, true},
                                           StraightCase{
                                               "AlmostThere", {4.95f, 0, 0}, {0.05f, 0, 0}, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GoToTarget, ReachingIsJudgedOnTheGroundBelowBoth) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // No world step runs in this test, so the floor is handed to physics here, before TargetPoint
    // looks for ground.
    engine::Physics::SyncTransforms();
    target->position({5, 3, 0});
    EXPECT_LT(Vector3::Distance(behaviour.TargetPoint(), {5, 0, 0}), 1e-4f) << "the ground under it";
    walker.position = {4.8f, 0.5f, 0};
    behaviour.Update();
    EXPECT_TRUE(behaviour.ReachTargetPosition()) << "0.2 apart on the ground, though 2.5 in the air";
    // From (4.8, 0.5, 0) to the ground point (5, 0, 0) the offset is about 0.54 long, under the
    // limit of 1, so it is passed on unscaled, height included.
    EXPECT_LT(Vector3::Distance(walker.last, {0.2f, -0.5f, 0}), 1e-5f)
        << "for the point on the ground, slowed";

    behaviour.Disable();
    EXPECT_EQ(walker.last, Vector3::zero()) << "stops when the state ends";
}

class GoOverTheMesh : public GoToTarget {
protected:
    GoOverTheMesh() {
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        // Sixteen wide around x = 2, the wall spans x from -6 to 10. The floor also ends at 10, so
        // the only gap lies between -10 and -6.
        Box("Wall", {2, 1, 0}, {16, 2, 1});
        SceneObject::Create("Surface").AddComponent<engine::NavMeshSurface>();
        // Comes after the boxes and the surface but before the agent, so that the agent has a mesh
        // to stand on.
        world.Step();
        SceneObject& body = SceneObject::Create("Agent");
        body.transform().position({0, 0, -5});
        agent = body.AddComponent<engine::NavMeshAgent>();
        behaviour.navMeshAgent(agent);
        walker.position = {0, 0, -5};
    }

    engine::NavMeshAgent* agent = nullptr;
};

TEST_F(GoOverTheMesh, WalksRoundTheWallAlongThePath) {
    target->position({0, 1, 5});
    ASSERT_TRUE(agent->isOnNavMesh());
    behaviour.Update();
    EXPECT_TRUE(behaviour.PathFound()) << "the path ends on the target point";
    // Start and target both have x = 0, so a straight heading would have no x part.
    EXPECT_LT(walker.last.x, -0.1f) << "towards the wall's open end";
    EXPECT_NEAR(walker.last.magnitude(), 1.0f, 1e-4f);
    EXPECT_TRUE(behaviour.CanRun());
    EXPECT_FALSE(behaviour.ReachTargetPosition());
    EXPECT_TRUE(behaviour.IsClearPathFound());
    EXPECT_LT(Vector3::Distance(behaviour.GetNavMeshEndPoint(), {0, 0, 5}), 0.3f);
}

TEST_F(GoOverTheMesh, ATargetOffTheMeshHasNoClearPath) {
    target->position({0, 0.5f, 14}); // four metres off the floor's edge, nothing below
    behaviour.Update();
    EXPECT_FALSE(behaviour.PathFound());
    EXPECT_FALSE(behaviour.IsClearPathFound());
    EXPECT_EQ(behaviour.GetNavMeshEndPoint(), walker.position) << "no path: where the actor is";
    EXPECT_LT(Vector3::Distance(walker.last, (Vector3{0, 0.5f, 14} - walker.position).normalized()), 1e-4f)
        << "without a path it heads straight for it";

    agent->enabled(false);
    EXPECT_FALSE(behaviour.IsClearPathFound()) << "a disabled agent finds nothing";
}

// Goes in stages: nothing set, then an actor without an agent, then an Update without a target.
// With no agent the end point is zero even though the actor stands at (1, 2, 3), unlike the case
// of an agent that finds no path.
TEST(GoToTargetPosition, WithoutAnAgentOrActorTheEndPointIsZero) {
    engine::testing::World world;
    GoToTargetPosition behaviour;
    EXPECT_EQ(behaviour.GetNavMeshEndPoint(), Vector3::zero());
    Walker walker;
    walker.position = {1, 2, 3};
    behaviour.Init(walker);
    EXPECT_EQ(behaviour.GetNavMeshEndPoint(), Vector3::zero()) << "no agent";
    behaviour.Update();
    EXPECT_EQ(walker.last, (Vector3{99, 99, 99})) << "no target: nothing moves";
}

} // namespace
