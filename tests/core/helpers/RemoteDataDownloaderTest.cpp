/*
 * Runs downloads against a local HTTP server while stepping a test world, then checks callbacks,
 * log lines and files. A callback arrives only while the world is stepped, so a typical test
 * starts an operation, steps until the call is recorded, steps some more to catch a second one,
 * and then looks at the results. The callbacks append to lists in the fixture and note the
 * request's state at that moment, since auto-dispose may release it afterwards. The last test
 * checks a component that applies a frame rate when its object becomes active.
 */
#include "core/helpers/RemoteDataDownloader.h"
#include "core/helpers/FPSRequest.h"
#include "engine/base/Error.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/object/SceneObject.h"
#include "engine/player/Application.h"
#include "engine/runtime/Time.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/World.h"
#include "tests/support/LoopbackServerTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using Corvane::Utils::RemoteDataDownloader;
using engine::LogLevel;
using engine::WebRequestResult;
namespace fs = std::filesystem;

namespace {

// Closes the log line of a failed request and must match the downloader's own text character for
// character, since full lines are built from it.
const std::string k_FailSuffix = " - Properly there is a problem with your internet-connection Bruh";

// A file that cannot be read gives a marker text, so a comparison fails with a clear value and
// needs no separate check.
std::string ReadFile(const fs::path& path) {
    return engine::AtomicFile::Read(path).value_or("<missing>");
}

class Downloader : public ::testing::Test {
protected:
    struct Call {
        RemoteDataDownloader::Operation operation;
        bool succeeded;
        // Copied during the call, because with auto-dispose the request is already released when
        // the test looks.
        std::string textInCallback;
    };
    struct BatchCall {
        std::shared_ptr<RemoteDataDownloader::OperationQueue> queue;
        bool succeeded;
        bool anyDisposedInCallback;
    };

    RemoteDataDownloader::Callback Record() {
        return [this](const RemoteDataDownloader::Operation& op, bool ok) {
            // Whether the request is disposed is asked before its text is read; the marker then
            // makes a too early disposal show up in the comparison.
            calls.push_back({op, ok, op->webRequest().isDisposed() ? "<disposed>" : op->webRequest().text()});
        };
    }
    RemoteDataDownloader::BatchCallback RecordBatch() {
        return [this](const std::shared_ptr<RemoteDataDownloader::OperationQueue>& queue, bool ok) {
            bool disposed = false;
            // One disposed request is enough to set the flag for the whole batch.
            for (const auto& op : *queue)
                disposed = disposed || op->webRequest().isDisposed();
            batchCalls.push_back({queue, ok, disposed});
        };
    }
    // Counts single and batch calls together. Tests that run several rounds must clear the lists
    // first, or this returns at once on the calls of the round before. More calls than asked for
    // also satisfy it, so tests check the exact count afterwards.
    bool StepUntilCalled(std::size_t count = 1) {
        return nettest::StepUntil(world, [&] { return calls.size() + batchCalls.size() >= count; });
    }
    // A few more frames, for what must not happen.
    void StepAWhile() {
        // The counter lives inside the lambda and ends the stepping at the 31st check; no result
        // is needed.
        nettest::StepUntil(world, [n = 0]() mutable { return ++n > 30; });
    }
    // An empty queue counts as done.
    static bool AllDone(const RemoteDataDownloader::OperationQueue& queue) {
        for (const auto& op : queue)
            if (!op->isDone()) return false;
        return true;
    }
    // Keeps only lines starting with "Failed: ", so a message about a failed save, which starts
    // with "Failed to save", is not counted.
    std::vector<std::string> FailLines() {
        std::vector<std::string> lines;
        for (const auto& text : world.log().Texts(LogLevel::Error))
            if (text.rfind("Failed: ", 0) == 0) lines.push_back(text);
        return lines;
    }

