/*
 * Exercises writing, reading and stale-file clean-up against a real temporary folder, with real
 * processes, threads, FIFOs and resource limits. A write puts its content in a uniquely named .tmp
 * file beside the target and then renames it over the target, so the tests look both at the
 * target's content and at the .tmp names in the folder. The hook that runs before the rename
 * outlives a single test, so whoever sets it has to clear it again.
 */
#include "engine/storage/AtomicFile.h"

#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <regex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;
using engine::test::ReadText;
using engine::test::TempFolder;
using engine::test::WriteText;

namespace {

// Goes by the last extension and does not descend into subfolders: save.json.tmp counts,
// slots/x.tmp does not.
std::vector<std::string> TempFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
    return names;
}

// Clears the hook in a destructor, because a failed ASSERT returns from the test early and would
// leave later writes calling a lambda with references to dead locals.
struct HookReset {
    ~HookReset() { AtomicFile::SetBeforeRenameHookForTesting(nullptr); }
};

} // namespace

TEST(AtomicFile, EveryWriteUsesItsOwnTemporaryNameWithThePid) {
    TempFolder folder;
    HookReset reset;
    std::vector<std::string> seen;
    // The hook runs while the temporary file exists but has not yet taken the target's name, so
    // this is the moment to catch its name. at(0) throws if there is none.
    AtomicFile::SetBeforeRenameHookForTesting([&](const std::filesystem::path& target) {
        seen.push_back(TempFilesIn(target.parent_path()).at(0));
    });
    AtomicFile::Write(folder / "save.json", "one");
    AtomicFile::Write(folder / "save.json", "two");
    ASSERT_EQ(seen.size(), 2u);
    // With pid 4321, save.json.4321.0123456789abcdef.tmp matches. The pid tells whose file it is,
    // the 16 hex digits tell two writes of one process apart.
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
    // The four texts differ in letter and in length (4096, 5093, 6090 and 7087 bytes), so a
    // cut-off text or a blend of two writers equals none of them and a plain find detects it.
    for (int w = 0; w < k_Writers; ++w)
        contents.push_back(std::string(4096 + w * 997, static_cast<char>('a' + w)));
    std::vector<std::thread> writers;
    for (int w = 0; w < k_Writers; ++w) {
        // w is copied because the loop changes it while the thread runs. The rest is held by
        // reference and outlives the threads, which are joined below.
        writers.emplace_back([&, w] {
            for (int i = 0; i < k_Writes; ++i) {
                // An exception that left the thread's function would end the whole process through
                // std::terminate, so it is counted and checked after the join.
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
        // A read that finds no file yet, as may happen before the first rename, is not a mix.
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

namespace {

// A pid that ran and has ended: a child that exited at once.
long EndedPid() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream flushes that the child copied from the test
    // process.
    if (child == 0) ::_exit(0);
    // The child has to be waited for: until then it is a zombie and its pid still counts as
    // existing.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

std::string TempName(const std::string& file, long pid) {
    return file + "." + std::to_string(pid) + ".0123456789abcdef.tmp";
}

} // namespace

TEST(AtomicFile, ReadRefusesWhatIsNotARegularFileWithoutWaitingOnIt) {
    TempFolder folder;
    // Opening a FIFO for reading normally blocks until a writer opens it, and none does here, so a
    // Read that waited would hang.
    ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);
    std::filesystem::create_directories(folder / "folder.json");
    // /dev/zero never ends, so reading it to the end through this link would not return.
    std::filesystem::create_symlink("/dev/zero", folder / "device.json");
    for (const char* name : {"fifo.json", "folder.json", "device.json"}) {
        SCOPED_TRACE(name);
        const auto path = folder / name;
        try {
            (void)AtomicFile::Read(path);
            ADD_FAILURE() << "read";
        } catch (const std::system_error& e) {
            EXPECT_NE(std::string(e.what()).find("'" + path.string() + "': it is not a regular file"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(AtomicFile, RemovesOnlyTheTemporaryFilesOfWritersThatNoLongerRun) {
    TempFolder folder;
    const long ended = EndedPid();
    // The parent process stands for another writer that is still alive.
    const long running = static_cast<long>(::getppid());
    std::filesystem::create_directories(folder / "slots");
    // A file goes only if its name has the full form and its pid is not that of another running
    // process. The entry under slots shows that subfolders are searched too; the one with xyz
    // stays despite its ended pid, because xyz is not 16 hex digits.
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {TempName("prefs.json", ended), true},
        {"slots/" + TempName("slot1.json", ended), true},
        {TempName("prefs.json", ::getpid()), true}, // a former run's with this pid: nothing of ours runs yet
        {TempName("prefs.json", running), false},
        {"prefs.json", false},
        {"notes.tmp", false},
        {"prefs.json." + std::to_string(ended) + ".xyz.tmp", false},
        {"prefs.json.tmp", false},
    };
    for (const auto& c : cases)
        WriteText(folder / c.name, "half");
    // Both the link's name and its target have the stale form, so going by the name alone would
    // remove the link.
    std::filesystem::create_symlink(folder / TempName("prefs.json", ended),
                                    folder / TempName("linked.json", ended));

    const auto removed = AtomicFile::RemoveStaleTemporaries(folder.path());
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(folder / c.name), !c.removed) << c.name;
    EXPECT_EQ(removed.size(), 3u);
    // is_symlink looks at the link itself. exists would follow it to the target, which has just
    // been removed, and say false.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / TempName("linked.json", ended))) << "links are left";
}

TEST(AtomicFile, AWritePastTheFileSizeLimitFailsLikeAnyWriteError) {
    TempFolder folder;
    WriteText(folder / "save.json", "old and whole");
    struct sigaction previous {};
    struct sigaction ignore {};
    // By default SIGXFSZ ends the process when a write crosses the limit. When it is ignored, the
    // write fails with EFBIG instead.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    // Only the soft limit is lowered, since an unprivileged process cannot raise its hard limit
    // again. The write below is 1 MiB, 16 times this limit.
    limit.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::string error;
    try {
        AtomicFile::Write(folder / "save.json", std::string(1024 * 1024, 'x'));
    } catch (const std::system_error& e) {
        error = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    // The limit goes back before the signal action does, so no write can meet the low limit while
    // the default action is in force.
    sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(ReadText(folder / "save.json"), "old and whole");
    EXPECT_TRUE(TempFilesIn(folder.path()).empty());
}
