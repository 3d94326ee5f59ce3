#include "engine/storage/DataFolderLock.h"

#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace engine;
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
    EXPECT_EQ(second.reason, "is in use by another running game (pid " + std::to_string(::getpid()) + ")");

    first.lock.reset();
    const auto again = DataFolderLock::Acquire(data);
    EXPECT_TRUE(again.lock) << "the lock ends with its holder: " << again.reason;
}

TEST(DataFolderLock, RefusesFoldersThatCannotBeUsed) {
    TempFolder folder;
    WriteText(folder / "file", "not a folder");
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
    const auto result = DataFolderLock::Acquire(locked);
    ::chmod(locked.c_str(), 0700);
    EXPECT_FALSE(result.lock);
    EXPECT_EQ(result.reason, "cannot be searched or written (Permission denied)");
}
