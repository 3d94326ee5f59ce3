#pragma once
#include <cstddef>
#include <memory>

namespace engine {
class WebRequestAsyncOperation;
}

namespace engine::detail {

// The main-thread side of web requests: the operations still running, and their delivery in the
// frame loop's early phase (after time advances). Installed with the first request sent.
class WebRequestSystem {
public:
    // Takes a sent operation in; its completion comes at a later delivery.
    static void Track(std::shared_ptr<WebRequestAsyncOperation> operation);
    // The frame hook: progress of running requests, then every finished one, one at a time in the
    // order they finished. With nothing running it returns at once (no allocation, no lock).
    static void Update();
    // At quit: every running request is aborted and its completion delivered at once.
    static void AbortAll();
    // For a fresh engine: every running request is dropped without a completion.
    static void DropAll();
    static std::size_t runningCount() noexcept;
};

} // namespace engine::detail
