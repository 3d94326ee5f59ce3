#pragma once
#include "engine/net/HttpTransfer.h"

#include <chrono>
#include <memory>

namespace engine::detail {

// The one thread that runs every transfer (a libcurl multi handle), started on first use. Submit and
// Cancel only queue a command and wake it; nothing here waits on the network.
class TransferWorker {
public:
    static void Submit(std::shared_ptr<HttpTransfer> transfer);
    // Drops a transfer that is still running; one that already finished is not affected.
    static void Cancel(const std::shared_ptr<HttpTransfer>& transfer);
    // Ends the thread, waiting at most `bound` for it; a thread still stuck after that (a slow name
    // lookup) is left to end on its own. The next Submit starts a new one.
    static void Stop(std::chrono::milliseconds bound);
};

} // namespace engine::detail
