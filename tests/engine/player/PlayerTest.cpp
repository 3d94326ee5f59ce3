/*
 * Checks the path from command line to finished run. ParsePlayerOptions turns arguments into
 * options or returns nothing and fills an error text, CheckPlayerFiles then tests the named files
 * against the disk, and a Player runs with the result until a frame limit, a time limit or a quit
 * request stops it. The Application tests cover the process-wide state around a run, such as the
 * data path, reachability, and saving on pause and quit. Error texts are compared in full, so
 * rewording a message means changing it here too.
 */
#include "engine/player/Player.h"
#include "engine/player/Application.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

using namespace engine;

TEST(PlayerOptions, ParsesTheCommandLine) {
    std::string error;
    const auto options = ParsePlayerOptions({"--headless", "--frames", "10", "--seconds", "2.5",
                                             "--frame-delta", "0.02", "--seed", "42", "--data-dir", "/tmp/zr",
                                             "--log-level", "error", "--input", "script.txt"},
                                            error);
    // The assertion guards the dereferences below and prints the parser's own message if parsing
    // failed.
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 10);
    // The limit is optional, so it is dereferenced for the floating-point comparison; an unset one
    // would compare as a plain mismatch only with EXPECT_EQ.
    EXPECT_DOUBLE_EQ(*options->seconds, 2.5);
    EXPECT_DOUBLE_EQ(options->frameDelta, 0.02);
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->dataDir, "/tmp/zr");
    EXPECT_EQ(options->logLevel, LogLevel::Error);
    EXPECT_EQ(options->inputFile, "script.txt");
}

TEST(PlayerOptions, ReadsEveryLogLevelByName) {
    const std::pair<const char*, LogLevel> cases[] = {{"info", LogLevel::Info},
                                                      {"warning", LogLevel::Warning},
                                                      {"error", LogLevel::Error},
                                                      {"assert", LogLevel::Assert},
                                                      {"exception", LogLevel::Exception}};
    // The names are lower case on the command line, and each one must map to its own level.
    for (const auto& [name, level] : cases) {
        std::string error;
        const auto options = ParsePlayerOptions({"--log-level", name}, error);
        ASSERT_TRUE(options) << name << ": " << error;
        EXPECT_EQ(options->logLevel, level) << name;
    }
}

TEST(PlayerOptions, RefusesBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The rows cover a missing value, text that is not a number, numbers outside the range, an
    // unknown option, and options that depend on each other. For example, "-1" is a whole number
    // but lies below the seed's range of 0 to 4294967295, and "8x8" has the right form but is
    // under the 16 pixel minimum.
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not \"ten\""},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, not \"-3\""},
        {{"--seconds", "x"}, "--seconds needs a number of seconds, not \"x\""},
        {{"--frame-delta", "0"}, "--frame-delta needs a positive number of seconds, not \"0\""},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not \"-1\""},
        {{"--log-level", "loud"},
         "--log-level is one of info, warning, error, assert, exception; not \"loud\""},
        {{"--windowed"}, "Unknown option \"--windowed\""},
        {{"--screenshot", "shot.png"}, "--screenshot needs --frames N (1 or more): the frame to write"},
        {{"--screenshot", "shot.png", "--frames", "0"},
         "--screenshot needs --frames N (1 or more): the frame to write"},
        {{"--screenshot", "", "--frames", "1"}, "--screenshot needs a file name"},
        {{"--window-size", "540"},
         "--window-size needs a size such as 540x960 (16 to 8192 pixels a side), not \"540\""},
        {{"--window-size", "8x8"},
         "--window-size needs a size such as 540x960 (16 to 8192 pixels a side), not \"8x8\""},
        {{"--window-size", "100x-5"},
         "--window-size needs a size such as 540x960 (16 to 8192 pixels a side), not \"100x-5\""},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left from the previous one cannot stand in
        // for one that was not written.
        std::string error;
        EXPECT_FALSE(ParsePlayerOptions(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(PlayerOptions, WindowOptionsLeaveTheHeadlessDefault) {
    std::string error;
    // No arguments at all is valid input and gives the defaults: headless, with a size of 540 by
    // 960 already set though no window opens.
    const auto plain = ParsePlayerOptions({}, error);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->headless);
    EXPECT_FALSE(plain->window);
    EXPECT_EQ(plain->windowWidth, 540);
    EXPECT_EQ(plain->windowHeight, 960);

    const auto window = ParsePlayerOptions({"--window", "--window-size", "720x1280"}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_FALSE(window->headless);
    EXPECT_TRUE(window->window);
    EXPECT_EQ(window->windowWidth, 720);
    EXPECT_EQ(window->windowHeight, 1280);

    // A screenshot needs drawing but no window, so both flags end up false. The frame count comes
    // after --screenshot here, so the parser must not demand it until it has read all the
    // arguments.
    const auto shot = ParsePlayerOptions({"--screenshot", "a.png", "--frames", "3"}, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_FALSE(shot->headless);
    EXPECT_FALSE(shot->window);
    EXPECT_EQ(shot->screenshot, "a.png");

    // The last of --window and --headless wins; a screenshot is drawn either way.
    const auto back = ParsePlayerOptions({"--window", "--headless"}, error);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->headless);
    EXPECT_FALSE(back->window);
    // Here --headless is given explicitly and comes first, yet the screenshot still turns it off,
    // because a headless run would have nothing to draw.
    const auto drawn = ParsePlayerOptions({"--headless", "--screenshot", "a.png", "--frames", "1"}, error);
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->headless);
}

// The frame limit is the only thing that ends this run. The count is exact: ten requested frames
// leave frameCount at 10, not 9 or 11.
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
    // The active options are read through the class, not the instance, and remain readable after
    // Run has returned.
    EXPECT_EQ(Player::ActiveOptions().frames, 10);
}

