#include "engine/base/Delegate.h"

#include <atomic>

namespace engine::detail {

std::uint64_t NextDelegateToken() noexcept {
    // Starts at 1: token 0 means "identified by receiver and function".
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine::detail
