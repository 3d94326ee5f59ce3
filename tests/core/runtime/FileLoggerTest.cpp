/*
 * Checks which log entries reach the log file, in what form and at what moment. A test writes
 * configuration assets into a content folder, boots it so that the logger opens its file or stays
 * off, logs through engine::Log, and raises pause or quit events to bring the text to disk. Most
 * tests then read the file back and compare it with the exact text expected. Assets must be in
 * place before the boot, and the fixture fixes the clock so that file names and stamps are
 * predictable.
 */
#include "tests/support/ContentFolderTestSupport.h"

#include "core/CoreTypes.h"
#include "core/events/ApplicationLifecycleEventCode.h"
#include "core/events/GameEventHandler.h"
#include "core/runtime/FileLogger.h"
#include "services/ServicesTypes.h"

#include "engine/base/Clock.h"
#include "engine/player/Application.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

using Corvane::Logging::FileLogger;
using Tessarine::Events::GameEventHandler;

namespace {

const char* k_LogConfig =
    R"({"type": "Corvane::Logging::GlobalLogConfigSO", "fields": {"m_SaveLogToFile": true}})";

class FileLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterServicesTypes();
        // Fixed before a test boots, because the file name and the line stamps come from the
        // clock. Day 30 cannot pass for a month, and hour 14 tells a 24-hour format from a 12-hour
        // one.
        engine::Clock::SetFixed(engine::DateTime(2026, 12, 30, 14, 5, 9, engine::DateTimeKind::Local));
    }
    void TearDown() override {
        Quit(); // closes a file left open, so tests run in one process stay apart
        engine::Clock::Reset();
    }

    // Without saveToFile no log configuration is written at all, so that case tests the default of
    // the switch and not an explicit false. The boot comes last because the files must exist by
    // then.
    void BootWith(bool devMode, bool saveToFile = true) {
        content.Write("resources/Corvane/GlobalGameConfig.asset.json", CoreTest::GameConfig(devMode));
        if (saveToFile) content.Write("resources/Corvane/GlobalLogConfig.asset.json", k_LogConfig);
        content.Boot(world);
    }
    std::filesystem::path LogFolder() const {
        return std::filesystem::path(engine::Application::persistentDataPath()) / "Log";
    }
    // After product name and version come day, month and year, then the 24-hour time followed by
    // PM, as the fixed clock gives them.
    std::filesystem::path ExpectedPath() const {
        return LogFolder() / (engine::Application::productName() + " [" + engine::Application::version() +
                              "]_301226_140509PM.log");
    }
    static std::string Read(const std::filesystem::path& path) {
        // Binary mode keeps line ends as they are on disk. This separate stream sees just what the
        // logger has already handed to the file, so buffered text can be told from flushed text.
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void Pause(bool paused) {
        GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationPause, {engine::Boxed(paused)});
    }
    static void Quit() { GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationQuit); }

    engine::testing::World world;
    // Declared after world because it is initialised with it; it is therefore also destroyed
    // first.
    CoreTest::ContentFolder content{world};
};

const std::string k_Stamp = "12/30/2026 14:05:09";

} // namespace

TEST_F(FileLoggerTest, OffOutsideDevelopmentModeWhateverTheSwitchSays) {
    BootWith(false);
    engine::Log::Info("not written");
    // A pause with no open file must not create the folder either.
    Pause(true);
    EXPECT_FALSE(FileLogger::isOpen());
    EXPECT_FALSE(FileLogger::filePath().has_value());
    EXPECT_FALSE(std::filesystem::exists(LogFolder()));
}

TEST_F(FileLoggerTest, OffWhenSavingToFileIsSwitchedOff) {
    BootWith(true, false);
    EXPECT_FALSE(FileLogger::isOpen());
    EXPECT_FALSE(std::filesystem::exists(LogFolder()));
}

