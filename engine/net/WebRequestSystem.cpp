/*
 * Runs the main-thread half of web requests. Track puts a sent operation into a shared running
 * list; Update starts the waiting ones, splits the list into unfinished and due operations, and
 * delivers the due ones in finishing order. While a transfer runs, just its atomic finished flag
 * and progress are polled; its result fields are read once the operation is due. AbortAll and
 * DropAll clear the list early, the first through a normal delivery, the second without one.
 */
#include "engine/net/WebRequestSystem.h"

#include "engine/log/Log.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/TransferWorker.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Startup.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>
#include <vector>

namespace engine::detail {
namespace {

// How long quitting may wait for the transfer thread to let go.
constexpr std::chrono::milliseconds k_QuitBound{250};

using Operation = std::shared_ptr<WebRequestAsyncOperation>;

struct SystemState {
    std::vector<Operation> running;
    std::vector<Operation> due; // kept between frames so delivery reuses its storage
};

SystemState& State() {
    static SystemState state;
    return state;
}

void Install() {
    // The initialiser of a local static runs once, so repeated Track calls register the hooks a
    // single time.
    static const bool installed = [] {
        FrameSystems::Add(FramePhase::EarlyFrame, "Web requests", &WebRequestSystem::Update);
        OnEngineReset(&WebRequestSystem::DropAll);
        AddShutdownStep([] {
            // Completions are delivered before the worker is stopped; the stop then waits at most
            // 250 ms.
            WebRequestSystem::AbortAll();
            TransferWorker::Stop(k_QuitBound);
        });
        return true;
    }();
    (void)installed;
}

} // namespace

void WebRequestSystem::Track(std::shared_ptr<WebRequestAsyncOperation> operation) {
    Install();
    State().running.push_back(std::move(operation));
}

std::size_t WebRequestSystem::runningCount() noexcept {
    return State().running.size();
}

void WebRequestSystem::Update() {
    SystemState& state = State();
    if (state.running.empty()) {
        return;
    }
    // Requests sent before the network library was open start now; an aborted one never needs it.
    for (const Operation& op : state.running) {
        WebRequest& r = op->webRequest();
        if (r.m_WaitingStart != 0) {
            // Taking the value and leaving zero makes the start happen once; an aborted request
            // loses its mark too, but is never started.
            const std::uint64_t order = std::exchange(r.m_WaitingStart, 0);
            if (!r.m_AbortRequested) r.Start(order);
        }
    }
    auto isDue = [](const Operation& op) {
        const WebRequest& r = op->webRequest();
        // The acquire load makes results written before a matching release store of the flag
        // visible to the delivery below.
        return r.m_AbortRequested || r.m_AddressError ||
               (r.m_Transfer && r.m_Transfer->finished.load(std::memory_order_acquire));
    };
    // One pass decides, since a transfer may finish on the worker while this runs.
    state.due.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < state.running.size(); ++i) {
        Operation& op = state.running[i];
        if (isDue(op)) {
            state.due.push_back(std::move(op));
            continue;
        }
        if (op->webRequest().m_Transfer) {
            // Relaxed is enough here, since no other data is read on the strength of the progress
            // value.
            op->SetProgress(op->webRequest().m_Transfer->progress.load(std::memory_order_relaxed));
        }
        // Closes the gaps in place and keeps the order. With A, B, C running and B due, C moves
        // from index 2 to 1, kept ends at 2, and the resize drops the emptied last slot.
        if (kept != i) {
            state.running[kept] = std::move(op);
        }
        ++kept;
    }
    state.running.resize(kept);
    if (state.due.empty()) {
        return;
    }
    auto orderOf = [](const Operation& op) {
        const WebRequest& r = op->webRequest();
        // Zero means the request has no finish order of its own, so the one in its transfer
        // counts.
        return r.m_FinishOrder != 0 ? r.m_FinishOrder : r.m_Transfer->finishOrder;
    };
    std::stable_sort(state.due.begin(), state.due.end(),
                     [&](const Operation& a, const Operation& b) { return orderOf(a) < orderOf(b); });
    // A handler may send, abort or dispose other requests; the list delivered here is this frame's own.
    std::vector<Operation> due;
    due.swap(state.due);
    for (const Operation& op : due) {
        WebRequest& r = op->webRequest();
        // An abort is tested first, so it wins even over a transfer that has already finished,
        // whose response is then discarded.
        if (r.m_AbortRequested) {
            r.m_Result = WebRequestResult::Aborted;
            r.m_Error = "Request aborted";
        } else if (r.m_AddressError) {
            r.m_Result = WebRequestResult::ConnectionError;
            r.m_Error = *r.m_AddressError;
        } else {
            HttpTransfer& t = *r.m_Transfer;
            r.m_Result = t.result;
            r.m_ResponseCode = t.responseCode;
            r.m_Error = std::move(t.error);
            r.m_SaveError = std::move(t.saveError);
            if (!r.m_Disposed) {
                r.m_Text = std::move(t.body);
            }
        }
        r.m_Transfer.reset();
        // Set before Complete, so completion code already sees the request as done and its result
        // filled in.
        r.m_Done = true;
        // Exceptions are caught per operation, so one failing handler does not keep the later ones
        // from being delivered.
        try {
            op->Complete();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Write(LogLevel::Exception, "Unknown exception (in a web request's completion)");
        }
    }
    // Clearing releases the operations; the emptied storage then goes back for the next frame,
    // unless the shared list has been filled meanwhile.
    due.clear();
    if (state.due.empty()) {
        state.due.swap(due);
    }
}

void WebRequestSystem::AbortAll() {
    for (const Operation& op : State().running) {
        op->webRequest().Abort();
    }
    Update();
}

void WebRequestSystem::DropAll() {
    SystemState& state = State();
    std::vector<Operation> running;
    // Emptying the shared list first means nothing reached from the loop can find these operations
    // as running.
    running.swap(state.running);
    for (const Operation& op : running) {
        if (op->webRequest().m_Transfer) {
            TransferWorker::Cancel(op->webRequest().m_Transfer);
        }
        op->DropCompletedHandlers();
    }
    state.due.clear();
}

} // namespace engine::detail
