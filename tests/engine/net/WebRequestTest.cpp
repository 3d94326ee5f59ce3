/*
 * Sends web requests to a loopback server and checks their outcome and the delivery of their
 * completions. A test sets a request up, sends it, adds a completion to the operation it gets back
 * and steps the world, because completions are delivered from the frame loop. The fixture holds
 * the server, the world and a completion counter, and its Fetch does the sending and stepping for
 * tests that need not act in between. Two case tables cover answers and failures; the other tests
 * cover saving, order, aborting, disposing, quitting and a change of engine.
 */
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/net/WebRequestSystem.h"

#include "engine/base/Error.h"
#include "engine/net/CurlLibrary.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/AllocationCount.h"
#include "engine/testing/World.h"
#include "tests/support/LoopbackServerTestSupport.h"
#include "tests/support/TempFolderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using engine::WebRequest;
using engine::WebRequestAsyncOperation;
using engine::WebRequestResult;

namespace engine {
// GoogleTest finds this overload through the namespace of its argument, so it must stay in
// namespace engine. A failed comparison then prints the result's text instead of a bare value.
inline void PrintTo(WebRequestResult result, std::ostream* out) {
    *out << EnumText(result);
}
} // namespace engine

namespace {

// The server is declared before the world and so is destroyed after it: a request still running
// when a test ends has its server until the world is gone. Fetch adds to completions without
// resetting it.
class WebRequests : public ::testing::Test {
protected:
    // Sends the request and runs frames until its completion was delivered.
    std::shared_ptr<WebRequestAsyncOperation> Fetch(const std::shared_ptr<WebRequest>& request) {
        auto operation = request->SendWebRequest();
        // Adding the handler after the send misses nothing, since even a request refused at once
        // completes in a later frame.
        operation->AddCompleted([this](engine::AsyncOperation&) { ++completions; });
        // An ASSERT can't stand here, because it returns without a value and Fetch has one to
        // return. A request that doesn't finish is reported with its address, and the caller's
        // checks still run.
        EXPECT_TRUE(nettest::StepUntil(world, [&] { return operation->isDone(); })) << request->url();
        return operation;
    }

