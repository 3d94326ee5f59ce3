/*
 * Checks how a SkinnedMeshRenderer is found through the object tree, how its visibility follows
 * the enabled flag, and where its bounds lie.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

TEST(SkinnedMeshRenderer, IsFoundUnderTheModelAndShowsAndHides) {
    testing::World world;
    SceneObject& pack = SceneObject::Create("Pack");
    SceneObject& body = SceneObject::Create("Body", &pack.transform());
    auto* skin = body.AddComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(pack.GetComponentInChildren<SkinnedMeshRenderer>(), skin);
    // A search by the base type Renderer reaches the same component on the child.
    EXPECT_EQ(pack.GetComponentInChildren<Renderer>(), skin);
    skin->enabled(false);
    EXPECT_FALSE(skin->isVisible());
    skin->enabled(true);
    EXPECT_TRUE(skin->isVisible());
}

TEST(SkinnedMeshRenderer, BoundsFollowTheRootBone) {
    testing::World world;
    SceneObject& model = SceneObject::Create("Model");
    SceneObject& root = SceneObject::Create("Hips", &model.transform());
    root.transform().position({0, 1, 0});
    auto* skin = model.AddComponent<SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    // Two opposite corners are enough for a box of size 2 around the origin. RecalculateBounds has
    // to come after the vertices it measures.
    mesh->vertices({{-1, -1, -1}, {1, 1, 1}});
    mesh->RecalculateBounds();
    skin->sharedMesh = mesh;
    EXPECT_EQ(skin->bounds().center(), (Vector3{0, 0, 0}));
    // Until here the box sat at the model's own origin. With the root bone at y = 1 its centre
    // moves to y = 1, while its size stays 2.
    skin->rootBone = &root.transform();
    EXPECT_EQ(skin->bounds().center(), (Vector3{0, 1, 0}));
    EXPECT_EQ(skin->bounds().size(), (Vector3{2, 2, 2}));
}

} // namespace
} // namespace engine
