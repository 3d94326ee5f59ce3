/*
 * Gathers the settings of one HTTP request, checks them and hands them to the transfer worker
 * once. The setters work until SendWebRequest, which creates the operation, starts the transfer or
 * postpones that, and registers the operation with WebRequestSystem. Refusals and aborts draw
 * their number from the same counter as finished transfers, so the outcomes can be put in one
 * order.
 */
#include "engine/net/WebRequest.h"

#include "engine/base/Error.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/TransferWorker.h"
#include "engine/net/WebAddress.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/net/WebRequestSystem.h"

#include <cmath>

namespace engine {
namespace {

// Rounds up so that a tiny positive time does not become 0, which libcurl does not treat as a
// time-out of zero: 0.0004 seconds give 1 ms.
long ToMilliseconds(double seconds) {
    return static_cast<long>(std::ceil(seconds * 1000.0));
}

void RequirePositive(double seconds, const char* what) {
    // The negated comparison also catches NaN, for which every comparison is false; isfinite then
    // catches infinity.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        throw ArgumentOutOfRangeError(std::string(what) + " must be a positive number of seconds");
    }
}

} // namespace

// Token is private, so outside code must use Get or Post, while make_shared can still reach the
// public constructor.
WebRequest::WebRequest(Token, std::string method, std::string url)
    : m_Method(std::move(method)), m_Url(std::move(url)) {}

WebRequest::~WebRequest() {
    // A request dropped by a fresh engine may still be known to the worker; let it go there too.
    if (m_Transfer && !m_Done) {
        detail::TransferWorker::Cancel(m_Transfer);
    }
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Token{}, "GET", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::make_shared<WebRequest>(Token{}, "POST", std::move(url));
    request->m_Body = std::move(body);
    request->m_Headers.emplace_back("Content-Type", std::move(contentType));
    return request;
}

void WebRequest::RequireUnsent(const char* what) const {
    if (m_Sent || m_Disposed) {
        throw InvalidOperationError(std::string(what) + " is only possible before the request is sent");
    }
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    RequireUnsent("Setting a header");
    // A line break would begin a new header line in the request, and a colon would end the name
    // early.
    if (name.empty() || name.find_first_of(":\r\n") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        throw ArgumentError("A request header needs a name without ':' and no line breaks in name or value");
    }
    // Appends without replacing, so the same name set twice gives two entries. Post has already
    // added a Content-Type.
    m_Headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::connectTimeout(double seconds) {
    RequireUnsent("Changing the connect time-out");
    RequirePositive(seconds, "The connect time-out");
    m_ConnectTimeout = seconds;
}

void WebRequest::timeout(double seconds) {
    RequireUnsent("Changing the time-out");
    RequirePositive(seconds, "The time-out");
    m_Timeout = seconds;
}

void WebRequest::redirectLimit(int limit) {
    RequireUnsent("Changing the redirect limit");
    if (limit < 0) {
        throw ArgumentOutOfRangeError("The redirect limit cannot be negative");
    }
    m_RedirectLimit = limit;
}

void WebRequest::maxResponseBytes(std::size_t bytes) {
    RequireUnsent("Changing the response size limit");
    m_MaxResponseBytes = bytes;
}

void WebRequest::saveResponseTo(std::string path) {
    RequireUnsent("Changing the file the answer is saved to");
    m_SaveTo = std::move(path);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (m_Sent || m_Disposed) {
        throw InvalidOperationError("A web request can be sent only once, and not after Dispose");
    }
    m_Sent = true;
    auto operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    // Held weakly, because the operation owns the request; a strong pointer back would keep both
    // alive for good.
    m_Operation = operation;
    // A request aborted before its send starts no transfer but is still tracked, and Abort has
    // already given it a finish number.
    if (!m_AbortRequested) {
        if (detail::CurlOpened()) {
            Start(0);
        } else {
            // The library opens at the next delivery, not in the middle of a start; a refusal found then
            // is delivered where one found now would have been.
            m_WaitingStart = detail::NextFinishOrder();
        }
    }
    detail::WebRequestSystem::Track(operation);
    return operation;
}

void WebRequest::Start(std::uint64_t refusalOrder) {
    m_AddressError = detail::CheckWebAddress(m_Url);
    if (m_AddressError) {
        // A refusal found late keeps its place from the send: with 7 taken then, it stays 7 even
        // if others have since drawn 8 and 9. A value of 0 means a number is drawn now.
        m_FinishOrder = refusalOrder != 0 ? refusalOrder : detail::NextFinishOrder();
    } else {
        // The values are matched by position, so their order must follow HttpTransferOptions.
        detail::HttpTransferOptions options{m_Method,
                                            m_Url,
                                            m_Body,
                                            m_Headers,
                                            ToMilliseconds(m_ConnectTimeout),
                                            ToMilliseconds(m_Timeout),
                                            m_RedirectLimit,
                                            m_MaxResponseBytes,
                                            m_SaveTo};
        m_Transfer = std::make_shared<detail::HttpTransfer>(std::move(options));
        detail::TransferWorker::Submit(m_Transfer);
    }
}

float WebRequest::downloadProgress() const noexcept {
    if (m_Done) {
        return 1.0f;
    }
    return m_Transfer ? m_Transfer->progress.load(std::memory_order_relaxed) : 0.0f;
}

const std::string& WebRequest::text() const {
    if (m_Disposed) {
        throw InvalidOperationError(
            "The web request was disposed: its downloaded text can no longer be read");
    }
    return m_Text;
}

void WebRequest::Abort() {
    // A second call must not draw a new number, which would move the request back in the order.
    if (m_Done || m_AbortRequested) {
        return;
    }
    m_AbortRequested = true;
    m_FinishOrder = detail::NextFinishOrder();
    if (m_Transfer) {
        // This only queues the drop; the worker may still finish the transfer before it takes the
        // command.
        detail::TransferWorker::Cancel(m_Transfer);
    }
}

void WebRequest::Dispose() {
    if (m_Disposed) {
        return;
    }
    // Has no effect on a finished request, whose result stays as it was.
    Abort();
    m_Disposed = true;
    // Swapping with an empty string gives the memory back, whereas clear could keep the capacity.
    std::string().swap(m_Text);
}

} // namespace engine