    // Members are destroyed in reverse order, so the world goes away before the server its
    // requests talk to.
    nettest::LoopbackServer server;
    engine::testing::World world;
    std::vector<Call> calls;
    std::vector<BatchCall> batchCalls;
};

TEST_F(Downloader, ASingleDownloadCallsBackOnceWithTheText) {
    for (const bool autoDispose : {false, true}) {
        SCOPED_TRACE(autoDispose ? "auto-dispose" : "kept");
        calls.clear();
        auto operation =
            RemoteDataDownloader::Download(server.Url("/say?text=sheet"), false, autoDispose, Record());
        ASSERT_NE(operation, nullptr);
        EXPECT_TRUE(calls.empty()); // nothing before the frame loop delivers it
        ASSERT_TRUE(StepUntilCalled());
        // Waiting on gives a second callback the chance to appear before the count is checked.
        StepAWhile();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_TRUE(calls[0].succeeded);
        EXPECT_EQ(calls[0].operation, operation);
        EXPECT_EQ(calls[0].textInCallback, "sheet");
        // The text was readable inside the callback in both modes, so the disposal happens after
        // it.
        EXPECT_EQ(operation->webRequest().isDisposed(), autoDispose);
    }
    EXPECT_TRUE(world.log().Texts(LogLevel::Error).empty());
}

TEST_F(Downloader, AFailedSingleDownloadLogsOneLineAndCallsBackFalse) {
    const nettest::RefusingPort refusing;
    struct Case {
        const char* name;
        std::string url;
        // Without a value only the closing text of the line is checked, not the reason for the
        // failure.
        std::optional<std::string> exactLine;
    };
    // The ftp address is refused for its protocol, yet it is reported through the log and the
    // callback like the other failures and not by an exception or a null result.
    const std::vector<Case> cases = {
        {"unreachable", refusing.Url("/sheet"), std::nullopt},
        {"not found", server.Url("/missing"), "Failed: HTTP/1.1 404 Not Found" + k_FailSuffix},
        {"ftp address", "ftp://127.0.0.1/sheet",
         "Failed: Unsupported protocol \"ftp\": only http and https addresses are accepted" + k_FailSuffix},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Cleared in each round, so the single line counted below belongs to this case.
        world.log().Clear();
        RemoteDataDownloader::Download(c.url, false, true, Record());
        ASSERT_TRUE(StepUntilCalled());
        StepAWhile();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_FALSE(calls[0].succeeded);
        const auto lines = FailLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].ends_with(k_FailSuffix)) << lines[0];
        if (c.exactLine) {
            EXPECT_EQ(lines[0], *c.exactLine);
        }
        // A failed request is disposed as well, not only a successful one.
        EXPECT_TRUE(calls[0].operation->webRequest().isDisposed());
    }
}

TEST_F(Downloader, ABatchThatAllSucceedsCallsBackOnceAfterTheLast) {
    for (const bool autoDispose : {false, true}) {
        SCOPED_TRACE(autoDispose ? "auto-dispose" : "kept");
        batchCalls.clear();
        nettest::LoopbackServer gated; // a fresh gate for each round
        auto queue = RemoteDataDownloader::Download(std::vector<std::string>{server.Url("/say?text=a"),
                                                                             server.Url("/say?text=b"),
                                                                             gated.Url("/gate")},
                                                    false, autoDispose, RecordBatch());
        ASSERT_NE(queue, nullptr);
        ASSERT_EQ(queue->size(), 3u);
        // The third request is held back by the gate, so the first two can be seen to finish
        // without setting off the callback.
        ASSERT_TRUE(
            nettest::StepUntil(world, [&] { return (*queue)[0]->isDone() && (*queue)[1]->isDone(); }));
        EXPECT_TRUE(batchCalls.empty()); // two of three is not enough
        gated.OpenGate();
        ASSERT_TRUE(StepUntilCalled());
        StepAWhile();
        ASSERT_EQ(batchCalls.size(), 1u);
        EXPECT_TRUE(batchCalls[0].succeeded);
        EXPECT_EQ(batchCalls[0].queue, queue);
        // Finished requests wait for the whole batch: even the early ones are still readable in
        // the callback and are disposed only after it.
        EXPECT_FALSE(batchCalls[0].anyDisposedInCallback);
        for (const auto& op : *queue) {
            EXPECT_EQ(op->webRequest().isDisposed(), autoDispose);
        }
    }
}