// Covers the two other ways a run ends: the limit in game seconds and a quit request.
TEST(Player, SecondsLimitAndQuitEndTheRun) {
    engine::testing::World world;
    PlayerOptions options;
    options.seconds = 0.5;
    options.frameDelta = 0.1;
    options.dataDir = world.dataPath().string();
    options.logLevel = LogLevel::Warning;
    Player(options).Run();
    // The time limit becomes a number of frames: 0.5 s at 0.1 s a frame is five.
    EXPECT_EQ(Time::frameCount(), 5);

    engine::testing::World again;
    PlayerOptions endless;
    endless.dataDir = again.dataPath().string();
    endless.logLevel = LogLevel::Warning;
    // With neither a frame nor a time limit, Run would not return without a quit, so the test
    // boots and steps the player by hand.
    Player player(endless);
    player.Boot();
    player.StepFrame();
    EXPECT_FALSE(player.ShouldStop());
    // Quit only makes a request. The loop sees it through ShouldStop, which was still false after
    // the frame above.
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
    // Reachability is a value the test can set, so being offline can be played through without
    // touching the network.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    // The address is recorded in a list, which is what the next check reads back.
    Application::OpenURL("https://example.com/store");
    EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{"https://example.com/store"});
}

TEST(Application, PauseAndQuitSaveThePreferenceStore) {
    engine::testing::World world;
    const auto file = world.dataPath() / "prefs.json";
    Prefs::SetInt("level", 3);
    // Setting a value changes memory only; nothing reaches the disk until a save.
    EXPECT_FALSE(std::filesystem::exists(file));
    Application::NotifyPause(false);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a resume does not save";
    Application::NotifyPause(true);
    EXPECT_TRUE(std::filesystem::exists(file));
    // With the file from the pause removed, its presence at the end can only come from the quit.
    std::filesystem::remove(file);
    Prefs::SetInt("level", 4);
    int quitting = 0;
    Application::quitting().Add([&] { ++quitting; });
    world.Quit();
    // The second quit must do nothing: the handler count below stays at 1.
    world.Quit();
    EXPECT_EQ(quitting, 1);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(PlayerOptions, HelpAssetsAndRunsTooLongToCount) {
    std::string error;
    // Parsing stops successfully at --help. Otherwise --bogus would be refused as an unknown
    // option.
    const auto help = ParsePlayerOptions({"--frames", "3", "--help", "--bogus"}, error);
    ASSERT_TRUE(help) << error;
    EXPECT_TRUE(help->help) << "--help wins over what follows it";
    const auto assets = ParsePlayerOptions({"--assets", "content"}, error);
    ASSERT_TRUE(assets) << error;
    EXPECT_EQ(assets->assetsDir, "content");
    EXPECT_FALSE(assets->loopbackOnly);
    const auto tested = ParsePlayerOptions({"--loopback-only", "--frames", "1"}, error);
    ASSERT_TRUE(tested) << error;
    EXPECT_TRUE(tested->loopbackOnly);

    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The first row is one more than the largest 32-bit signed integer, 2147483647. The negative
    // number is too big for that type as well, but is reported as not being a frame count at all.
    // A time limit is checked by the frames it needs: 1e9 s at the default 1/60 s is 60000000000
    // frames, and 3e9 s at 1 s is 3000000000, both over the maximum.
    const std::vector<Case> cases = {
        {{"--frames", "2147483648"},
         "--frames 2147483648 is too large: a run counts at most 2147483647 frames"},
        {{"--frames", "-99999999999"}, "--frames needs a whole number of frames, not \"-99999999999\""},
        {{"--seconds", "1e9"},
         "--seconds 1e+09 is too long: at a frame delta of 0.0166667 s it needs 60000000000 frames, and a "
         "run "
         "counts at most 2147483647"},
        {{"--frame-delta", "1", "--seconds", "3e9"},
         "--seconds 3e+09 is too long: at a frame delta of 1 s it needs 3000000000 frames, and a run counts "
         "at "
         "most 2147483647"},
        {{"--assets"}, "--assets needs a value"},
    };
    for (const Case& c : cases) {
        // The error string is shared by the cases, so each refusal must replace the text of the
        // one before.
        EXPECT_FALSE(ParsePlayerOptions(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
    // Long runs that still fit, or are bounded by --frames, are fine.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--seconds", "1e9", "--frame-delta", "1"},
          std::vector<std::string>{"--seconds", "1e9", "--frames", "10"}})
        EXPECT_TRUE(ParsePlayerOptions(args, error)) << error;
}

// Parsing looks only at the arguments; this covers the separate check that looks at the disk. Each
// case leaves the options it does not name unset, and unset options are not checked.
TEST(PlayerOptions, FilesTheOptionsNameMustBeThere) {
    engine::testing::World world;
    const auto root = world.dataPath();
    const auto script = root / "script.txt";
    std::ofstream(script) << "0 tap 10 10\n";
    // Content: a scene deep down is enough, as is the build list alone.
    std::filesystem::create_directories(root / "content" / "scenes" / "deep");
    // The scene lies two folders down, so the search for content has to descend into subfolders.
    std::ofstream(root / "content" / "scenes" / "deep" / "A.scene.json") << R"({"objects": []})";
    std::filesystem::create_directories(root / "listed" / "settings");
    std::ofstream(root / "listed" / "settings" / "BuildSettings.json") << R"({"scenes": []})";
    std::filesystem::create_directories(root / "empty");
    std::filesystem::create_directories(root / "other" / "notes");
    // A .json file whose name has none of the content endings, so the folder is not empty but
    // still counts as holding no content.
    std::ofstream(root / "other" / "notes" / "readme.json") << "{}";
    std::filesystem::create_directories(root / "shots");
    // Writes a script into the data folder and returns its path, since the expected messages quote
    // that path.
    const auto bad = [&](const std::string& name, const std::string& text) {
        std::ofstream(root / name) << text;
        return (root / name).string();
    };
    struct Case {
        std::optional<std::string> input = {};
        std::optional<std::string> assets = {};
        std::optional<std::string> screenshot = {};
        std::string error = {}; // empty: usable
    };
    const std::string missing = (root / "missing.txt").string();
    const std::string folder = root.string();
    const std::string content = (root / "content").string();
    const std::string noCoordinates = bad("no-coordinates.txt", "0 move 1 1\n# a tap\n5 tap\n");
    const std::string unknown = bad("unknown.txt", "3 wiggle 1 1\n");
    const std::string noFrame = bad("no-frame.txt", "\n\ntap 1 1\n");
    // The folder exists but the picture does not, so this path is usable, and the last check can
    // tell whether the file was created.
    const std::string shot = (root / "shots" / "shot.png").string();
    const std::vector<Case> cases = {
        {.input = script.string(), .assets = content, .screenshot = shot},
        {.assets = (root / "listed").string()},
        {.input = missing, .error = "--input: there is no file \"" + missing + "\""},
        {.input = folder, .error = "--input: \"" + folder + "\" is not a file"},
        // A malformed script is refused before the first frame, naming the file, line and what it lacks.
        {.input = noCoordinates, .error = "--input \"" + noCoordinates + "\" line 3: expected X Y"},
        {.input = unknown, .error = "--input \"" + unknown + "\" line 1: unknown event 'wiggle'"},
        {.input = noFrame, .error = "--input \"" + noFrame + "\" line 3: expected '<frame> <event>'"},
        {.assets = missing, .error = "--assets: there is no folder \"" + missing + "\""},
        {.assets = script.string(), .error = "--assets: \"" + script.string() + "\" is not a folder"},
        {.assets = (root / "empty").string(),
         .error = "--assets: \"" + (root / "empty").string() +
                  "\" holds no content (no .scene.json, .asset.json or .template.json file, no "
                  "settings/BuildSettings.json)"},
        {.assets = (root / "other").string(),
         .error = "--assets: \"" + (root / "other").string() +
                  "\" holds no content (no .scene.json, .asset.json or .template.json file, no "
                  "settings/BuildSettings.json)"},
        // A screenshot that could not be written is found before the frames run.
        {.screenshot = (root / "no" / "such" / "x.png").string(),
         .error = "--screenshot: \"" + (root / "no" / "such" / "x.png").string() +
                  "\" cannot be written: there is no folder \"" + (root / "no" / "such").string() + "\""},
        {.screenshot = (root / "shots").string(),
         .error = "--screenshot: \"" + (root / "shots").string() + "\" cannot be written: it is a folder"},
        {.screenshot = (script / "x.png").string(),
         .error = "--screenshot: \"" + (script / "x.png").string() +
                  "\" cannot be written: there is no folder \"" + script.string() + "\""},
    };
    for (const Case& c : cases) {
        PlayerOptions options;
        options.inputFile = c.input;
        options.assetsDir = c.assets;
        options.screenshot = c.screenshot;
        std::string error;
        // The return value and the message must agree: true comes with an empty error, false with
        // a text.
        EXPECT_EQ(CheckPlayerFiles(options, error), c.error.empty()) << c.error;
        EXPECT_EQ(error, c.error);
    }
    // The check writes nothing.
    EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST(PlayerOptions, TheDefaultContentFolderIsFoundFromTheWorkingFolderOrTheExecutable) {
    engine::testing::World world;
    const auto root = world.dataPath();
    std::filesystem::create_directories(root / "project" / "assets");
    std::filesystem::create_directories(root / "project" / "build" / "release");
    std::filesystem::create_directories(root / "here" / "assets");
    std::filesystem::create_directories(root / "elsewhere");
    // Only a path: the executable itself is never created, just the folders around it, so the
    // lookup has to work from the path and the folders that exist.
    const auto executable = root / "project" / "build" / "release" / "zr";
    struct Case {
        std::filesystem::path working;
        std::filesystem::path executable;
        std::filesystem::path expected;
    };
    // An assets folder in the working folder comes first, even when the executable has one above
    // it. Without it, the search climbs from the executable: project/build/release/zr leads two
    // folders up to project/assets. If neither place has one, the answer is the plain relative
    // path "assets".
    const std::vector<Case> cases = {
        {root / "here", executable, root / "here" / "assets"},
        {root / "elsewhere", executable, root / "project" / "assets"},
        {root / "project" / "build" / "release", executable, root / "project" / "assets"},
        {root / "elsewhere", root / "elsewhere" / "zr", "assets"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultContentFolder(c.working, c.executable), c.expected) << c.working;
}
