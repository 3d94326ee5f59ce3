#include "engine/object/SceneObject.h"
#include "engine/player/SceneManager.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;

// A child asking to be kept alive keeps its whole root; the warning says so only while the root was
// not kept already, so a manager under a kept container is quiet.
TEST(KeepAliveChild, AChildKeepsItsRootAndWarnsOnlyWhenTheRootWasNotKept) {
    const struct {
        bool rootKeptFirst;
        std::size_t warnings;
    } cases[] = {{false, 1}, {true, 0}};
    for (const auto& c : cases) {
        engine::testing::World world;
        SceneManager::RegisterScene("Next", 0, [](Scene) {});
        SceneObject& root = SceneObject::Create("Container");
        SceneObject& child = SceneObject::Create("Manager", &root.transform());
        if (c.rootKeptFirst) {
            MarkKeepAlive(root);
        }
        MarkKeepAlive(child);
        EXPECT_TRUE(root.scene().isKeepAlive()) << c.rootKeptFirst;
        EXPECT_EQ(child.transform().parent(), &root.transform());
        EXPECT_EQ(world.log().Texts(LogLevel::Warning).size(), c.warnings) << c.rootKeptFirst;
        SceneManager::LoadScene("Next");
        world.Step();
        EXPECT_TRUE(root.IsAlive() && child.IsAlive()) << c.rootKeptFirst;
    }
}
