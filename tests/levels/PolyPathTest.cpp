/*
 * Checks that a path turns its local points into world positions through its own transform and its
 * parent's, keeps their order and leaves the stored points alone.
 */
#include "levels/PolyPath.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <vector>

using Corvane::PolyPath;
using engine::Vector3;

TEST(PolyPath, GivesItsPointsInWorldSpaceInOrder) {
    engine::testing::World world;
    engine::SceneObject& parent = engine::SceneObject::Create("Parent");
    parent.transform().localScale({2, 2, 2});
    engine::SceneObject& route = engine::SceneObject::Create("Route", &parent.transform());
    route.transform().localPosition({1, 0, 0});
    route.transform().localRotation(engine::Quaternion::Euler(0, 90, 0));
    auto* path = route.AddComponent<PolyPath>();
    const std::vector<Vector3> fresh = path->GetWorldPosition();
    ASSERT_EQ(fresh.size(), 2u) << "a new path has two points";
    EXPECT_LT(Vector3::Distance(fresh[0], {2, 0, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(fresh[1], {4, 0, 0}), 1e-5f) << "(0, 0, 1) turned to +x and scaled";

    // Each point is turned, moved by 1 along x, then doubled by the parent. (0, 0, 2) turns to (2,
    // 0, 0), moves to (3, 0, 0) and ends at (6, 0, 0); (1, 0, 0) turns to (0, 0, -1) and ends at
    // (2, 0, -2).
    path->points({{Vector3{0, 1, 0}}, {Vector3{0, 0, 2}}, {Vector3{1, 0, 0}}});
    const std::vector<Vector3> world3 = path->GetWorldPosition();
    ASSERT_EQ(world3.size(), 3u);
    EXPECT_LT(Vector3::Distance(world3[0], {2, 2, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(world3[1], {6, 0, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(world3[2], {2, 0, -2}), 1e-5f);
    EXPECT_EQ(path->points().size(), 3u) << "the local points stay as they were";
}