TEST_F(Downloader, ABatchCallsBackFalseAtTheFirstFailureAndAbortsTheRest) {
    for (const bool autoDispose : {false, true}) {
        SCOPED_TRACE(autoDispose ? "auto-dispose" : "kept");
        batchCalls.clear();
        world.log().Clear();
        nettest::LoopbackServer gated; // a fresh gate for each round
        // Three different fates: the first succeeds at once, the second fails when its gate opens,
        // and the third is still running at that moment.
        auto queue = RemoteDataDownloader::Download(std::vector<std::string>{server.Url("/say?text=a"),
                                                                             gated.Url("/gate?status=500"),
                                                                             server.Url("/slow")},
                                                    false, autoDispose, RecordBatch());
        ASSERT_NE(queue, nullptr);
        // The first request has to finish before the gate opens; otherwise the failure could abort
        // it too, and its expected success would depend on timing.
        ASSERT_TRUE(nettest::StepUntil(world, [&] { return (*queue)[0]->isDone(); }));
        EXPECT_TRUE(batchCalls.empty());
        gated.OpenGate();
        ASSERT_TRUE(StepUntilCalled());
        // The callback comes with the first failure, when the aborted request may not have
        // completed yet, so the results are read only after the whole queue is done.
        ASSERT_TRUE(nettest::StepUntil(world, [&] { return AllDone(*queue); }));
        StepAWhile();
        ASSERT_EQ(batchCalls.size(), 1u);
        EXPECT_FALSE(batchCalls[0].succeeded);
        // An abort does not change a request that had already succeeded.
        EXPECT_EQ((*queue)[0]->webRequest().result(), WebRequestResult::Success);
        EXPECT_EQ((*queue)[1]->webRequest().result(), WebRequestResult::ProtocolError);
        EXPECT_EQ((*queue)[2]->webRequest().result(), WebRequestResult::Aborted);
        for (const auto& op : *queue) {
            EXPECT_EQ(op->webRequest().isDisposed(), autoDispose);
        }
        // The failure, then the aborted request, each logged by its own completion.
        const auto lines = FailLines();
        // The success logs nothing, so two lines remain, in the order of completion.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], "Failed: Request aborted" + k_FailSuffix);
    }
}

