/*
 * Checks what a Player does when its data folder cannot be used. A folder named in the options is
 * binding, so a bad one ends the run with exit code 1 before any frame, while a bad default folder
 * only turns saving off. A folder held by one running Player is refused to a second until the
 * first shuts down.
 */
#include "engine/player/Application.h"
#include "engine/player/Player.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

// A run with a frame limit and a fixed seed, so it ends by itself. No data folder is named here; a
// test that wants one sets dataDir afterwards.
PlayerOptions QuietRun(int frames) {
    PlayerOptions options;
    options.frames = frames;
    options.seed = 1;
    options.logLevel = LogLevel::Exception;
    return options;
}

// What the data folder cases share: a regular file, and paths that cannot be folders.
struct BadFolders {
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a test uses its path.
    explicit BadFolders(const engine::testing::World& world) : file(world.dataPath() / "plain-file") {
        std::ofstream(file) << "text";
    }
    std::filesystem::path file;
};

} // namespace

TEST(PlayerDataFolder, ANamedFolderThatCannotBeUsedStopsTheRunWithOneClearError) {
    engine::testing::World world;
    const BadFolders bad(world);
    const struct {
        std::string dataDir;
        std::string shown; // the folder as the message names it
        std::string reason;
    } cases[] = {
        {"", "", "is an empty path"},
        {bad.file.string(), bad.file.string(), "is not a folder"},
        {"/dev/null", "/dev/null", "is not a folder"},
        {(bad.file / "saves").string(), (bad.file / "saves").string(), "cannot be created (Not a directory)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataDir);
        // All cases share one world, and the error list is compared as a whole, so messages left
        // from the previous case would fail this one.
        world.log().Clear();
        PlayerOptions options = QuietRun(3);
        options.dataDir = c.dataDir;
        Player player(options);
        EXPECT_EQ(player.Run(), 1);
        // Three frames were asked for; zero shows that the refusal comes before the first one.
        EXPECT_EQ(player.framesRun(), 0);
        EXPECT_FALSE(player.savesToDisk());
        EXPECT_EQ(
            world.log().Texts(LogLevel::Error),
            std::vector<std::string>{"Data folder \"" + c.shown + "\" " + c.reason +
                                     "; nothing could be saved there, so the game does not start (pass a "
                                     "folder it can write)"});
    }
}

TEST(PlayerDataFolder, AnUnusableDefaultFolderRunsWithoutSavingAndSaysSoOnce) {
    engine::testing::World world;
    const BadFolders bad(world);
    // The bad path is set as the default data path and options.dataDir stays unset, which is what
    // selects the lenient behaviour instead of the refusal.
    detail::ApplicationControl::SetDataPath(bad.file);
    Player player(QuietRun(2));
    EXPECT_EQ(player.Run(), 0);
    EXPECT_EQ(player.framesRun(), 2);
    EXPECT_FALSE(player.savesToDisk());
    EXPECT_FALSE(Prefs::dataFolder());
    Prefs::SetInt("kept", 1);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Prefs::GetInt("kept"), 1) << "values stay in memory for the run";
    EXPECT_EQ(world.log().Texts(LogLevel::Error),
              std::vector<std::string>{"Data folder \"" + bad.file.string() +
                                       "\" is not a folder; nothing will be saved this run"});
    EXPECT_TRUE(world.log().Texts(LogLevel::Warning).empty()) << "said once: the store stays quiet";
}

TEST(PlayerDataFolder, ASecondGameOnTheSameFolderDoesNotStart) {
    engine::testing::World world;
    PlayerOptions options = QuietRun(1);
    options.dataDir = world.dataPath().string();
    Player first(options);
    // Boot without Run leaves the first player holding the folder while the second one tries to
    // start.
    ASSERT_TRUE(first.Boot());
    EXPECT_TRUE(first.savesToDisk());
    Prefs::SetInt("coins", 10);

    Player second(options);
    EXPECT_EQ(second.Run(), 1);
    // Both players live in this process, so the pid in the message is the test's own.
    EXPECT_TRUE(world.log().Contains(
        LogLevel::Error,
        "Data folder \"" + world.dataPath().string() + "\" is in use by another running game (pid " +
            std::to_string(::getpid()) +
            "); this one does not start, so the two cannot overwrite each other's saves (pass "
            "another --data-dir to run both)"));
    EXPECT_EQ(Prefs::GetInt("coins"), 10) << "the second game left the first one's store alone";

    // Shutdown gives the folder up; the third player uses the same options that were refused to
    // the second.
    first.Shutdown();
    Player third(options);
    EXPECT_EQ(third.Run(), 0) << "the folder is free once the first game has quit";
}
