#pragma once
#include "engine/net/WebRequestResult.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine::detail {

// What the transfer worker needs to run one request; fixed before it is handed over.
struct HttpTransferOptions {
    std::string method;
    std::string url;
    std::string body; // POST only
    std::vector<std::pair<std::string, std::string>> headers;
    long connectTimeoutMs = 0;
    long timeoutMs = 0;
    long redirectLimit = 0;
    std::size_t maxResponseBytes = 0;
    std::string saveTo; // when set, a successful answer's body is written there before the finish
};

// One transfer, shared by the main thread and the worker. The worker writes the outcome, then sets
// `finished` (release); the main thread reads the outcome only after seeing it set (acquire).
struct HttpTransfer {
    explicit HttpTransfer(HttpTransferOptions o) : options(std::move(o)) {}

    const HttpTransferOptions options;
    std::atomic<float> progress{0.0f};
    std::atomic<bool> finished{false};

    // Outcome, written by the worker before `finished`.
    std::uint64_t finishOrder = 0;
    WebRequestResult result = WebRequestResult::InProgress;
    std::int64_t responseCode = 0;
    std::string error;
    std::string body;
    std::string saveError; // why the body could not be written to options.saveTo
};

// Order numbers of finishes across threads, so a frame delivers completions in the order they happened.
std::uint64_t NextFinishOrder() noexcept;

} // namespace engine::detail
