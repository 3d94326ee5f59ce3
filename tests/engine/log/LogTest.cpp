/*
 * Checks how log entries reach registered callbacks, either through LogCapture or through
 * callbacks added by hand. The tests cover level order, the text made from exceptions, removal by
 * id, logging from within a callback and writes from several threads at once.
 */
#include "engine/log/Log.h"
#include "engine/base/Error.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace engine;

TEST(Log, CallbacksReceiveEveryLevelInOrder) {
    LogCapture capture;
    Log::Info("a");
    Log::Warning("b");
    Log::Error("c");
    Log::Exception(KeyNotFoundError("missing key"));
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[1].level, LogLevel::Warning);
    EXPECT_EQ(entries[2].level, LogLevel::Error);
    EXPECT_EQ(entries[3].level, LogLevel::Exception);
    EXPECT_EQ(entries[3].text, "KeyNotFoundError: missing key");
}

TEST(Log, ExceptionEntryNamesStandardExceptionKinds) {
    LogCapture capture;
    // This form takes an exception_ptr, so the entry has to recover the type name and message from
    // the stored exception.
    Log::Exception(std::make_exception_ptr(std::out_of_range("index 3")));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "std::out_of_range: index 3"));
}

TEST(Log, RemovedCallbackIsNotCalledAndCallbackThatLogsDoesNotRecurse) {
    int calls = 0;
    const auto id = Log::AddCallback([&](std::string_view, std::string_view, LogLevel) {
        ++calls;
        Log::Info("from inside a callback");
    });
    Log::Info("one");
    // The callback logs a line itself, and that nested entry is not passed back to it; otherwise
    // the count would grow without end.
    EXPECT_EQ(calls, 1);
    Log::RemoveCallback(id);
    Log::Info("two");
    EXPECT_EQ(calls, 1);
}

TEST(Log, WritesFromManyThreadsAllArrive) {
    LogCapture capture;
    // Keeps the 1600 test lines off the console.
    Log::SetConsoleEnabled(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) {
                Log::Info("line");
            }
        });
    }
    // Registering while others write must be safe too.
    std::atomic<int> extra{0};
    const auto id = Log::AddCallback([&](std::string_view, std::string_view, LogLevel) { ++extra; });
    for (auto& thread : threads) {
        thread.join();
    }
    // The callback refers to the local counter, so it is removed before that goes out of scope.
    Log::RemoveCallback(id);
    Log::SetConsoleEnabled(true);
    // 8 threads times 200 lines. The capture was in place before the threads started, so it must
    // hold them all, while the late callback may have missed some.
    EXPECT_EQ(capture.Texts(LogLevel::Info).size(), 1600u);
    EXPECT_LE(extra.load(), 1600);
}
