/*
 * Bakes a navigation mesh from box colliders and checks path finding and agent movement on it. The
 * fixture places the colliders and a surface, and one world step then bakes the mesh that the
 * static NavMesh calls and the agents work with. One test measures a path by its corners and
 * another lets an agent walk in simulated time. The last test does without the fixture, so it has
 * no collider to bake from.
 */
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The position is the box's centre: a floor of height 1 at y = -0.5 has its top at y = 0, the
// height the walking tests count from.
void Box(const char* name, const Vector3& position, const Vector3& size) {
    SceneObject& object = SceneObject::Create(name);
    object.transform().position(position);
    object.AddComponent<BoxCollider>()->size(size);
}

// A 20 x 20 floor with a wall across the middle (x from -6 to 10, z = 0): from (0, 0, -5) to
// (0, 0, 5) the way leads round the wall's open end at x < -6.
class NavScene : public ::testing::Test {
protected:
    void SetUp() override {
        Box("floor", {0, -0.5f, 0}, {20, 1, 20});
        Box("wall", {2, 1, 0}, {16, 2, 1});
        SceneObject::Create("surface").AddComponent<NavMeshSurface>();
        world.Step(); // the surface bakes at its Start
    }
    engine::testing::World world;
};

// Adds up the distances between neighbouring corners. With no corner or just one the loop body
// doesn't run and the length is 0.
float Length(const std::vector<Vector3>& corners) {
    float total = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

TEST_F(NavScene, PathGoesAroundTheObstacle) {
    ASSERT_TRUE(NavMesh::isBaked());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.corners();
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().x, 0.0f, 0.2f);
    EXPECT_NEAR(corners.back().z, 5.0f, 0.2f);
    // Even straight lines to the wall's end and back are longer than 14: from (0, -5) to (-6, 0)
    // is the root of 36 + 25, about 7.8, and twice that is 15.6.
    EXPECT_GT(Length(corners), 10.0f + 4.0f) << "a detour, not the straight 10 m";
    bool passedTheEnd = false;
    for (const Vector3& c : corners)
        passedTheEnd |= c.x < -6.0f;
    EXPECT_TRUE(passedTheEnd) << "round the wall's open end";
}

TEST_F(NavScene, AgentWarpsWalksAndArrives) {
    SceneObject& object = SceneObject::Create("agent");
    object.transform().position({0, 5, -5});
    auto* agent = object.AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->isOnNavMesh()) << "five metres up";
    EXPECT_FALSE(agent->Warp({0, 5, -5})) << "no mesh within its height";
    EXPECT_FALSE(agent->Warp({40, 0, 0})) << "off the floor";
    ASSERT_TRUE(agent->Warp({0, 0.5f, -5}));
    EXPECT_TRUE(agent->isOnNavMesh());
    // The warp sets the agent down on the mesh instead of leaving it at the height asked for:
    // given y = 0.5, it ends near 0.
    EXPECT_NEAR(object.transform().position().y, 0.0f, 0.3f);
    agent->speed(5.0f);
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    const float distance = agent->remainingDistance();
    // Distance over speed is the walking time, so 16 m at speed 5 would take 3.2 s. The extra half
    // second leaves room for arriving, after which the path is dropped.
    world.StepSeconds(distance / 5.0f + 0.5f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(object.transform().position().z, 5.0f, 0.2f);
    EXPECT_NEAR(object.transform().position().x, 0.0f, 0.2f);
}

TEST(NavMesh, NothingToWalkOnGivesNoMesh) {
    engine::testing::World world;
    EXPECT_FALSE(NavMesh::Bake());
    EXPECT_FALSE(NavMesh::isBaked());
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    SceneObject& object = SceneObject::Create("agent");
    EXPECT_FALSE(object.AddComponent<NavMeshAgent>()->isOnNavMesh());
}

} // namespace
