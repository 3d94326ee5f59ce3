/*
 * Drops loose tiles into a container and follows their flight: a tile gets its place in the stack
 * when it is added, flies there at a speed of 7 and has its collider switched on when it lands. A
 * second test links phases through nextRPGPhase and checks how a chain is counted and where it
 * ends, also when it loops.
 */
#include "levels/phases/RPGTileContainer.h"
#include "levels/LevelsTypes.h"
#include "levels/phases/RPGPhase.h"

#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;
using engine::Vector3;

// Landed positions may be off by up to a millimetre-sized 0.001 units in total distance.
bool Near(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude() < 1e-3f;
}

class RPGTileContainerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        SceneObject& stack = SceneObject::Create("TileStack");
        // Raised to y 1, so a target that ignored the container's own position would be noticed.
        stack.transform().position({0.0f, 1.0f, 0.0f});
        container = stack.AddComponent<RPGTileContainer>();
    }

    engine::Transform& Tile(const Vector3& at) {
        SceneObject& tile = SceneObject::Create("Tile");
        tile.transform().position(at);
        // Starts switched off, which makes the landing visible as the moment it comes on.
        tile.AddComponent<engine::BoxCollider>()->enabled(false);
        return tile.transform();
    }

    engine::testing::World world;
    RPGTileContainer* container = nullptr;
};

TEST_F(RPGTileContainerFixture, TilesAddedTogetherGetStackedTargetsAndLandWithTheirColliderOn) {
    engine::Transform& first = Tile({1.4f, 1.0f, 0.0f});
    engine::Transform& second = Tile({0.0f, 1.0f, 2.1f});
    container->AddTile(first);
    // Added while the first is still in the air, yet its target is already one place higher: the
    // place follows from the order of adding, not of landing.
    container->AddTile(second);
    ASSERT_EQ(container->tiles.size(), 2u) << "counted before they land";
    EXPECT_EQ(first.parent(), &container->transform());

    // The first flies 1.4 / 7 = 0.2 s (a little over 1.4: it also rises 0.0625).
    world.StepSeconds(0.1);
    EXPECT_GT(first.position().y, 1.0625f) << "a jump of half the distance";
    EXPECT_FALSE(first.GetComponent<engine::BoxCollider>()->enabled());
    // 0.25 s have passed by now: the first tile has landed after about 0.2 s, while the second
    // needs 2.1 / 7 = 0.3 s.
    world.StepSeconds(0.15);
    EXPECT_TRUE(Near(first.position(), {0.0f, 1.0625f, 0.0f}));
    EXPECT_TRUE(first.GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_NEAR(engine::Quaternion::Angle(first.rotation(), engine::Quaternion::Euler(180.0f, 0.0f, 0.0f)),
                0.0f, 0.1f)
        << "half a turn about x on the way";
    EXPECT_FALSE(second.GetComponent<engine::BoxCollider>()->enabled()) << "2.1 away: still flying";
    world.StepSeconds(0.1);
    // The second place is 1.5 * 0.125 = 0.1875 above the container, which gives y 1.1875.
    EXPECT_TRUE(Near(second.position(), {0.0f, 1.1875f, 0.0f})) << "one and a half half-heights up";
    EXPECT_TRUE(second.GetComponent<engine::BoxCollider>()->enabled());
}

TEST(RPGPhaseChain, SubWavesAreCountedToTheLastPhaseOfTheChain) {
    engine::testing::World world;
    RegisterLevelsTypes();
    auto* head = SceneObject::Create("Wave 0").AddComponent<RPGPhase>();
    auto* middle = SceneObject::Create("Wave 1").AddComponent<RPGPhase>();
    auto* last = SceneObject::Create("Wave 2").AddComponent<RPGPhase>();
    head->nextRPGPhase = engine::Ref<RPGPhase>(middle);
    middle->nextRPGPhase = engine::Ref<RPGPhase>(last);
    EXPECT_EQ(head->CountSubWave(), 3);
    // A phase counts itself and those after it, not those before it.
    EXPECT_EQ(middle->CountSubWave(), 2);
    EXPECT_EQ(last->CountSubWave(), 1);
    EXPECT_EQ(&head->FindLastRPGPhase(), last);
    EXPECT_EQ(&last->FindLastRPGPhase(), last);

    // A chain pointing back at itself stops at the phase before the loop closes.
    last->nextRPGPhase = engine::Ref<RPGPhase>(head);
    EXPECT_EQ(head->CountSubWave(), 3);
    EXPECT_EQ(&head->FindLastRPGPhase(), last);
}

} // namespace