    nettest::LoopbackServer server;
    engine::testing::World world;
    int completions = 0;
};

// make gets the full address built from path and returns a request not yet sent, so a case can
// still set limits and headers on it.
struct SuccessCase {
    const char* name;
    std::string path;
    std::function<std::shared_ptr<WebRequest>(const std::string& url)> make;
    std::string expectedText;
};

std::shared_ptr<WebRequest> PlainGet(const std::string& url) {
    return WebRequest::Get(url);
}

TEST_F(WebRequests, AnsweredRequestsSucceedWithTheirText) {
    // The two cases at the limit show that the bound is inclusive: 1000 bytes pass with a limit of
    // 1000, while the failure table has 4096 bytes refused under the same limit. The chunked case
    // is a path of its own, as a chunked body doesn't state its total length up front and has to
    // be counted as it arrives.
    const std::vector<SuccessCase> cases = {
        {"plain text", "/say?text=hello", PlainGet, "hello"},
        {"redirect followed", "/redirect", PlainGet, "redirected"},
        {"body exactly at the limit", "/bytes?n=1000",
         [](const std::string& url) {
             auto r = WebRequest::Get(url);
             r->maxResponseBytes(1000);
             return r;
         },
         std::string(1000, 'x')},
        {"chunked body exactly at the limit", "/chunked?n=3000",
         [](const std::string& url) {
             auto r = WebRequest::Get(url);
             r->maxResponseBytes(3000);
             return r;
         },
         std::string(3000, 'x')},
        {"request header sent", "/header?name=X-Game",
         [](const std::string& url) {
             auto r = WebRequest::Get(url);
             r->SetRequestHeader("X-Game", "ZR");
             return r;
         },
         "ZR"},
        {"small post", "/echo",
         [](const std::string& url) {
             return WebRequest::Post(url, "a=1&b=2", "application/x-www-form-urlencoded");
         },
         "application/x-www-form-urlencoded|a=1&b=2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter outlives a pass of the loop. Without the reset the second case would count 2
        // and fail the check for exactly one completion.
        completions = 0;
        auto request = c.make(server.Url(c.path));
        auto operation = Fetch(request);
        EXPECT_EQ(request->result(), WebRequestResult::Success);
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_EQ(request->error(), "");
        EXPECT_EQ(request->text(), c.expectedText);
        EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
        EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
        EXPECT_EQ(completions, 1);
    }
}

// url is a function of the server, so a case can build on the server's address or ignore it. setUp
// changes the request before it is sent.
struct FailureCase {
    const char* name;
    std::function<std::string(const nettest::LoopbackServer&)> url;
    std::function<void(WebRequest&)> setUp;
    WebRequestResult result;
    std::optional<std::int64_t> responseCode; // checked when given
    std::string errorPart;
};

void Defaults(WebRequest&) {}
// The path is captured by value because the returned function is called long after this call's
// parameter is gone.
std::function<std::string(const nettest::LoopbackServer&)> Path(std::string path) {
    return [path](const nettest::LoopbackServer& s) { return s.Url(path); };
}
// For addresses that don't lead to the loopback server. The unused parameter gives it the same
// signature as Path's function, so both fit FailureCase::url.
std::function<std::string(const nettest::LoopbackServer&)> Fixed(std::string url) {
    return [url](const nettest::LoopbackServer&) { return url; };
}

TEST_F(WebRequests, FailuresEndWithTheirResultAndAClearError) {
    const nettest::RefusingPort refusing;
    // The result tells at which stage a request failed: 404 and 503 are whole answers and give
    // ProtocolError, a body over its limit gives DataProcessingError, and a header that is too
    // large counts as ConnectionError. A response code of 0 means that no answer came, as with the
    // time-out or the refused port. One row expects Success: with a redirect limit of 0 the 302 is
    // itself the answer, without an error.
    const std::vector<FailureCase> cases = {
        {"not found", Path("/missing"), Defaults, WebRequestResult::ProtocolError, 404, "404 Not Found"},
        {"server error", Path("/status?code=503"), Defaults, WebRequestResult::ProtocolError, 503, "503"},
        {"connection closed mid-answer", Path("/close"), Defaults, WebRequestResult::ConnectionError,
         std::nullopt, "closed"},
        {"slow server, total time-out", Path("/slow"), [](WebRequest& r) { r.timeout(0.2); },
         WebRequestResult::ConnectionError, 0, "timed out"},
        {"connection refused", Fixed(refusing.Url("/")), Defaults, WebRequestResult::ConnectionError, 0,
         "connect"},
        {"body over the limit", Path("/bytes?n=4096"), [](WebRequest& r) { r.maxResponseBytes(1000); },
         WebRequestResult::DataProcessingError, std::nullopt, "larger than the limit of 1000 bytes"},
        {"chunked body over the limit", Path("/chunked?n=4096"),
         [](WebRequest& r) { r.maxResponseBytes(1000); }, WebRequestResult::DataProcessingError, std::nullopt,
         "larger than the limit of 1000 bytes"},
        {"a response header of 8 MiB", Path("/big-header?n=8388608"), Defaults,
         WebRequestResult::ConnectionError, std::nullopt, "The response header is too large"},
        {"too many redirects", Path("/loop"), Defaults, WebRequestResult::ConnectionError, std::nullopt,
         "redirects"},
        {"redirect limit of zero", Path("/redirect"), [](WebRequest& r) { r.redirectLimit(0); },
         WebRequestResult::Success, 302, ""},
        {"redirect to ftp refused", Path("/to-ftp"), Defaults, WebRequestResult::ConnectionError,
         std::nullopt, "ftp"},
        {"ftp address", Fixed("ftp://127.0.0.1/file"), Defaults, WebRequestResult::ConnectionError, 0,
         "Unsupported protocol \"ftp\""},
        {"file address", Fixed("file:///etc/hostname"), Defaults, WebRequestResult::ConnectionError, 0,
         "Unsupported protocol \"file\""},
        {"unknown scheme", Fixed("gopherx://127.0.0.1/"), Defaults, WebRequestResult::ConnectionError, 0,
         "Unsupported protocol \"gopherx\""},
        {"empty address", Fixed(""), Defaults, WebRequestResult::ConnectionError, 0, "Malformed URL"},
        {"no scheme", Fixed("not an address"), Defaults, WebRequestResult::ConnectionError, 0,
         "Malformed URL"},
        {"no host", Fixed("http://"), Defaults, WebRequestResult::ConnectionError, 0, "Malformed URL"},
        // The test world never lets a request leave the machine.
        {"outside host", Fixed("https://www.geoplugin.net/json.gp"), Defaults,
         WebRequestResult::ConnectionError, 0, "Refused: this run may ask loopback addresses only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        completions = 0;
        auto request = WebRequest::Get(c.url(server));
        // Has to come before Fetch, which sends the request; a time-out set after the send would
        // throw.
        c.setUp(*request);
        Fetch(request);
        EXPECT_EQ(request->result(), c.result);
        if (c.responseCode) {
            EXPECT_EQ(request->responseCode(), *c.responseCode);
        }
        // An empty part needs its own branch: find gives 0 for an empty string in any text, so the
        // search below would pass whatever the error says.
        if (c.errorPart.empty()) {
            EXPECT_EQ(request->error(), "");
        } else {
            EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
        }
        EXPECT_EQ(completions, 1);
    }
}

// A saved answer is written on the transfer thread, and whole before its completion runs.
TEST_F(WebRequests, AnAnswerToSaveIsWrittenOffTheMainThreadBeforeItsCompletion) {
    engine::test::TempFolder folder;
    // A folder already stands at the second case's target, so no file can be put there and the
    // save has to fail.
    std::filesystem::create_directories(folder / "taken");
    // saved and saveErrorPart are separate because a missing file need not be an error: the answer
    // to /missing is not saved, and no save error is reported for it either.
    const struct {
        const char* name;
        std::string path;
        std::filesystem::path target;
        bool saved;
        const char* saveErrorPart; // empty: no save error
    } cases[] = {
        {"a large answer", "/bytes?n=4194304", folder / "cache/remote.json", true, ""},
        {"a path that is a folder", "/say?text=x", folder / "taken", false, "taken"},
        {"a protocol error is not saved", "/missing", folder / "missing.json", false, ""},
    };
    const auto mainThread = std::this_thread::get_id();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty until the hook runs, so the check for a value also proves that the saved
        // file went through AtomicFile.
        std::optional<std::thread::id> writer;
        engine::AtomicFile::SetBeforeRenameHookForTesting(
            [&](const std::filesystem::path&) { writer = std::this_thread::get_id(); });
        auto request = WebRequest::Get(server.Url(c.path));
        request->saveResponseTo(c.target.string());
        std::string seenInCompletion;
        auto operation = request->SendWebRequest();
        operation->AddCompleted([&](engine::AsyncOperation&) {
            // The file is read inside the handler because that proves the order. Read after the
            // wait, a file finished later than its completion could still look whole.
            if (c.saved) seenInCompletion = engine::test::ReadText(c.target);
        });
        ASSERT_TRUE(nettest::StepUntil(world, [&] { return operation->isDone(); }));
        // The hook holds a reference to writer, a local of this pass of the loop, so it must not
        // stay installed beyond it.
        engine::AtomicFile::SetBeforeRenameHookForTesting(nullptr);
        if (c.saved) {
            EXPECT_EQ(seenInCompletion, request->text()) << "the file is whole when the completion runs";
            EXPECT_EQ(seenInCompletion.size(), 4194304u);
            ASSERT_TRUE(writer.has_value());
            EXPECT_NE(*writer, mainThread);
        } else {
            EXPECT_FALSE(std::filesystem::is_regular_file(c.target));
        }
        if (*c.saveErrorPart == '\0') {
            EXPECT_EQ(request->saveError(), "");
        } else {
            // A failed save leaves the transfer's outcome alone: the request still reports Success
            // and keeps its text, and the failure shows in saveError.
            EXPECT_NE(request->saveError().find(c.saveErrorPart), std::string::npos) << request->saveError();
            EXPECT_EQ(request->result(), WebRequestResult::Success) << "the transfer itself succeeded";
            EXPECT_EQ(request->text(), "x");
        }
    }
    // The save target is part of the set-up too, so it can't be changed once the request was sent.
    auto sent = WebRequest::Get(server.Url("/say?text=x"));
    Fetch(sent);
    EXPECT_THROW(sent->saveResponseTo("late.json"), engine::InvalidOperationError);
}

TEST_F(WebRequests, ErrorsNeverRepeatTheAddress) {
    // The refusal quotes the scheme, as the failure table expects. What is checked here is that
    // the rest of the address stays out of the message.
    auto request = WebRequest::Get("ftp://127.0.0.1/secret-token-123");
    Fetch(request);
    EXPECT_EQ(request->error().find("secret-token-123"), std::string::npos) << request->error();
}

TEST_F(WebRequests, ProtocolErrorsKeepTheBody) {
    auto request = WebRequest::Get(server.Url("/missing"));
    Fetch(request);
    // The 404 is a ProtocolError, yet its body is readable, so a caller can show or parse what the
    // server said about it.
    EXPECT_EQ(request->text(), "no such page");
}

TEST_F(WebRequests, CompletionsArriveOnTheMainThreadInTheFrameLoopOnly) {
    const auto mainThread = std::this_thread::get_id();
    auto request = WebRequest::Get(server.Url("/say?text=x"));
    auto operation = request->SendWebRequest();
    std::vector<std::thread::id> threads;
    operation->AddCompleted([&](engine::AsyncOperation&) { threads.push_back(std::this_thread::get_id()); });
    // Even a request refused at once completes in a later frame, never inside the send.
    auto refused = WebRequest::Get("ftp://127.0.0.1/");
    auto refusedOperation = refused->SendWebRequest();
    EXPECT_FALSE(refusedOperation->isDone());
    EXPECT_EQ(refused->result(), WebRequestResult::InProgress);
    // Gives the transfer time to finish in the background. That the operation is still not done
    // afterwards shows that completion waits for a frame and not just for the network.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(operation->isDone()); // no frame ran yet
    EXPECT_TRUE(nettest::StepUntil(world, [&] { return operation->isDone() && refusedOperation->isDone(); }));
    // The refused request has no handler, so the one entry belongs to the answered request.
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads[0], mainThread);
}

TEST_F(WebRequests, CompletionsComeOneAtATimeInTheOrderTheRequestsFinished) {
    std::vector<std::string> order;
    // The gated request is sent first but answered only after OpenGate, so the order of finishing
    // is the reverse of the order of sending. A delivery in sending order would fail the last
    // check.
    auto gated = WebRequest::Get(server.Url("/gate"));
    auto quick = WebRequest::Get(server.Url("/say?text=quick"));
    auto gatedOperation = gated->SendWebRequest();
    auto quickOperation = quick->SendWebRequest();
    gatedOperation->AddCompleted([&](engine::AsyncOperation&) { order.push_back("gated"); });
    quickOperation->AddCompleted([&](engine::AsyncOperation&) {
        order.push_back("quick");
        // Checked while the quick handler runs, so the gated operation can't have been marked done
        // ahead of its own turn.
        EXPECT_FALSE(gatedOperation->isDone());
    });
    ASSERT_TRUE(nettest::StepUntil(world, [&] { return quickOperation->isDone(); }));
    server.OpenGate();
    ASSERT_TRUE(nettest::StepUntil(world, [&] { return gatedOperation->isDone(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"quick", "gated"}));
}

TEST_F(WebRequests, AHandlerThatThrowsIsLoggedAndOthersAreStillDelivered) {
    // Both addresses are refused without any connection, so both completions fall due in the
    // single step below, and the throw from the first comes before the second is delivered.
    auto first = WebRequest::Get("ftp://127.0.0.1/a");
    auto second = WebRequest::Get("ftp://127.0.0.1/b");
    auto firstOperation = first->SendWebRequest();
    auto secondOperation = second->SendWebRequest();
    firstOperation->AddCompleted(
        [](engine::AsyncOperation&) { throw engine::InvalidOperationError("boom"); });
    bool secondDelivered = false;
    secondOperation->AddCompleted([&](engine::AsyncOperation&) { secondDelivered = true; });
    world.Step();
    EXPECT_TRUE(secondDelivered);
    // The exception ends up in the world's log with its type and message instead of leaving Step.
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Exception, "InvalidOperationError: boom"));
}