TEST_F(Downloader, BadBatchArgumentsLogAndReturnNone) {
    using Urls = std::optional<std::vector<std::string>>;
    const std::string url = server.Url("/say?text=a");
    struct Case {
        const char* name;
        std::function<std::shared_ptr<RemoteDataDownloader::OperationQueue>()> call;
    };
    // Urls{} is a missing list, while Urls around an empty vector is a list with nothing in it;
    // Download refuses both. Naming the optional type also keeps these calls on the batch
    // overload.
    const std::vector<Case> cases = {
        {"download, no list",
         [&] { return RemoteDataDownloader::Download(Urls{}, false, true, RecordBatch()); }},
        {"download, empty list",
         [&] {
             return RemoteDataDownloader::Download(Urls{std::vector<std::string>{}}, false, true,
                                                   RecordBatch());
         }},
        {"save, no addresses",
         [&] {
             return RemoteDataDownloader::DownloadAndSave(Urls{}, Urls{{"a.txt"}}, false, true,
                                                          RecordBatch());
         }},
        {"save, no paths",
         [&] {
             return RemoteDataDownloader::DownloadAndSave(Urls{{url}}, Urls{}, false, true, RecordBatch());
         }},
        {"save, lengths differ",
         [&] {
             return RemoteDataDownloader::DownloadAndSave(Urls{{url, url}}, Urls{{"a.txt"}}, false, true,
                                                          RecordBatch());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.log().Clear();
        EXPECT_EQ(c.call(), nullptr);
        // The whole error log is compared, so one bad call writes this line once and nothing else.
        EXPECT_EQ(world.log().Texts(LogLevel::Error), std::vector<std::string>{"Bruh ???"});
    }
    // The callback must not arrive in a later frame either.
    StepAWhile();
    EXPECT_TRUE(batchCalls.empty());
}

TEST_F(Downloader, ABatchSaveOfTwoEmptyListsNeverCallsBack) {
    // Two empty lists have equal lengths and are accepted, unlike an empty list given to Download.
    // The queue comes back empty, and with no request to complete there is nothing to set off the
    // callback.
    auto queue = RemoteDataDownloader::DownloadAndSave(std::vector<std::string>{}, std::vector<std::string>{},
                                                       false, true, RecordBatch());
    ASSERT_NE(queue, nullptr);
    EXPECT_TRUE(queue->empty());
    StepAWhile();
    EXPECT_TRUE(batchCalls.empty());
    EXPECT_TRUE(world.log().Texts(LogLevel::Error).empty());
}

TEST_F(Downloader, SavingMakesTheFolderAndReplacesTheWholeFile) {
    const fs::path target = world.dataPath() / "remote" / "deep" / "sheet.csv";
    // The %0A in the address is an encoded newline, so the saved text has two lines. Both folders
    // above the file are made by the save.
    RemoteDataDownloader::DownloadAndSave(server.Url("/say?text=a,b%0Ac,d"), target.string(), false, true,
                                          Record());
    ASSERT_TRUE(StepUntilCalled());
    EXPECT_TRUE(calls[0].succeeded);
    EXPECT_EQ(ReadFile(target), "a,b\nc,d");

    calls.clear();
    // The second text is shorter than the first, so leftovers of the old content would show.
    RemoteDataDownloader::DownloadAndSave(server.Url("/say?text=z"), target.string(), false, true, Record());
    ASSERT_TRUE(StepUntilCalled());
    EXPECT_TRUE(calls[0].succeeded);
    EXPECT_EQ(ReadFile(target), "z"); // overwritten, not appended to
    // The temporary file beside the target must be gone once the save is complete.
    EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
}

TEST_F(Downloader, AFailedDownloadLeavesAnExistingFileAlone) {
    const fs::path target = world.dataPath() / "sheet.csv";
    engine::AtomicFile::Write(target, "previous");
    // The server answers 404, so the save step must not run and the old content stays.
    RemoteDataDownloader::DownloadAndSave(server.Url("/missing"), target.string(), false, true, Record());
    ASSERT_TRUE(StepUntilCalled());
    EXPECT_FALSE(calls[0].succeeded);
    EXPECT_EQ(ReadFile(target), "previous");
}

TEST_F(Downloader, AnEmptyPathSavesNothing) {
    // An empty path turns the save step off without making the download a failure. The request is
    // not auto-disposed here.
    RemoteDataDownloader::DownloadAndSave(server.Url("/say?text=x"), "", false, false, Record());
    ASSERT_TRUE(StepUntilCalled());
    EXPECT_TRUE(calls[0].succeeded);
    EXPECT_EQ(calls[0].textInCallback, "x");
}

TEST_F(Downloader, ABareFileNameIsWrittenWhereItNames) {
    const fs::path before = fs::current_path();
    // A bare name has no folder part to create and is resolved against the current directory,
    // which belongs to the whole process and is therefore changed only for this download.
    fs::current_path(world.dataPath());
    RemoteDataDownloader::DownloadAndSave(server.Url("/say?text=bare"), "bare.txt", false, true, Record());
    // The result is kept and asserted later, because a failing ASSERT returns at once and would
    // leave the changed directory in place.
    const bool called = StepUntilCalled();
    fs::current_path(before);
    ASSERT_TRUE(called);
    EXPECT_TRUE(calls[0].succeeded);
    EXPECT_EQ(ReadFile(world.dataPath() / "bare.txt"), "bare");
}

TEST_F(Downloader, ASaveThatFailsIsLoggedAndReportedAsAFailure) {
    // A plain file stands where a folder is needed, so neither a subfolder nor a file can be made
    // below it.
    const fs::path blocker = world.dataPath() / "not-a-folder";
    engine::AtomicFile::Write(blocker, "a file");
    const fs::path existing = world.dataPath() / "kept.csv";
    engine::AtomicFile::Write(existing, "previous");
    struct Case {
        const char* name;
        fs::path path;
        bool crashBeforeRename;
    };
    const std::vector<Case> cases = {
        {"folder cannot be made", blocker / "sub" / "sheet.csv", false},
        {"file cannot be written", blocker / "sheet.csv", false},
        {"crash before the rename", existing, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        world.log().Clear();
        if (c.crashBeforeRename) {
            // The hook throws after the new content has been prepared but before it takes the
            // target's place, like a crash at the worst moment.
            engine::AtomicFile::SetBeforeRenameHookForTesting(
                [](const fs::path&) { throw std::runtime_error("power lost"); });
        }
        RemoteDataDownloader::DownloadAndSave(server.Url("/say?text=new"), c.path.string(), false, true,
                                              Record());
        const bool called = StepUntilCalled();
        // Removed before the assertions, since one of them may end the test and the hook would
        // then break the writes of later tests.
        engine::AtomicFile::SetBeforeRenameHookForTesting({});
        ASSERT_TRUE(called);
        // The download itself worked; the failed write alone turns the result to false.
        EXPECT_FALSE(calls[0].succeeded);
        EXPECT_TRUE(calls[0].operation->webRequest().isDisposed());
        const auto errors = world.log().Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // Only the start of the message is compared, because the reason after the path differs
        // between the cases.
        EXPECT_EQ(errors[0].rfind("Failed to save the downloaded data to \"" + c.path.string() + "\": ", 0),
                  0u)
            << errors[0];
    }
    // The crash case stopped short of the rename, so the old file is still whole.
    EXPECT_EQ(ReadFile(existing), "previous");
}

TEST_F(Downloader, ABatchSaveThatFailsToWriteReportsFalseOnceAndAbortsTheRest) {
    const fs::path blocker = world.dataPath() / "not-a-folder";
    engine::AtomicFile::Write(blocker, "a file");
    // The first answer arrives quickly but cannot be written, while the second is still on its way
    // and gets aborted.
    auto queue = RemoteDataDownloader::DownloadAndSave(
        std::vector<std::string>{server.Url("/say?text=a"), server.Url("/slow")},
        std::vector<std::string>{(blocker / "a.csv").string(), (world.dataPath() / "b.csv").string()}, false,
        true, RecordBatch());
    ASSERT_NE(queue, nullptr);
    ASSERT_TRUE(StepUntilCalled());
    ASSERT_TRUE(nettest::StepUntil(world, [&] { return AllDone(*queue); }));
    StepAWhile();
    ASSERT_EQ(batchCalls.size(), 1u);
    EXPECT_FALSE(batchCalls[0].succeeded);
    EXPECT_EQ((*queue)[1]->webRequest().result(), WebRequestResult::Aborted);
    // An aborted request leaves no file behind.
    EXPECT_FALSE(fs::exists(world.dataPath() / "b.csv"));
}

TEST_F(Downloader, ABatchSaveWritesEveryFile) {
    // Each path has a folder of its own to create. Address and path are paired by position, and
    // the two different texts would reveal a swap.
    const std::vector<std::string> paths = {(world.dataPath() / "one" / "a.txt").string(),
                                            (world.dataPath() / "two" / "b.txt").string()};
    auto queue = RemoteDataDownloader::DownloadAndSave(
        std::vector<std::string>{server.Url("/say?text=first"), server.Url("/say?text=second")}, paths, false,
        true, RecordBatch());
    ASSERT_TRUE(StepUntilCalled());
    EXPECT_TRUE(batchCalls[0].succeeded);
    EXPECT_EQ(ReadFile(paths[0]), "first");
    EXPECT_EQ(ReadFile(paths[1]), "second");
}

TEST_F(Downloader, TheDialogTextsAreKept) {
    EXPECT_EQ(RemoteDataDownloader::k_Title, "Sync Remote Data");
    EXPECT_EQ(RemoteDataDownloader::k_SuccessMessage, "Sync Succeeded Bruh :))");
    EXPECT_EQ(RemoteDataDownloader::k_FailMessage, "Sync Failed Bruh :'(");
    EXPECT_EQ(RemoteDataDownloader::k_OkMessage, "OK");
}

TEST(FPSRequestTest, SetsTheFrameRateAndTurnsVSyncOffWhenCreated) {
    engine::testing::World world;
    for (const int fps : {60, 30}) {
        // These settings are global, so each round puts them back to values that differ from the
        // expected ones; otherwise the second round would start with vsync already off.
        engine::Time::vSyncCount(1);
        engine::Application::targetFrameRate(-1);
        engine::SceneObject& object = engine::SceneObject::Create("Fps");
        // Deactivated before the component is added, so that targetFPS can still be changed before
        // it is applied.
        object.SetActive(false);
        auto* request = object.AddComponent<Corvane::Utils::FPSRequest>();
        EXPECT_EQ(request->targetFPS, 60);
        request->targetFPS = fps;
        // Adding the component to an inactive object has no effect yet; the rate is applied by the
        // activation below.
        EXPECT_EQ(engine::Application::targetFrameRate(), -1);
        object.SetActive(true);
        // The round with 30 shows that the field is read on activation and that the default of 60
        // is not simply used.
        EXPECT_EQ(engine::Application::targetFrameRate(), fps);
        EXPECT_EQ(engine::Time::vSyncCount(), 0);
    }
}

} // namespace
