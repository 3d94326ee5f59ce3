#include "engine/player/Application.h"
#include "engine/player/Player.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/QuitSignals.h"
#include "engine/runtime/Time.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

using namespace engine;

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Stores "volume" and raises `signal` in the input phase of frame `frame` (1-based), as a user's Ctrl-C
// or a service manager's stop would arrive in the middle of a run, after the game changed a setting.
class SignalAtFrame {
public:
    SignalAtFrame(int signal, int frame)
        : m_Id(FrameSystems::Add(FramePhase::Input, "test signal", [signal, frame] {
              if (Time::frameCount() != frame) return;
              Prefs::SetInt("volume", 7);
              std::raise(signal);
          })) {}
    ~SignalAtFrame() { FrameSystems::Remove(m_Id); }
    SignalAtFrame(const SignalAtFrame&) = delete;
    SignalAtFrame& operator=(const SignalAtFrame&) = delete;

private:
    FrameSystems::SystemId m_Id;
};

PlayerOptions EndlessRunIn(const engine::testing::World& world) {
    PlayerOptions options;
    options.dataDir = world.dataPath().string();
    options.seed = 1;
    options.logLevel = LogLevel::Exception;
    // A short frame keeps the paced real-time run quick.
    options.frameDelta = 0.001;
    return options;
}

} // namespace