TEST_F(WebRequests, AbortEndsARunningRequestAndLeavesAFinishedOneAlone) {
    auto slow = WebRequest::Get(server.Url("/slow"));
    auto operation = slow->SendWebRequest();
    operation->AddCompleted([this](engine::AsyncOperation&) { ++completions; });
    world.Step();
    // Abort asks for the end but doesn't complete the request on the spot: isDone stays false
    // until a later frame delivers the completion. The second call changes nothing, as the count
    // of 1 shows.
    slow->Abort();
    slow->Abort();
    EXPECT_FALSE(slow->isDone());
    EXPECT_TRUE(nettest::StepUntil(world, [&] { return operation->isDone(); }));
    EXPECT_EQ(slow->result(), WebRequestResult::Aborted);
    EXPECT_EQ(slow->error(), "Request aborted");
    EXPECT_EQ(completions, 1);

    auto done = WebRequest::Get(server.Url("/say?text=kept"));
    Fetch(done);
    done->Abort();
    world.Step();
    EXPECT_EQ(done->result(), WebRequestResult::Success);
    EXPECT_EQ(done->text(), "kept");
    // The counter goes on from the first half: one completion for the aborted request and one from
    // Fetch. Aborting a finished request adds none.
    EXPECT_EQ(completions, 2);
}