TEST_F(FileLoggerTest, WritesNamedFileFlushedOnPauseAndResume) {
    BootWith(true);
    ASSERT_TRUE(FileLogger::isOpen());
    ASSERT_EQ(FileLogger::filePath(), ExpectedPath());
    engine::Log::Info("first");
    engine::Log::Info(""); // empty messages are not written
    Pause(true);
    // The exact comparison also shows that the empty message left no stamp behind.
    EXPECT_EQ(Read(ExpectedPath()), k_Stamp + " - Log: first\n");
    engine::Log::Warning("second");
    Pause(false); // a resume flushes too
    EXPECT_EQ(Read(ExpectedPath()), k_Stamp + " - Log: first\n" + k_Stamp + " - Warning: second\n");
}

TEST_F(FileLoggerTest, StackTracesFollowTheConfiguredSeverities) {
    BootWith(true);
    engine::Log::Write(engine::LogLevel::Warning, "w", "at Foo()\n");
    engine::Log::Write(engine::LogLevel::Info, "i", "at Bar()\n");
    engine::Log::Write(engine::LogLevel::Error, "e", "x"); // a one-character trace is never written
    // The last character of a trace gives way to a line end: "at Baz()!" is stored as "at Baz()"
    // plus a newline, while the newline that already ends "at Foo()" is not doubled.
    engine::Log::Write(engine::LogLevel::Exception, "x", "at Baz()!");
    Quit();
    EXPECT_EQ(Read(ExpectedPath()), k_Stamp + " - Warning: w\nStackTrace:\nat Foo()\n" + k_Stamp +
                                        " - Log: i\n" + k_Stamp + " - Error: e\n" + k_Stamp +
                                        " - Exception: x\nStackTrace:\nat Baz()\n");
    // Two conditions must hold: a trace of at least two characters and a severity enabled in the
    // configuration. Info is not enabled by default, and a level cast from 9 is rejected as well.
    EXPECT_TRUE(FileLogger::IsAbleToSaveStackTrace("ab", engine::LogLevel::Error));
    EXPECT_FALSE(FileLogger::IsAbleToSaveStackTrace("a", engine::LogLevel::Error));
    EXPECT_FALSE(FileLogger::IsAbleToSaveStackTrace("ab", engine::LogLevel::Info));
    EXPECT_FALSE(FileLogger::IsAbleToSaveStackTrace("ab", static_cast<engine::LogLevel>(9)));
}

TEST_F(FileLoggerTest, AnExistingFileIsAppendedToNotOverwritten) {
    std::filesystem::create_directories(LogFolder());
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // boot. The fixed clock leads the logger to this same path, and since the line is longer than
    // the new entry, writing from the start of the file would leave a visible remnant.
    std::ofstream(ExpectedPath(), std::ios::binary) << "earlier run, a long line that must stay whole\n";
    BootWith(true);
    engine::Log::Info("new");
    Quit();
    EXPECT_EQ(Read(ExpectedPath()),
              "earlier run, a long line that must stay whole\n" + k_Stamp + " - Log: new\n");
}

TEST_F(FileLoggerTest, AfterQuitLateMessagesAndPausesDoNothing) {
    BootWith(true);
    engine::Log::Info("before");
    Quit();
    EXPECT_FALSE(FileLogger::isOpen());
    const std::string closed = Read(ExpectedPath());
    EXPECT_EQ(closed, k_Stamp + " - Log: before\n");
    engine::Log::Info("late");
    Pause(true);
    // A repeated quit has to do nothing, since TearDown raises another one after tests that have
    // already quit.
    Quit();
    EXPECT_EQ(Read(ExpectedPath()), closed);
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
}

