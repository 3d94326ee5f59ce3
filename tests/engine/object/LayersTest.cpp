/*
 * Checks the lookup between layer names and numbers, for built-in layers and one named by the
 * test.
 */
#include "engine/object/Layers.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Layers, BuiltInNamesAndContentNamedLayers) {
    engine::testing::World world;
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(Layers::NameToLayer("Enemy"), -1);
    Layers::SetLayerName(8, "Enemy");
    EXPECT_EQ(Layers::NameToLayer("Enemy"), 8);
    // "Nope" names no layer and adds no bit, so the mask is 1 + 256 = 257.
    EXPECT_EQ(Layers::GetMask({"Default", "Enemy", "Nope"}), (1 << 0) | (1 << 8));
    EXPECT_EQ(Layers::LayerToName(40), "");
    Layers::SetLayerName(40, "Bad");
    // Only the write to index 40 logs an error; the failed lookups above stay silent.
    EXPECT_EQ(world.log().Texts(LogLevel::Error).size(), 1u);
}
