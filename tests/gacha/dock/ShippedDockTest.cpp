// The shipped dock, booted as the game boots and reached in the main scene.
#include "gacha/dock/GachaPackDockData.h"
#include "gacha/dock/PackDockManager.h"
#include "game/GameTypes.h"
#include "tests/support/ShippedGameTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Boots the shipped game into MainScene and checks that the pack dock is running: the manager
// instance exists, uses the very asset the database loads by path, and holds four slots, all
// empty. It then checks that the asset lists at least one pack and that startup logged no errors
// or exceptions.
TEST(ShippedDock, TheMainSceneRunsAFourSlotDock) {
    engine::testing::World world;
    shipped_game::BootInto(world, "MainScene");

    PackDockManager* manager = PackDockManager::Instance();
    ASSERT_NE(manager, nullptr);
    const auto* dock = engine::AssetDatabase::Load<GachaPackDockSO>("gacha/dock/GachaPackDock");
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(manager->GachaPackDockSO(), dock);
    EXPECT_EQ(dock->saveFileName(), "GachaPackDock");
    const auto& slots = manager->gachaPackDockData().gachaPackDockSlots;
    ASSERT_EQ(slots.size(), 4u);
    for (const auto& slot : slots)
        EXPECT_EQ(slot->State(), GachaPackDockSlotState::Empty);
    ASSERT_NE(dock->gachaPacksList(), nullptr);
    EXPECT_FALSE(dock->gachaPacksList()->Packs().empty());
    // The streamed message is evaluated only when the check fails, so index 0 is read only from a
    // non-empty list.
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
        << world.log().Texts(engine::LogLevel::Error)[0];
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
}

} // namespace
