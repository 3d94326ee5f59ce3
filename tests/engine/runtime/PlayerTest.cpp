/*
 * Checks the way from command line to finished run: arguments become PlayerOptions, a Player built
 * from options runs frames until a limit or a quit, and Application reports and signals the state
 * around it. The option tests only turn text into a value or a message. The Player and Application
 * tests start with a World, whose data folder receives the saved files. Frame count, active
 * options and application state are read through static calls, so they can be checked after the
 * run without asking the player.
 */
#include "engine/runtime/Application.h"
#include "engine/runtime/Player.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

TEST(PlayerOptions, ParsesTheCommandLine) {
    std::string error;
    const auto options = ParsePlayerOptions({"--headless", "--frames", "10", "--seconds", "2.5", "--frame-delta",
                                             "0.02", "--seed", "42", "--data-dir", "/tmp/zr", "--log-level", "error",
                                             "--input", "script.txt"},
                                            error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 10);
    // The limit is optional and is dereferenced here, so the ASSERT_TRUE above has to end the test
    // first if parsing failed.
    EXPECT_DOUBLE_EQ(*options->seconds, 2.5);
    EXPECT_DOUBLE_EQ(options->frameDelta, 0.02);
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->dataDir, "/tmp/zr");
    EXPECT_EQ(options->logLevel, LogLevel::Error);
    EXPECT_EQ(options->inputFile, "script.txt");
}

TEST(PlayerOptions, RefusesBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Messages are compared in full, so a change of wording has to be made here too. Numbers out
    // of range are refused and not adjusted: a seed of -1 does not wrap to a large unsigned value.
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not \"ten\""},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, not \"-3\""},
        {{"--seconds", "x"}, "--seconds needs a number of seconds, not \"x\""},
        {{"--frame-delta", "0"}, "--frame-delta needs a positive number of seconds, not \"0\""},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not \"-1\""},
        {{"--log-level", "loud"}, "--log-level is one of info, warning, error, exception; not \"loud\""},
        {{"--window"}, "Unknown option \"--window\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParsePlayerOptions(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(Player, RunsTheRequestedFramesOfAnEmptySceneAndQuits) {
    engine::testing::World world;
    PlayerOptions options;
    options.frames = 10;
    options.dataDir = world.dataPath().string();
    options.seed = 1;
    options.logLevel = LogLevel::Warning;
    Player player(options);
    EXPECT_EQ(player.Run(), 0);
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    EXPECT_EQ(Player::ActiveOptions().frames, 10);
}

TEST(Player, SecondsLimitAndQuitEndTheRun) {
    engine::testing::World world;
    PlayerOptions options;
    // At 0.1 s per frame, 0.5 s is used up after five frames.
    options.seconds = 0.5;
    options.frameDelta = 0.1;
    options.dataDir = world.dataPath().string();
    options.logLevel = LogLevel::Warning;
    Player(options).Run();
    EXPECT_EQ(Time::frameCount(), 5);

    engine::testing::World again;
    // With no frame limit and no time limit set, ShouldStop is still false after a frame, and it
    // takes a quit to end the run.
    PlayerOptions endless;
    endless.dataDir = again.dataPath().string();
    endless.logLevel = LogLevel::Warning;
    Player player(endless);
    // The test drives this player by hand, so Boot comes before the first StepFrame.
    player.Boot();
    player.StepFrame();
    EXPECT_FALSE(player.ShouldStop());
    // The request shows in ShouldStop at once, with no further frame.
    Application::Quit();
    EXPECT_TRUE(player.ShouldStop());
}

TEST(Application, KnowsItsDataFolderAndNameAndRecordsUrls) {
    engine::testing::World world;
    EXPECT_EQ(Application::persistentDataPath(), world.dataPath().string());
    EXPECT_EQ(Application::productName(), "ZR");
    EXPECT_FALSE(Application::version().empty());
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(Application::isFocused());
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // The setter replaces the default network state, which lets a test play the offline case.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    // The address is kept in a list, so a test can see what the game asked to open.
    Application::OpenURL("https://example.com/store");
    EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{"https://example.com/store"});
}

TEST(Application, PauseAndQuitSaveThePreferenceStore) {
    engine::testing::World world;
    const auto file = world.dataPath() / "prefs.json";
    Prefs::SetInt("level", 3);
    // Setting a value does not write the file; a pause or a quit does.
    EXPECT_FALSE(std::filesystem::exists(file));
    Application::NotifyPause(false);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a resume does not save";
    Application::NotifyPause(true);
    EXPECT_TRUE(std::filesystem::exists(file));
    // With the file removed, finding it again at the end proves that the quit wrote it.
    std::filesystem::remove(file);
    Prefs::SetInt("level", 4);
    int quitting = 0;
    Application::quitting().Add([&] { ++quitting; });
    world.Quit();
    // A second quit must not raise the event again, so handlers run once.
    world.Quit();
    EXPECT_EQ(quitting, 1);
    EXPECT_TRUE(std::filesystem::exists(file));
}