TEST_F(FileLoggerTest, ThreadsLoggingWhileQuitClosesTheFileWriteOnlyWholeLines) {
    BootWith(true);
    constexpr int k_Threads = 6;
    constexpr int k_Messages = 400;
    std::atomic<int> written{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < k_Threads; ++t) {
        threads.emplace_back([t, &written] {
            for (int m = 0; m < k_Messages; ++m) {
                engine::Log::Info("thread " + std::to_string(t) + " message " + std::to_string(m) +
                                  " with some padding to cross the buffer size now and then");
                // Counted after Info returns, so a counted message has been through the logger
                // before the main thread acts on the number.
                ++written;
            }
        });
    }
    // Waits for 800 of the 2400 messages, to let the quit fall among threads that are still
    // logging. Those 800 must be in the file; later ones may or may not be.
    while (written.load() < k_Threads * k_Messages / 3)
        std::this_thread::yield();
    Quit();
    // Joined before the next fatal assertion: returning early with a joinable thread would
    // terminate the process.
    for (auto& thread : threads)
        thread.join();
    EXPECT_FALSE(FileLogger::isOpen());

    const std::string text = Read(ExpectedPath());
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.back(), '\n');
    const std::regex line(R"(12/30/2026 14:05:09 - Log: thread (\d) message (\d+) )"
                          R"(with some padding to cross the buffer size now and then)");
    std::istringstream lines(text);
    std::string current;
    std::set<std::string> seen;
    int count = 0;
    while (std::getline(lines, current)) {
        ASSERT_TRUE(std::regex_match(current, line)) << "torn line: " << current;
        // Thread and message numbers make each message unique, and the fixed stamp adds no
        // difference, so a failed insert can only mean a repeat.
        EXPECT_TRUE(seen.insert(current).second) << "line written twice: " << current;
        ++count;
    }
    EXPECT_GE(count, k_Threads * k_Messages / 3);
    EXPECT_LE(count, k_Threads * k_Messages);
}

// The stream holds what fits in the configured buffer until a flush, and writes through what does not.
TEST(FileLoggerBuffer, TheStreamBufferHasTheConfiguredSize) {
    struct Case {
        int bufferSize;
        std::size_t messageSize;
        bool onDiskBeforeFlush;
    };
    // In the last case the 27-character prefix and the line end bring the entry to 928 bytes,
    // which still fits into 1024.
    const Case cases[] = {
        {16384, 10000, false}, // more than the C library's own 4 KiB buffer
        {1024, 2000, true},    // less than it
        {1024, 900, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bufferSize) + " bytes, message of " + std::to_string(c.messageSize));
        // Each case needs its own configuration and boot, so world and content folder are made
        // anew inside the loop.
        engine::testing::World world;
        RegisterCoreTypes();
        RegisterServicesTypes();
        CoreTest::ContentFolder content{world};
        content.Write("resources/Corvane/GlobalGameConfig.asset.json", CoreTest::GameConfig(true));
        content.Write("resources/Corvane/GlobalLogConfig.asset.json",
                      std::string(R"({"type": "Corvane::Logging::GlobalLogConfigSO", "fields": )") +
                          R"({"m_SaveLogToFile": true, "m_MaxBufferSize": )" + std::to_string(c.bufferSize) +
                          "}}");
        content.Boot(world);
        ASSERT_TRUE(FileLogger::isOpen());
        const std::filesystem::path path = *FileLogger::filePath();
        // The logger appends to a file that already exists, so growth is measured and not the
        // absolute size.
        const auto sizeBefore = std::filesystem::file_size(path);
        engine::Log::Info(std::string(c.messageSize, 'm'));
        EXPECT_EQ(std::filesystem::file_size(path) > sizeBefore, c.onDiskBeforeFlush);
        GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationPause, {engine::Boxed(true)});
        // Strictly greater, because stamp, level and line end are written along with the message.
        EXPECT_GT(std::filesystem::file_size(path), sizeBefore + c.messageSize);
        // No fixture closes the file here, so the case has to quit before its world goes away and
        // the next one boots.
        GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationQuit);
    }
}

TEST_F(FileLoggerTest, AssertEntriesAreNamedAndKeepTheirTraceWhenConfigured) {
    content.Write("resources/Corvane/GlobalGameConfig.asset.json", CoreTest::GameConfig(true));
    content.Write("resources/Corvane/GlobalLogConfig.asset.json",
                  R"({"type": "Corvane::Logging::GlobalLogConfigSO", "fields": {"m_SaveLogToFile": true, )"
                  R"("m_SaveStackTraceLogType": 2}})");
    content.Boot(world);
    engine::Log::Write(engine::LogLevel::Assert, "a", "at Check()\n");
    engine::Log::Write(engine::LogLevel::Error, "e", "at Fail()\n");
    Quit();
    // With this setting the assert keeps its trace and the error loses it, although errors keep
    // theirs by default.
    EXPECT_EQ(Read(ExpectedPath()),
              k_Stamp + " - Assert: a\nStackTrace:\nat Check()\n" + k_Stamp + " - Error: e\n");
}
