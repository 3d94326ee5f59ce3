/*
 * Boots the game on its own assets, once inside the test process with a simulated world and once
 * as a separate headless process. The first test steps the world through the loading scene and
 * then inspects scene, managers and log. The second runs the executable twice with equal arguments
 * and compares everything it printed.
 */
#include "game/GameTypes.h"
#include "services/gamemanagement/GameManager.h"
#include "services/gamemanagement/ManagerContainer.h"
#include "services/loading/LoadingCanvas.h"
#include "services/pools/PoolManager.h"

#include "tests/support/GameProcessTestSupport.h"

#include "engine/object/FindObjects.h"
#include "engine/player/Application.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

namespace {

// Goes two folders up from the test data and then into assets, for example from /x/tests/data to
// /x/assets.
const std::filesystem::path k_GameAssets =
    std::filesystem::path(ZR_TEST_DATA_DIR).parent_path().parent_path() / "assets";

// The argument true includes inactive objects. The loading screen is hidden at the end of the boot
// and would otherwise count as 0.
template <class T> std::size_t Alive() {
    return engine::FindObjectsOfType<T>(true).size();
}

} // namespace

// The game's own content, booted as the game boots it: the managers are spawned once, the loading screen
// takes the player to the first real scene and goes away.
TEST(GameBoot, TheShippedContentBootsThroughTheLoadingSceneIntoTheFirstScene) {
    const struct {
        std::optional<int> firstTimeFlag;
        const char* scene;
    } cases[] = {{1, "MainScene"}, {std::nullopt, "Gameplay"}};
    for (const auto& c : cases) {
        // A new world for each case, so that nothing spawned in the first can be counted in the
        // second.
        engine::testing::World world;
        RegisterGameTypes();
        // The empty case leaves the preference unset, which is not the same as storing 0. It is
        // set before Boot, so the choice of the first scene can depend on it.
        if (c.firstTimeFlag) {
            engine::Prefs::SetInt("ForcePlayChapter_1", *c.firstTimeFlag);
        }
        engine::InstallContent(k_GameAssets);
        world.Boot();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LoadingScene");
        // Simulated time, long enough for the load to finish and the loading screen to hide.
        world.StepSeconds(6.0);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.scene);
        // Exactly one: 0 would mean that the manager was lost in the scene change, 2 that it was
        // spawned again.
        EXPECT_EQ(Alive<Corvane::GameManagement::GameManager>(), 1u);
        EXPECT_EQ(Alive<ManagerContainer>(), 1u);
        EXPECT_EQ(Alive<Corvane::PoolManagement::PoolManager>(), 1u);
        // Stops the test on failure, because the next lines use the instance.
        ASSERT_EQ(Alive<LoadingCanvas>(), 1u);
        EXPECT_FALSE(LoadingCanvas::Instance()->sceneObject().activeSelf()) << "the loading screen is hidden";
        EXPECT_FALSE(LoadingCanvas::Instance()->isLoading);
        EXPECT_EQ(engine::Application::targetFrameRate(), 60);
        // GoogleTest evaluates the message only when the check fails, so element 0 exists whenever
        // it is read.
        EXPECT_TRUE(world.log().Texts(engine::LogLevel::Warning).empty())
            << world.log().Texts(engine::LogLevel::Warning)[0];
        EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
            << world.log().Texts(engine::LogLevel::Error)[0];
        EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
    }
}

// The real game process: the same simulation twice prints the same lines.
TEST(GameBoot, AHeadlessSimulationOfTheGameIsDeterministic) {
    // Process id and random number keep test runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("zr-boot-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder / "data");
    std::string outputs[2];
    // Both runs use the same data folder, so the second must print the same even with anything the
    // first has stored there.
    for (std::string& output : outputs) {
        engine::test::GameProcess game(
            {"--headless", "--frames", "400", "--seed", "7", "--data-dir", (folder / "data").string()},
            folder);
        ASSERT_EQ(game.Wait(), 0) << game.output();
        output = game.output();
    }
    // With an error code remove_all does not throw, so a failed clean-up does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    EXPECT_EQ(outputs[0], outputs[1]);
    // The line ends are part of the search text: without them "Loading Gameplay" would also match
    // the progress line with 100%.
    for (const char* line :
         {"[Info] First scene: LoadingScene\n", "[Info] Loading Gameplay\n",
          "[Info] Loading Gameplay: 100%\n", "[Info] Gameplay is ready\n", "[Info] Loading screen hidden\n",
          // The first level plays: its first fight runs at 1.5 times the game's speed.
          "[Info] Ran 400 frames, 7.86 s of game time\n"}) {
        EXPECT_NE(outputs[0].find(line), std::string::npos) << line << "\n" << outputs[0];
    }
    EXPECT_EQ(outputs[0].find("[Error]"), std::string::npos) << outputs[0];
    EXPECT_EQ(outputs[0].find("[Warning]"), std::string::npos) << outputs[0];
}