TEST(PlayerQuitSignal, RunsTheQuitSequenceAndExitsWith128PlusTheSignal) {
    const struct {
        int signal;
        int exitCode;
        const char* name;
    } cases[] = {{SIGINT, 130, "SIGINT"}, {SIGTERM, 143, "SIGTERM"}, {SIGHUP, 129, "SIGHUP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        int quitting = 0;
        Application::quitting().Add([&] { ++quitting; });
        const SignalAtFrame raise(c.signal, 3);
        Player player(EndlessRunIn(world));
        EXPECT_EQ(player.Run(), c.exitCode);
        EXPECT_EQ(player.framesRun(), 3) << "the frame the signal came in ends, then the run quits";
        EXPECT_EQ(quitting, 1);
        const std::string prefs = ReadFile(world.dataPath() / "prefs.json");
        EXPECT_NE(prefs.find("\"volume\""), std::string::npos) << prefs;
        EXPECT_TRUE(world.log().Contains(
            LogLevel::Info, std::string("Ran 3 frames, 0.00 s of game time, quit on ") + c.name));
    }
}

TEST(PlayerQuitSignal, HandlersAreTheirOwnOnlyWhileTheRunLasts) {
    engine::testing::World world;
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    PlayerOptions options = EndlessRunIn(world);
    options.frames = 2;
    EXPECT_EQ(Player(options).Run(), 0);
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    EXPECT_EQ(QuitSignals::received(), 0);
}

TEST(PlayerQuitSignalDeathTest, ASecondSignalWhileQuittingExitsAtOnce) {
    // Forked, not re-run: the child writes into this test's data folder, which is checked after.
    GTEST_FLAG_SET(death_test_style, "fast");
    engine::testing::World world;
    const auto prefs = world.dataPath() / "prefs.json";
    EXPECT_EXIT(
        {
            // An end hook stores a value, then hangs; the user presses Ctrl-C again (the first signal has
            // stored "volume" in the frame).
            Application::quitting().Add([] {
                Prefs::SetInt("music", 3);
                std::raise(SIGTERM);
            });
            const SignalAtFrame raise(SIGINT, 1);
            Player player(EndlessRunIn(world));
            player.Run();
        },
        ::testing::ExitedWithCode(143), "");
    EXPECT_EQ(ReadFile(prefs).find("music"), std::string::npos)
        << "the store is written last, after the hook that never returned";
}

// A service manager that sends SIGTERM twice, 5 ms apart, inside one frame: both wait for the quit
// sequence, which saves what the game stored.
TEST(PlayerQuitSignal, SignalsBeforeTheQuitSequenceAllWaitForIt) {
    engine::testing::World world;
    const auto id = FrameSystems::Add(FramePhase::Input, "two signals", [] {
        if (Time::frameCount() != 2) return;
        Prefs::SetInt("volume", 7);
        std::raise(SIGTERM);
        std::raise(SIGTERM);
        std::raise(SIGHUP);
    });
    int quitting = 0;
    Application::quitting().Add([&] { ++quitting; });
    Player player(EndlessRunIn(world));
    EXPECT_EQ(player.Run(), 143) << "the first signal names the quit";
    FrameSystems::Remove(id);
    EXPECT_EQ(quitting, 1);
    EXPECT_NE(ReadFile(world.dataPath() / "prefs.json").find("\"volume\""), std::string::npos);
}

TEST(PlayerQuitSignal, AWritePastTheFileSizeLimitDoesNotKillTheRun) {
    engine::testing::World world;
    struct sigaction before {};
    sigaction(SIGXFSZ, nullptr, &before);
    struct sigaction during {};
    const auto id = FrameSystems::Add(FramePhase::Input, "look at SIGXFSZ",
                                      [&] { sigaction(SIGXFSZ, nullptr, &during); });
    PlayerOptions options = EndlessRunIn(world);
    options.frames = 1;
    EXPECT_EQ(Player(options).Run(), 0);
    FrameSystems::Remove(id);
    EXPECT_EQ(during.sa_handler, SIG_IGN) << "a write past the limit fails with EFBIG instead";
    struct sigaction after {};
    sigaction(SIGXFSZ, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// A quit that could not write what the game stored says so in its exit status and its last line.
TEST(PlayerQuit, AQuitWhoseSaveFailsEndsWithItsOwnExitCodeAndNamesWhatWasNotSaved) {
    const struct {
        const char* name;
        int signal; // 0: the run ends at its frame limit
        bool saveFile;
    } cases[] = {
        {"preferences, normal end", 0, false},
        {"preferences, SIGTERM", SIGTERM, false},
        {"preferences and a save file", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        // From the first frame on the disk is full; the game stores a setting.
        const auto id = FrameSystems::Add(FramePhase::Input, "disk full", [] {
            if (Time::frameCount() != 1) return;
            AtomicFile::SetBeforeRenameHookForTesting(
                [](const std::filesystem::path&) { throw std::runtime_error("disk full"); });
            Prefs::SetInt("volume", 7);
        });
        const SignalAtFrame raise(c.signal == 0 ? SIGTERM : c.signal, c.signal == 0 ? 1000 : 2);
        if (c.saveFile) {
            Application::quitting().Add([] { SaveFile::Save("coins", 12, SaveFileSettings("slot.json")); });
        }
        PlayerOptions options = EndlessRunIn(world);
        options.frames = 3;
        Player player(options);
        const int code = player.Run();
        AtomicFile::SetBeforeRenameHookForTesting(nullptr);
        FrameSystems::Remove(id);
        EXPECT_EQ(code, Player::k_ExitCodeNotSaved);
        const auto entries = world.log().Entries();
        ASSERT_FALSE(entries.empty());
        std::string expected = "Not saved at quit: the preferences in " + world.dataPath().string();
        if (c.saveFile) expected += ", the save file " + (world.dataPath() / "slot.json").string();
        EXPECT_EQ(entries.back().level, LogLevel::Error);
        EXPECT_EQ(entries.back().text, expected + " (the errors above say why)");
    }
}

TEST(PlayerPacing, OnlyRealTimeRunsArePaced) {
    const struct {
        std::optional<int> frames;
        std::optional<double> seconds;
        bool paced;
    } cases[] = {
        {std::nullopt, std::nullopt, true},
        {std::nullopt, 5.0, true},
        {100, std::nullopt, false},
        {100, 5.0, false},
    };
    for (const auto& c : cases) {
        PlayerOptions options;
        options.frames = c.frames;
        options.seconds = c.seconds;
        EXPECT_EQ(Player(options).paced(), c.paced) << c.frames.value_or(-1) << " " << c.seconds.value_or(-1);
    }
}
