#pragma once
#include "services/popups/ShowPopupRequest.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>

namespace Corvane::PopupManagement {

// Show requests by priority: the highest comes out first, equal priorities in arrival order, so the
// shown order never depends on the container.
class PopupPriorityQueue {
public:
    using RequestPtr = std::shared_ptr<ShowPopupRequest>;

    void Enqueue(RequestPtr request, int priority);
    // The next request; the queue must not be empty.
    RequestPtr Dequeue();
    bool Contains(const IPopup* popup) const;
    void Clear() noexcept { m_Requests.clear(); }
    std::size_t count() const noexcept { return m_Requests.size(); }
    bool empty() const noexcept { return m_Requests.empty(); }

private:
    // A multimap keeps equal keys in insertion order.
    std::multimap<int, RequestPtr, std::greater<int>> m_Requests;
};

} // namespace Corvane::PopupManagement
