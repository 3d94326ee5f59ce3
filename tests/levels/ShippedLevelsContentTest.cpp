/*
 * Boots the game's real content and checks that the scenes come up with their managers, battle and
 * shop in place. Each test builds its own world; two go through the shared boot helper into a
 * named scene, while the last registers types, installs the assets and boots by hand before
 * loading scenes itself. Singletons are compared with searches over the scene objects, so a
 * duplicate shows up as well as an absence. Each test ends by requiring that neither an error nor
 * an exception was logged on the way.
 */
#include "core/persistence/SavedDataManager.h"
#include "game/GameTypes.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/ZRAnalyticsService.h"
#include "levels/battle/SimpleTurnBasedController.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/perks/PerkSystem.h"
#include "levels/perks/PerkUI.h"
#include "rpg/effects/ScalableStatModifierEffect.h"
#include "services/gamemanagement/ManagerContainer.h"
#include "services/popups/GlobalPopupConfigSO.h"
#include "services/popups/PopupManager.h"
#include "tests/support/ShippedGameTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/object/FindObjects.h"
#include "engine/object/Layers.h"
#include "engine/object/Tags.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Climbs two directories from the test data and then enters assets: /p/tests/data leads to
// /p/assets. The macro must not end in a slash, since parent_path would then use up one of the two
// steps on removing it.
const std::filesystem::path k_GameAssets =
    std::filesystem::path(ZR_TEST_DATA_DIR).parent_path().parent_path() / "assets";

// The shipped game, booted as the game boots, past the loading scene and through one more scene load.
TEST(ShippedLevelsContent, TheBootHasOneAnalyticsManagerWithTheGamesServiceAndTheChapterStorage) {
    engine::testing::World world;
    shipped_game::BootInto(world, "MainScene");

    EXPECT_EQ(engine::FindObjectsOfType<Corvane::Analytics::AnalyticsManager>(true).size(), 1u);
    const auto* manager = Corvane::Analytics::AnalyticsManager::Instance();
    ASSERT_NE(manager, nullptr);
    // An ASSERT, because services()[0] is read next and a second service would mean events go to a
    // receiver this test does not know.
    ASSERT_EQ(manager->services().size(), 1u);
    EXPECT_NE(dynamic_cast<ZRAnalyticsService*>(manager->services()[0].get()), nullptr);
    EXPECT_TRUE(engine::RecordingGameAnalyticsSdk::Installed()->isInitialized());

    const auto* storage = engine::AssetDatabase::Load<ZR_ChapterStorage>("levels/ChapterStorage");
    ASSERT_NE(storage, nullptr);
    // Progress is stored under these four names, so after a rename the values saved under the old
    // key would no longer be found.
    EXPECT_EQ(storage->currentChapterIndex->key(), "CurrentChapterIndex");
    EXPECT_EQ(storage->currentLevelIndex->key(), "CurrentLevelIndex");
    EXPECT_EQ(storage->selectedChapterIndex->key(), "SelectedChapterIndex");
    EXPECT_EQ(storage->selectedLevelIndex->key(), "SelectedLevelIndex");
    EXPECT_EQ(storage->GetSelectedChapterUncapped(), 0);
    // Writes the stored value directly, without going through the storage asset. Index 3 must give
    // a factor of 4, although only two chapters ship, so the factor follows the raw number and is
    // not held to the chapter count.
    engine::Prefs::SetInt("SelectedChapterIndex", 3);
    EXPECT_FLOAT_EQ(Corvane::RPG::ScalableStatModifierEffect::Data::GetCurrentScaleFactor(), 4.0f);

    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
        << world.log().Texts(engine::LogLevel::Error)[0];
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
}

