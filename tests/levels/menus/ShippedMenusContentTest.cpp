/*
 * Boots the game from its own assets in a test world and checks the menus that two scenes end up
 * with: the main scene after a first win, and Gameplay on a fresh install. Both tests set up the
 * world and its content first and then look components up by type. The expected counts are those
 * of the shipped scenes, so a change to that content has to be matched here. Each test ends by
 * requiring an empty error log, which also catches faults raised while the menus were being built.
 */
#include "game/GameTypes.h"
#include "levels/FTUEHelper.h"
#include "levels/chapters/ChapterSelection.h"
#include "levels/menus/MainUI.h"
#include "levels/menus/PauseScreen.h"
#include "levels/menus/SettingScreen.h"
#include "levels/skilltree/SkillTreeUI.h"
#include "levels/skilltree/SkillTreeWidgets.h"
#include "tests/support/ShippedGameTestSupport.h"

#include "engine/object/FindObjects.h"
#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Climbs two levels from the test data directory: /repo/tests/data gives /repo, then /repo/assets.
// A trailing slash would use up one of the two steps.
const std::filesystem::path k_GameAssets =
    std::filesystem::path(ZR_TEST_DATA_DIR).parent_path().parent_path() / "assets";

// A count other than one is a non-fatal failure, since a function that returns a value cannot use
// ASSERT. None gives null, so callers that go on to use the result assert it first.
template <class T> T* Only() {
    const auto found = engine::FindObjectsOfType<T>(true);
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? nullptr : found.front();
}

// The shipped main scene after the first won level: the menus build without a fault, the skill tree
// holds the shipped tree's rows, the chapter list its cards, and the skill-tree tab is still locked.
TEST(ShippedMenusContent, TheMainSceneBuildsItsMenusAfterTheFirstWin) {
    engine::testing::World world;
    RegisterGameTypes();
    engine::InstallContent(k_GameAssets);
    // Set before Boot, so that start-up already finds this step completed.
    FTUEHelper::SetCompleted(FTUESaveKey::ForcePlayChapter_1);
    world.Boot();
    world.StepSeconds(6.0);
    engine::SceneManager::LoadScene("MainScene");
    world.StepSeconds(1.0);

    const SkillTreeUI* skillTree = Only<SkillTreeUI>();
    ASSERT_NE(skillTree, nullptr);
    EXPECT_TRUE(skillTree->initCompleted());
    EXPECT_EQ(skillTree->sectionUIs().size(), 3u);
    EXPECT_NE(skillTree->comingSoonSectionUI(), nullptr);
    EXPECT_NE(skillTree->sectionUIs().front()->GetComponent<FTUESkillTreeFirstSection>(), nullptr);

    const ChapterSelection* chapters = Only<ChapterSelection>();
    ASSERT_NE(chapters, nullptr);
    EXPECT_TRUE(chapters->InitCompleted());
    EXPECT_EQ(chapters->options().size(), 10u) << "chapter 0 reached and ten more";

    const UpgradeSkillTreeTab* tab = Only<UpgradeSkillTreeTab>();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->tabBtn->interactable()) << "locked until the second level is finished";
    EXPECT_EQ(tab->tabIconBtnImg->sprite(), tab->lockSprite);
    EXPECT_NE(Only<MainUI>(), nullptr);
    EXPECT_NE(Only<SettingScreen>(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<ToggleButton>(true).size(), 3u);

    // The streamed text is evaluated only on failure, so front() is not reached with an empty
    // list.
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
        << world.log().Texts(engine::LogLevel::Error).front();
}

// The shipped Gameplay scene on a fresh install: the pause menu with its displays and settings, the first
// level not to be left.
TEST(ShippedMenusContent, GameplayHasThePauseMenuWithoutALeaveButtonAtFirst) {
    engine::testing::World world;
    shipped_game::BootInto(world, "Gameplay");

    PauseScreen* pause = Only<PauseScreen>();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->leaveBtn->sceneObject().activeSelf());
    ASSERT_TRUE(pause->_statsDisplay);
    ASSERT_TRUE(pause->_skillsDisplay);
    // Close has to bring back this reading, not a fixed 1.
    const float running = engine::Time::timeScale(); // 1.5 when the level opens with a fight
    pause->Open();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    pause->Close();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), running);
    EXPECT_EQ(engine::FindObjectsOfType<SettingScreen>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<ToggleButton>(true).size(), 3u);

    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
        << world.log().Texts(engine::LogLevel::Error).front();
}

} // namespace
