/*
 * Keeps requests in a map sorted from high to low, so the next one is always at the front.
 */
#include "services/popups/PopupPriorityQueue.h"

#include "engine/base/Error.h"

#include <algorithm>
#include <utility>

namespace Corvane::PopupManagement {

void PopupPriorityQueue::Enqueue(RequestPtr request, int priority) {
    // With keys 30, 10 a new 10 goes to the end and a new 20 goes before the 10.
    m_Requests.emplace_hint(m_Requests.upper_bound(priority), priority, std::move(request));
}

PopupPriorityQueue::RequestPtr PopupPriorityQueue::Dequeue() {
    if (m_Requests.empty()) {
        throw engine::InvalidOperationError("The popup queue is empty");
    }
    RequestPtr first = std::move(m_Requests.begin()->second);
    m_Requests.erase(m_Requests.begin());
    return first;
}

// Compares addresses among waiting requests only; a popup being shown has already left the queue.
bool PopupPriorityQueue::Contains(const IPopup* popup) const {
    return std::any_of(m_Requests.begin(), m_Requests.end(),
                       [popup](const auto& entry) { return entry.second && entry.second->popup == popup; });
}

} // namespace Corvane::PopupManagement
