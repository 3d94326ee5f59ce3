/*
 * Runs the game as a separate process and judges it from outside, by its exit code, its output,
 * the files it leaves and the libraries it maps. The fixture builds a temporary working folder
 * with good and bad inputs, and each test starts its processes there. Runs with a frame count or a
 * bad command line end by themselves. The others are read until the first scene is announced and
 * then stopped with a signal.
 */
#include "tests/support/GameProcessTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

using engine::test::GameProcess;

namespace {

// A fresh working folder for the game (no assets/ in it), removed at the end.
class GameFolder : public ::testing::Test {
protected:
    // The process id and a random number keep the folders of test processes running at the same
    // time apart.
    GameFolder()
        : m_Path(std::filesystem::temp_directory_path() / ("zr-process-" + std::to_string(::getpid()) + "-" +
                                                           std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(m_Path / "data");
        std::filesystem::create_directories(m_Path / "empty");
        std::ofstream(m_Path / "plain-file") << "text";
        std::ofstream(m_Path / "no-coordinates.txt") << "0 move 1 1\n2 tap\n";
        std::filesystem::create_directories(m_Path / "one-asset" / "items");
        std::ofstream(m_Path / "one-asset" / "items" / "Note.asset.json")
            << R"({"type": "Corvane::GameManagement::GlobalGameConfigSO"})";
    }
    ~GameFolder() override {
        // The overload taking an error code does not throw on a failed removal, which would end
        // the test program when it happens in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    std::string At(const std::string& name) const { return (m_Path / name).string(); }
    const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// Two steps up from the test data folder, then into assets: /p/tests/data gives /p/assets. A
// trailing slash in the macro would use up one of the steps.
const std::string k_ProjectAssets =
    std::filesystem::path(ZR_TEST_DATA_DIR).parent_path().parent_path() / "assets";

} // namespace

TEST_F(GameFolder, CommandLineErrorsAndHelpExitWithTheirCodes) {
    // Exit code 2 stands for a bad command line or input file, 1 for a data folder that cannot be
    // used, and 0 for help. Relative names such as "data" are looked up in the fixture's folder,
    // where the process is started. The shown text is only a part of the output, so a row may
    // leave out the rest of a message.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string shown;
    } cases[] = {
        {{"--help"}, 0, "  --data-dir DIR "},
        {{"--bogus"}, 2, "zr: Unknown option \"--bogus\"\nUsage: zr [options]\n"},
        {{"--input", "missing.txt"}, 2, "zr: --input: there is no file \"missing.txt\""},
        {{"--input", "data"}, 2, "zr: --input: \"data\" is not a file"},
        {{"--assets", "missing"}, 2, "zr: --assets: there is no folder \"missing\""},
        // Every bad file a run would meet later is told before the first frame, as a bad command line.
        {{"--input", "no-coordinates.txt"}, 2, "zr: --input \"no-coordinates.txt\" line 2: expected X Y\n"},
        {{"--assets", "plain-file"}, 2, "zr: --assets: \"plain-file\" is not a folder\n"},
        {{"--assets", "empty"}, 2, "zr: --assets: \"empty\" holds no content"},
        {{"--screenshot", "no/such/shot.png", "--frames", "1"},
         2,
         "zr: --screenshot: \"no/such/shot.png\" cannot be written: there is no folder \"no/such\"\n"},
        {{"--frames", "99999999999"},
         2,
         "zr: --frames 99999999999 is too large: a run counts at most 2147483647 frames"},
        {{"--seconds", "1e9"}, 2, "zr: --seconds 1e+09 is too long"},
        {{"--frames", "1", "--data-dir", ""},
         1,
         "Data folder \"\" is an empty path; nothing could be saved there"},
        {{"--frames", "1", "--data-dir", "/dev/null"}, 1, "Data folder \"/dev/null\" is not a folder"},
        {{"--frames", "1", "--data-dir", "plain-file"}, 1, "plain-file\" is not a folder"},
    };
    for (const auto& c : cases) {
        GameProcess game(c.args, path());
        const int exitCode = game.Wait();
        EXPECT_EQ(exitCode, c.exitCode) << c.args[0] << "\n" << game.output();
        EXPECT_NE(game.output().find(c.shown), std::string::npos) << c.args[0] << "\n" << game.output();
    }
}

TEST_F(GameFolder, HelpListsEveryOptionOnItsOwnLine) {
    GameProcess game({"--help"}, path());
    ASSERT_EQ(game.Wait(), 0);
    // The leading line break and indent prove that the option starts its own line, and the
    // trailing space stops a longer option with the same beginning from matching.
    for (const char* option :
         {"--headless", "--frames N", "--seconds S", "--frame-delta S", "--seed N", "--data-dir DIR",
          "--assets DIR", "--input FILE", "--log-level LEVEL", "--help"})
        EXPECT_NE(game.output().find("\n  " + std::string(option) + " "), std::string::npos) << option;
}

TEST_F(GameFolder, ARunSaysWhatItLoadsAndHowLongItRan) {
    const struct {
        std::vector<std::string> extra;
        std::string content;
    } cases[] = {
        // Started outside the project, the game still finds its own content.
        {{}, "Content: "},
        {{"--assets", "one-asset"}, "Content: 1 assets and templates from one-asset\n"},
    };
    for (const auto& c : cases) {
        // Twelve frames of a fixed 0.25 s give exactly 3.00 s, however fast the machine runs them.
        std::vector<std::string> args{"--frames", "12", "--frame-delta", "0.25", "--data-dir", At("data")};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        GameProcess game(args, path());
        ASSERT_EQ(game.Wait(), 0) << game.output();
        const std::string& out = game.output();
        EXPECT_NE(out.find("[Info] Data folder: " + At("data") + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find(c.content), std::string::npos) << out;
        EXPECT_NE(out.find("[Info] First scene: "), std::string::npos) << out;
        EXPECT_NE(out.find("[Info] Ran 12 frames, 3.00 s of game time\n"), std::string::npos) << out;
    }
    // The first row above checks only the "Content: " prefix. This run checks the folder too, and
    // the match starts after the count so that adding project assets does not break it.
    GameProcess outside({"--frames", "1", "--data-dir", At("data")}, path());
    ASSERT_EQ(outside.Wait(), 0);
    EXPECT_NE(outside.output().find(" assets and templates from " + k_ProjectAssets + "\n"),
              std::string::npos)
        << outside.output();
}

TEST_F(GameFolder, QuitSignalsEndARealTimeRunThroughTheQuitSequence) {
    // The codes follow the shell convention of 128 plus the signal number: SIGINT is 2, giving
    // 130, and SIGTERM is 15, giving 143.
    const struct {
        int signal;
        int exitCode;
        const char* name;
    } cases[] = {{SIGINT, 130, "SIGINT"}, {SIGTERM, 143, "SIGTERM"}};
    for (const auto& c : cases) {
        GameProcess game({"--data-dir", At("data")}, path());
        // No frame count is given, so the signal is what ends the run. It must wait for this line:
        // a signal that arrives before the game handles it would kill the process with no closing
        // message.
        ASSERT_TRUE(game.ReadUntil("First scene")) << game.output();
        ::kill(game.pid(), c.signal);
        EXPECT_EQ(game.Wait(), c.exitCode) << game.output();
        EXPECT_NE(game.output().find(std::string(" s of game time, quit on ") + c.name), std::string::npos)
            << game.output();
    }
}

TEST_F(GameFolder, AQuitSignalKeepsTheWholeFileLog) {
    // Content of a development build that copies the log into the data folder.
    const auto resources = path() / "content" / "resources" / "Corvane";
    std::filesystem::create_directories(resources);
    std::ofstream(resources / "GlobalGameConfig.asset.json")
        << R"({"type": "Corvane::GameManagement::GlobalGameConfigSO",
          "fields": {"m_IsDevModeEnabled": true}})";
    std::ofstream(resources / "GlobalLogConfig.asset.json")
        << R"({"type": "Corvane::Logging::GlobalLogConfigSO", "fields": {"m_SaveLogToFile": true}})";
    GameProcess game({"--data-dir", At("data"), "--assets", At("content")}, path());
    ASSERT_TRUE(game.ReadUntil("First scene")) << game.output();
    ::kill(game.pid(), SIGTERM);
    // Waiting for the exit comes before reading the log, so the file is complete by then.
    ASSERT_EQ(game.Wait(), 143) << game.output();
    std::vector<std::filesystem::path> logs;
    for (const auto& entry : std::filesystem::directory_iterator(path() / "data" / "Log"))
        logs.push_back(entry.path());
    // Must stop the test on failure, since the first entry is used next.
    ASSERT_EQ(logs.size(), 1u);
    std::ifstream in(logs[0]);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // One early message and the closing one are both looked for, so a log cut off at either end
    // fails.
    EXPECT_NE(text.find(" - Log: First scene: "), std::string::npos) << text;
    EXPECT_NE(text.find("quit on SIGTERM"), std::string::npos) << "written up to the last line:\n" << text;
}

TEST_F(GameFolder, ASecondGameOnOneDataFolderRefusesToStart) {
    GameProcess first({"--data-dir", At("data")}, path());
    ASSERT_TRUE(first.ReadUntil("First scene")) << first.output();
    // The first game is still running here and holds the folder. The frame limit lets this one end
    // by itself if it is not refused, so the test fails on the exit code and does not hang.
    GameProcess second({"--frames", "1", "--data-dir", At("data")}, path());
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(
        second.output().find("is in use by another running game (pid " + std::to_string(first.pid()) + ")"),
        std::string::npos)
        << second.output();
    ::kill(first.pid(), SIGTERM);
    // The usual signal exit code shows that the first game kept running normally beside the
    // refused one.
    EXPECT_EQ(first.Wait(), 143);
}

// The window backend is a module of its own: a headless run never maps it nor the libraries it needs.
TEST_F(GameFolder, AHeadlessRunMapsNoWindowLibraries) {
    GameProcess game({"--data-dir", At("data")}, path());
    ASSERT_TRUE(game.ReadUntil("First scene")) << game.output();
    // The maps file exists only while the process lives, so it is read before the signal is sent.
    std::ifstream maps("/proc/" + std::to_string(game.pid()) + "/maps");
    const std::string mapped((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    ::kill(game.pid(), SIGTERM);
    game.Wait();
    // Guards the checks below: if the maps could not be read, the text would be empty and every
    // absent library would seem proven.
    ASSERT_NE(mapped.find("libc.so"), std::string::npos) << mapped;
    for (const char* library : {"libzr_window", "libSDL2", "libX11", "libGL", "libasound", "libpulse"})
        EXPECT_EQ(mapped.find(library), std::string::npos) << library << " is mapped:\n" << mapped;
}

// libcurl and libcrypto are opened on first use: a run whose content neither asks the network nor keeps an
// encrypted save entry maps neither of them, nor any of the libraries they need.
TEST_F(GameFolder, ARunThatNeedsNoNetworkNorCryptoMapsNeither) {
    // The folder's single asset is a configuration with no fields set, which keeps the run's
    // content minimal.
    GameProcess game({"--assets", "one-asset", "--data-dir", At("data")}, path());
    ASSERT_TRUE(game.ReadUntil("First scene")) << game.output();
    std::ifstream maps("/proc/" + std::to_string(game.pid()) + "/maps");
    const std::string mapped((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    ::kill(game.pid(), SIGTERM);
    game.Wait();
    ASSERT_NE(mapped.find("libc.so"), std::string::npos) << mapped;
    // Names without a version suffix match whichever release of a library is installed.
    for (const char* library : {"libcurl", "libssl", "libcrypto", "libnghttp2", "libgssapi"})
        EXPECT_EQ(mapped.find(library), std::string::npos) << library << " is mapped:\n" << mapped;
}
