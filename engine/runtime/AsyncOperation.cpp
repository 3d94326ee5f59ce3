#include "engine/runtime/AsyncOperation.h"

#include <algorithm>

namespace engine {

AsyncOperation::CompletedHandler AsyncOperation::AddCompleted(CompletedHandler handler) {
    if (handler.IsNull()) {
        return handler;
    }
    if (m_Done) {
        handler(*this);
        return handler;
    }
    return m_Completed.Add(std::move(handler));
}

void AsyncOperation::SetProgress(float value) noexcept {
    if (!m_Done) {
        m_Progress = std::clamp(value, 0.0f, 1.0f);
    }
}

void AsyncOperation::Complete() {
    if (m_Done) {
        return;
    }
    m_Progress = 1.0f;
    m_Done = true;
    // Keep the operation alive while its handlers run, even if one drops the last reference.
    std::shared_ptr<AsyncOperation> keep;
    try {
        keep = shared_from_this();
    } catch (const std::bad_weak_ptr&) {
    }
    m_Completed.Invoke(*this);
    m_Completed = Event<AsyncOperation&>();
}

} // namespace engine