TEST_F(WebRequests, DisposeFreesTheTextButKeepsTheOutcome) {
    auto request = WebRequest::Get(server.Url("/say?text=gone"));
    Fetch(request);
    request->Dispose();
    EXPECT_TRUE(request->isDisposed());
    // The text throws instead of coming back empty, so a disposed request can't be mistaken for
    // one with an empty answer.
    EXPECT_THROW((void)request->text(), engine::InvalidOperationError);
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->error(), "");
}

TEST_F(WebRequests, DisposingARunningRequestAbortsIt) {
    auto running = WebRequest::Get(server.Url("/slow"));
    auto operation = running->SendWebRequest();
    operation->AddCompleted([this](engine::AsyncOperation&) { ++completions; });
    world.Step();
    // Disposing doesn't swallow the completion: it still arrives once, from the frame loop, and
    // finds the request Aborted with its text already out of reach.
    running->Dispose();
    EXPECT_TRUE(nettest::StepUntil(world, [&] { return operation->isDone(); }));
    EXPECT_EQ(running->result(), WebRequestResult::Aborted);
    EXPECT_THROW((void)running->text(), engine::InvalidOperationError);
    EXPECT_EQ(completions, 1);
}

// Three kinds of refusal are told apart: numbers out of range, malformed headers, and calls made
// too late. A time-out of 0 is refused and doesn't mean "no limit", while a redirect limit of 0 is
// valid, as the failure table uses it. A line break in a header's value would begin another
// header, and a colon would end the name early.
TEST_F(WebRequests, SetUpIsRefusedOnceSentAndBadValuesAreRefused) {
    auto request = WebRequest::Get(server.Url("/say?text=x"));
    EXPECT_THROW(request->timeout(0.0), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(request->connectTimeout(-1.0), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(request->redirectLimit(-1), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(request->SetRequestHeader("X-Bad", "a\r\nInjected: 1"), engine::ArgumentError);
    EXPECT_THROW(request->SetRequestHeader("X:Bad", "a"), engine::ArgumentError);
    Fetch(request);
    EXPECT_THROW(request->SendWebRequest(), engine::InvalidOperationError);
    EXPECT_THROW(request->timeout(1.0), engine::InvalidOperationError);
    EXPECT_THROW(request->SetRequestHeader("X-Late", "1"), engine::InvalidOperationError);
    // Disposing counts as an end even for a request that was not sent: it can't be sent
    // afterwards.
    auto disposed = WebRequest::Get(server.Url("/say?text=x"));
    disposed->Dispose();
    EXPECT_THROW(disposed->SendWebRequest(), engine::InvalidOperationError);
}

TEST_F(WebRequests, ManyRequestsRunTogether) {
    std::vector<std::shared_ptr<WebRequest>> requests;
    std::vector<std::shared_ptr<WebRequestAsyncOperation>> operations;
    for (int i = 0; i < 20; ++i) {
        // Each address asks for a text of its own, so an answer delivered to the wrong request
        // would show in the comparison below.
        requests.push_back(WebRequest::Get(server.Url("/say?text=n" + std::to_string(i))));
        operations.push_back(requests.back()->SendWebRequest());
    }
    ASSERT_TRUE(nettest::StepUntil(world, [&] {
        for (const auto& op : operations)
            if (!op->isDone()) return false;
        return true;
    }));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(requests[i]->text(), "n" + std::to_string(i));
    }
}

TEST_F(WebRequests, QuittingAbortsWhatIsStillRunning) {
    auto slow = WebRequest::Get(server.Url("/slow"));
    auto operation = slow->SendWebRequest();
    operation->AddCompleted([this](engine::AsyncOperation&) { ++completions; });
    world.Step();
    world.Quit();
    // No step runs between Quit and these checks, so Quit itself must end the request and deliver
    // its completion.
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(slow->result(), WebRequestResult::Aborted);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::detail::WebRequestSystem::runningCount(), 0u);

    // The transfer thread let go at quit; the next request starts a new one.
    auto later = WebRequest::Get(server.Url("/say?text=after"));
    Fetch(later);
    EXPECT_EQ(later->text(), "after");
}

// Adds nothing to Behaviour; the test just needs a component on which to start its routine.
class Waiter : public engine::Behaviour {};

// The operation is taken by value, so the routine's frame keeps it alive while suspended; a
// reference could outlive what it names. seen is a plain pointer, and the string behind it must
// live until the routine has written to it.
engine::Routine AwaitText(std::shared_ptr<WebRequestAsyncOperation> operation, std::string* seen) {
    // Suspends the routine until the operation is done, so the text read next is complete.
    co_yield operation;
    *seen = operation->webRequest().text();
}

TEST_F(WebRequests, ARoutineCanWaitForARequest) {
    auto* waiter = engine::SceneObject::Create("Waiter").AddComponent<Waiter>();
    // The test keeps the operation and not the request, which AwaitText reaches through
    // webRequest().
    auto operation = WebRequest::Get(server.Url("/say?text=awaited"))->SendWebRequest();
    std::string seen;
    waiter->StartRoutine(AwaitText(operation, &seen));
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(nettest::StepUntil(world, [&] { return !seen.empty(); }));
    EXPECT_EQ(seen, "awaited");
}

// The first requests of a run (each test is a run of its own) go out before the network library is
// open: the send does not open it; their address checks and transfers start at the next delivery, a
// refusal completing there in the order of the sends, and a request aborted first never needs it.
TEST_F(WebRequests, RequestsSentBeforeTheNetworkIsOpenStartAtTheNextDelivery) {
    ASSERT_FALSE(engine::detail::CurlOpened()) << "this test must send the run's first requests";
    std::vector<std::string> delivered;
    // The handler runs after this lambda has returned, so it copies name. It refers to delivered,
    // which lives to the end of the test.
    const auto send = [&](const std::string& name, const std::string& url) {
        auto request = WebRequest::Get(url);
        request->SendWebRequest()->AddCompleted(
            [&delivered, name](engine::AsyncOperation&) { delivered.push_back(name); });
        return request;
    };
    auto aborted = send("aborted", "ftp://example.com/a");
    auto refused = send("refused", "ftp://example.com/b");
    auto answered = send("answered", server.Url("/say?text=late"));
    aborted->Abort();
    EXPECT_TRUE(delivered.empty());
    EXPECT_FALSE(engine::detail::CurlOpened());
    world.Step();
    // The refusal comes before the abort although the aborted request was sent first. The answered
    // request can't be in the list yet, as its transfer has only been started in this step.
    EXPECT_EQ(delivered, (std::vector<std::string>{"refused", "aborted"}));
    // This address is an ftp one as well, yet the result is Aborted and not ConnectionError: the
    // abort came before the address check.
    EXPECT_EQ(aborted->result(), WebRequestResult::Aborted);
    EXPECT_EQ(refused->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(refused->error().find("Unsupported protocol \"ftp\""), std::string::npos) << refused->error();
    ASSERT_TRUE(nettest::StepUntil(world, [&] { return answered->isDone(); }));
    EXPECT_EQ(answered->result(), WebRequestResult::Success) << answered->error();
    EXPECT_EQ(answered->text(), "late");
    EXPECT_TRUE(engine::detail::CurlOpened());
}

// Works without the fixture because it needs two worlds, one after the other, and a server and a
// flag that outlive both.
TEST(WebRequestsAcrossEngines, AFreshEngineDropsRunningRequestsWithoutCompletions) {
    nettest::LoopbackServer server;
    std::shared_ptr<WebRequestAsyncOperation> dropped;
    bool called = false;
    {
        engine::testing::World first;
        dropped = WebRequest::Get(server.Url("/slow"))->SendWebRequest();
        dropped->AddCompleted([&called](engine::AsyncOperation&) { called = true; });
        first.Step();
    }
    // Checked before the second world exists, so the end of the first has already dropped the
    // request.
    EXPECT_EQ(engine::detail::WebRequestSystem::runningCount(), 0u);
    engine::testing::World second;
    auto next = WebRequest::Get(server.Url("/say?text=again"));
    auto operation = next->SendWebRequest();
    ASSERT_TRUE(nettest::StepUntil(second, [&] { return operation->isDone(); }));
    EXPECT_EQ(next->text(), "again");
    // Here the end of a world differs from Quit, which aborts running requests and completes them:
    // the dropped operation gets no completion and isn't marked done, even after the second world
    // has run frames.
    EXPECT_FALSE(called);
    EXPECT_FALSE(dropped->isDone());
}

TEST_F(WebRequests, NothingRunningCostsNoAllocationPerFrame) {
    // One whole request goes first, so that what is allocated once for opening the network and
    // starting the transfer thread falls outside the count.
    Fetch(WebRequest::Get(server.Url("/say?text=x")));
    ASSERT_EQ(engine::detail::WebRequestSystem::runningCount(), 0u);
    engine::testing::AllocationCount allocations;
    for (int i = 0; i < 100; ++i) {
        // Called directly and not through world.Step(), so allocations made by other parts of a
        // frame don't enter the count.
        engine::detail::WebRequestSystem::Update();
    }
    EXPECT_EQ(allocations.value(), 0);
}

} // namespace
