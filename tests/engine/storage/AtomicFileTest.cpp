#include "engine/storage/AtomicFile.h"

#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;
using engine::test::ReadText;
using engine::test::TempFolder;
using engine::test::WriteText;

namespace {

std::vector<std::string> TempFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
    return names;
}

struct HookReset {
    ~HookReset() { AtomicFile::SetBeforeRenameHookForTesting(nullptr); }
};

} // namespace

TEST(AtomicFile, EveryWriteUsesItsOwnTemporaryNameWithThePid) {
    TempFolder folder;
    HookReset reset;
    std::vector<std::string> seen;
    AtomicFile::SetBeforeRenameHookForTesting([&](const std::filesystem::path& target) {
        seen.push_back(TempFilesIn(target.parent_path()).at(0));
    });
    AtomicFile::Write(folder / "save.json", "one");
    AtomicFile::Write(folder / "save.json", "two");
    ASSERT_EQ(seen.size(), 2u);
    const std::regex form("save\\.json\\." + std::to_string(::getpid()) + "\\.[0-9a-f]{16}\\.tmp");
    for (const auto& name : seen)
        EXPECT_TRUE(std::regex_match(name, form)) << name;
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(ReadText(folder / "save.json"), "two");
    EXPECT_TRUE(TempFilesIn(folder.path()).empty());
}

TEST(AtomicFile, ALeftoverTemporaryFileOfAnotherWriterIsNeverTouched) {
    TempFolder folder;
    // What an older build or a crashed writer left behind under the plain name.
    WriteText(folder / "save.json.tmp", "someone else's half");
    AtomicFile::Write(folder / "save.json", "whole");
    EXPECT_EQ(ReadText(folder / "save.json"), "whole");
    EXPECT_EQ(ReadText(folder / "save.json.tmp"), "someone else's half");
}

TEST(AtomicFile, ConcurrentWritersOfOneFileNeverFailNorMix) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    constexpr int k_Writers = 4;
    constexpr int k_Writes = 200;
    std::atomic<int> failures{0};
    std::vector<std::string> contents;
    for (int w = 0; w < k_Writers; ++w)
        contents.push_back(std::string(4096 + w * 997, static_cast<char>('a' + w)));
    std::vector<std::thread> writers;
    for (int w = 0; w < k_Writers; ++w) {
        writers.emplace_back([&, w] {
            for (int i = 0; i < k_Writes; ++i) {
                try {
                    AtomicFile::Write(file, contents[w]);
                } catch (const std::exception&) {
                    ++failures;
                }
            }
        });
    }
    // A reader beside the writers sees one writer's whole file at any moment.
    std::set<std::string> mixed;
    for (int i = 0; i < 500; ++i) {
        const auto text = AtomicFile::Read(file);
        if (text && std::find(contents.begin(), contents.end(), *text) == contents.end())
            mixed.insert(text->substr(0, 16));
    }
    for (auto& writer : writers)
        writer.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_TRUE(mixed.empty());
    const auto last = ReadText(file);
    EXPECT_NE(std::find(contents.begin(), contents.end(), last), contents.end());
    EXPECT_TRUE(TempFilesIn(folder.path()).empty());
}