// The level scene holds the battle controller, the perk shop and its screen: three cards with both
// buttons and their stars, the three card backgrounds and a reroll for 5 tiles.
TEST(ShippedLevelsContent, TheLevelSceneHoldsTheBattleAndThePerkShop) {
    engine::testing::World world;
    shipped_game::BootInto(world, "Gameplay");

    const auto* battle = SimpleTurnBasedController::Instance();
    ASSERT_NE(battle, nullptr);
    EXPECT_FLOAT_EQ(battle->timeScale, 1.5f);
    ASSERT_NE(PerkSystem::Instance(), nullptr);
    const auto screens = engine::FindObjectsOfType<PerkUI>(true);
    // Guards screens[0] below and also rules out a second shop screen in the scene.
    ASSERT_EQ(screens.size(), 1u);
    const PerkUI& shop = *screens[0];
    EXPECT_FLOAT_EQ(shop.refreshCost, 5.0f);
    ASSERT_TRUE(shop.refreshBtn);
    ASSERT_TRUE(shop.refreshCostText);
    // The label has to read "5" without decimals, and it must agree with the float cost checked
    // above.
    EXPECT_EQ(shop.refreshCostText->text(), "5");
    ASSERT_TRUE(shop.visibility);
    for (const CardType type : {CardType::Grey, CardType::Blue, CardType::Gold})
        EXPECT_TRUE(shop.BackgroundFor(type)) << static_cast<int>(type);
    ASSERT_EQ(shop.perkCards.size(), 3u);
    for (const auto& card : shop.perkCards) {
        ASSERT_TRUE(card);
        // Compared by address: a card must point back to this very screen.
        EXPECT_EQ(card->perkUI.get(), &shop);
        EXPECT_TRUE(card->buyButton && card->cardButton && card->canvasGroup && card->price &&
                    card->description);
        EXPECT_TRUE(card->background && card->icon);
        ASSERT_EQ(card->stars.size(), 3u);
        for (const auto& star : card->stars)
            EXPECT_TRUE(star && star->tickImg);
    }

    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
        << world.log().Texts(engine::LogLevel::Error)[0];
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
}

// The layers and tags come from the build settings, and the kept manager container carries the one
// saved-data manager and the popup manager through both scenes.
TEST(ShippedLevelsContent, BuildSettingsNameTheLayersAndTagsAndTheContainerCarriesTheManagers) {
    engine::testing::World world;
    RegisterGameTypes();
    // Assets name their types by string, so the types are registered before the content is
    // installed, and both are in place before the boot.
    engine::InstallContent(k_GameAssets);
    world.Boot();
    // Lets the boot run its course before the test starts loading scenes itself.
    world.StepSeconds(6.0);

    struct Layer {
        const char* name;
        int index;
    };
    // The numbers are checked along with the names, so inserting or reordering layers in the build
    // settings fails here even if the names stay.
    for (const Layer layer :
         {Layer{"Enemy", 8}, Layer{"Ground", 9}, Layer{"Hurdle", 10}, Layer{"BlockHorizontalMove", 11},
          Layer{"Hero", 31}, Layer{"Ignore Raycast", 2}})
        EXPECT_EQ(engine::Layers::NameToLayer(layer.name), layer.index) << layer.name;
    for (const char* tag : {"Cube", "Hurdle", "Pool", "RunnerTrigger", "Untagged"})
        EXPECT_TRUE(engine::Tags::IsDefined(tag)) << tag;

    // Loading MainScene replaces Gameplay, so the second pass looks at a container that has lived
    // through both changes.
    for (const char* scene : {"Gameplay", "MainScene"}) {
        engine::SceneManager::LoadScene(scene);
        world.Step(2);
        const auto* container = ManagerContainer::Instance();
        ASSERT_NE(container, nullptr) << scene;
        // Read together with the next check: one manager exists in the whole world and the
        // container holds one, so it is the container's, and no scene has brought a second.
        EXPECT_EQ(engine::FindObjectsOfType<SavedDataManager>(true).size(), 1u) << scene;
        EXPECT_NE(container->GetComponentInChildren<SavedDataManager>(true), nullptr) << scene;
        EXPECT_NE(container->GetComponentInChildren<Corvane::PopupManagement::PopupManager>(true), nullptr)
            << scene;
        // The search was shown to be non-null just above, so this equality cannot pass with two
        // null pointers.
        EXPECT_EQ(Corvane::PopupManagement::PopupManager::Instance(),
                  container->GetComponentInChildren<Corvane::PopupManagement::PopupManager>(true));
    }
    const auto* popups = Corvane::PopupManagement::GlobalPopupConfigSO::Instance();
    ASSERT_NE(popups, nullptr);
    EXPECT_EQ(popups->mainMenuSceneName(), "MainScene");

    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
        << world.log().Texts(engine::LogLevel::Error)[0];
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
}

} // namespace
