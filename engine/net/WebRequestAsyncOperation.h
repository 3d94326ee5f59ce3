#pragma once
#include "engine/net/WebRequest.h"
#include "engine/runtime/AsyncOperation.h"

#include <memory>

namespace engine {

namespace detail {
class WebRequestSystem;
}

// The operation of one sent web request: done once the request has finished, with its completion
// raised on the main thread. It keeps its request alive, so a handler can read the answer.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : m_Request(std::move(request)) {}

    WebRequest& webRequest() const noexcept { return *m_Request; }
    const std::shared_ptr<WebRequest>& request() const noexcept { return m_Request; }

private:
    friend class detail::WebRequestSystem;
    using AsyncOperation::DropCompletedHandlers;

    std::shared_ptr<WebRequest> m_Request;
};

} // namespace engine
