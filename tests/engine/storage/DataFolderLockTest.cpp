/*
 * Checks who may take a data folder: Acquire gives a lock on success, or a kind of problem and a
 * readable reason on failure. The lock lasts as long as the returned object holds it, so the tests
 * keep the first result in a variable while they try a second time. Both attempts come from the
 * same process, so the lock has to work between two takers within one process as well. InUse
 * stands for another holder, Unusable for a folder or lock file that cannot serve.
 */
#include "engine/storage/DataFolderLock.h"

#include "engine/log/LogCapture.h"
#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using engine::test::ReadText;
using engine::test::TempFolder;
using engine::test::WriteText;
using Problem = DataFolderLock::Problem;

TEST(DataFolderLock, OneHolderAtATime) {
    TempFolder folder;
    const auto data = folder / "data";
    auto first = DataFolderLock::Acquire(data);
    ASSERT_TRUE(first.lock) << first.reason;
    EXPECT_EQ(first.problem, Problem::None);
    EXPECT_TRUE(std::filesystem::is_directory(data)) << "a missing folder is made";

    const auto second = DataFolderLock::Acquire(data);
    EXPECT_FALSE(second.lock);
    EXPECT_EQ(second.problem, Problem::InUse);
    // The holder is this same process, so the reason names the test's own pid.
    EXPECT_EQ(second.reason, "is in use by another running game (pid " + std::to_string(::getpid()) + ")");

    // Resetting the lock member is enough to release the folder, although the rest of the result
    // lives on.
    first.lock.reset();
    const auto again = DataFolderLock::Acquire(data);
    EXPECT_TRUE(again.lock) << "the lock ends with its holder: " << again.reason;
}

TEST(DataFolderLock, RefusesFoldersThatCannotBeUsed) {
    TempFolder folder;
    WriteText(folder / "file", "not a folder");
    // An existing path that is not a folder gets its own reason. The last case fails later, at
    // creation, because its parent is a regular file and the system answers ENOTDIR.
    const struct {
        std::filesystem::path path;
        std::string reason;
    } cases[] = {
        {"", "is an empty path"},
        {folder / "file", "is not a folder"},
        {"/dev/null", "is not a folder"},
        {folder / "file" / "sub", "cannot be created (Not a directory)"},
    };
    for (const auto& c : cases) {
        const auto result = DataFolderLock::Acquire(c.path);
        EXPECT_FALSE(result.lock) << c.path;
        EXPECT_EQ(result.problem, Problem::Unusable) << c.path;
        EXPECT_EQ(result.reason, c.reason) << c.path;
    }
}

TEST(DataFolderLock, RefusesAFolderItMayNotSearchOrWrite) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may search and write any folder";
    TempFolder folder;
    const auto locked = folder / "locked";
    std::filesystem::create_directories(locked);
    ::chmod(locked.c_str(), 0500);
    // Mode 0500 lets the owner list and search the folder but not write to it, so here it is the
    // missing write permission that gets the folder refused.
    const auto result = DataFolderLock::Acquire(locked);
    ::chmod(locked.c_str(), 0700);
    EXPECT_FALSE(result.lock);
    EXPECT_EQ(result.reason, "cannot be searched or written (Permission denied)");
}

// However the lock file is touched while a game runs, a second game on the folder is refused.
TEST(DataFolderLock, TouchingTheLockFileDoesNotLetASecondGameIn) {
    const struct {
        const char* name;
        void (*touch)(const std::filesystem::path& file);
    } cases[] = {
        {"deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"replaced",
         [](const std::filesystem::path& file) {
             WriteText(file.string() + ".new", "");
             std::filesystem::rename(file.string() + ".new", file);
         }},
        {"emptied", [](const std::filesystem::path& file) { WriteText(file, ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto first = DataFolderLock::Acquire(folder.path());
        ASSERT_TRUE(first.lock) << first.reason;
        // After a delete or a replace, the path leads to nothing or to a different inode, so a
        // lock tied to the old lock file alone would not stop the second Acquire. Emptying takes
        // away whatever the file held, so the refusal cannot depend on its content either.
        c.touch(folder / DataFolderLock::k_FileName);
        const auto second = DataFolderLock::Acquire(folder.path());
        EXPECT_FALSE(second.lock);
        EXPECT_EQ(second.problem, Problem::InUse);
    }
}

TEST(DataFolderLock, ALockPathThatIsNotARegularFileIsRefusedAndNeverFollowed) {
    TempFolder elsewhere;
    const auto victim = elsewhere / "important.txt";
    WriteText(victim, "keep me");
    const struct {
        const char* name;
        // A std::function and not a plain function pointer, because the first case captures
        // victim.
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"a link to a file elsewhere",
         [&](const auto& file) { std::filesystem::create_symlink(victim, file); }},
        {"a link to nothing",
         [](const auto& file) { std::filesystem::create_symlink("/nonexistent/x", file); }},
        {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a folder", [](const auto& file) { std::filesystem::create_directories(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / DataFolderLock::k_FileName;
        // A failed ASSERT inside one of these lambdas returns from the lambda only, so the checks
        // below still run.
        c.make(file);
        const auto result = DataFolderLock::Acquire(folder.path());
        EXPECT_FALSE(result.lock);
        EXPECT_EQ(result.problem, Problem::Unusable);
        // The lock file's name is spelled out in the expected text, so a change of k_FileName
        // needs a change here too.
        EXPECT_EQ(result.reason,
                  "cannot hold its lock file zr.lock: " + file.string() + " is not a regular file");
    }
    // Opening the link for writing would have reached this file in the other folder, so its text
    // shows that the link was not followed.
    EXPECT_EQ(ReadText(victim), "keep me");
}

TEST(DataFolderLock, TakingTheLockRemovesTheTemporaryFilesOfEndedWriters) {
    TempFolder folder;
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The name needs the whole form (file name, pid, 16 hex digits, .tmp), or the clean-up would
    // leave it alone. The child has been waited for, so its pid no longer belongs to a running
    // process.
    const std::string stale = "prefs.json." + std::to_string(child) + ".00000000deadbeef.tmp";
    WriteText(folder / stale, "half a store");
    // Has to exist before Acquire, because the message is logged while the lock is being taken.
    LogCapture log;
    const auto result = DataFolderLock::Acquire(folder.path());
    ASSERT_TRUE(result.lock) << result.reason;
    EXPECT_FALSE(std::filesystem::exists(folder / stale));
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "Data folder: removed 1 temporary file(s) of writes that did not finish"));
}
