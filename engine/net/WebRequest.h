#pragma once
#include "engine/net/WebRequestResult.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebRequestAsyncOperation;
namespace detail {
struct HttpTransfer;
class WebRequestSystem;
} // namespace detail

// One HTTP request whose answer is kept as text. Made with Get or Post, set up, then sent once with
// SendWebRequest; the transfer runs off the main thread and its completion is delivered on the main
// thread in the frame loop, one request at a time. Only http and https addresses are accepted; TLS
// certificates are always verified against the system's store. Main thread only.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Token {};

public:
    static constexpr double k_DefaultConnectTimeout = 10.0; // seconds
    static constexpr double k_DefaultTimeout = 60.0;        // seconds, the whole transfer
    static constexpr int k_DefaultRedirectLimit = 5;
    static constexpr std::size_t k_DefaultMaxResponseBytes = std::size_t{16} * 1024 * 1024;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/x-www-form-urlencoded");

    WebRequest(Token, std::string method, std::string url);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    const std::string& url() const noexcept { return m_Url; }
    const std::string& method() const noexcept { return m_Method; }

    // Set-up, before SendWebRequest (InvalidOperationError after). Time-outs are in seconds and must be
    // positive; the redirect limit is 0 (follow none) or more; a body larger than maxResponseBytes
    // fails the request.
    void SetRequestHeader(std::string name, std::string value);
    double connectTimeout() const noexcept { return m_ConnectTimeout; }
    void connectTimeout(double seconds);
    double timeout() const noexcept { return m_Timeout; }
    void timeout(double seconds);
    int redirectLimit() const noexcept { return m_RedirectLimit; }
    void redirectLimit(int limit);
    std::size_t maxResponseBytes() const noexcept { return m_MaxResponseBytes; }
    void maxResponseBytes(std::size_t bytes);
    // A file the body of a successful answer is written to (AtomicFile: whole or not at all, missing
    // folders made), on the transfer thread, so a large answer never stalls a frame; the completion
    // comes once the file is whole. The text stays readable too. Empty: nothing is written.
    const std::string& saveResponseTo() const noexcept { return m_SaveTo; }
    void saveResponseTo(std::string path);

    // Starts the transfer and returns its operation; once per request (InvalidOperationError after,
    // or after Dispose). A malformed address or another scheme fails the request at its completion
    // with a ConnectionError, like any other failure. Until the network library is open (the first
    // requests of a run), the address check and the transfer's start wait for the next delivery, so
    // the send does not wait for the library; a refusal still completes in that delivery, in send order.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();

    bool isDone() const noexcept { return m_Done; }
    WebRequestResult result() const noexcept { return m_Result; }
    // The HTTP status of the answer (after redirects); 0 when there was none.
    std::int64_t responseCode() const noexcept { return m_ResponseCode; }
    // Empty on success; otherwise what went wrong ("HTTP/1.1 404 Not Found", "Request aborted", ...).
    const std::string& error() const noexcept { return m_Error; }
    // 0 to 1; 1 once done.
    float downloadProgress() const noexcept;
    // Why the answer could not be written to saveResponseTo; empty when it was (or none was asked).
    // The request's result stays what the transfer gave.
    const std::string& saveError() const noexcept { return m_SaveError; }
    // The body received (also for protocol errors). InvalidOperationError after Dispose.
    const std::string& text() const;

    // Ends an unfinished request: it completes with Aborted at the next delivery. A finished one is
    // not affected.
    void Abort();
    // Aborts an unfinished request and frees its text, which can no longer be read. Result and error
    // stay readable; the completion of an aborted request is still delivered.
    void Dispose();
    bool isDisposed() const noexcept { return m_Disposed; }

private:
    friend class detail::WebRequestSystem;

    void RequireUnsent(const char* what) const;
    // Checks the address and starts the transfer, or records the refusal (under `refusalOrder` when it
    // was taken at the send, else now).
    void Start(std::uint64_t refusalOrder);

    std::string m_Method;
    std::string m_Url;
    std::string m_Body;
    std::vector<std::pair<std::string, std::string>> m_Headers;
    double m_ConnectTimeout = k_DefaultConnectTimeout;
    double m_Timeout = k_DefaultTimeout;
    int m_RedirectLimit = k_DefaultRedirectLimit;
    std::size_t m_MaxResponseBytes = k_DefaultMaxResponseBytes;
    std::string m_SaveTo;

    std::weak_ptr<WebRequestAsyncOperation> m_Operation;
    std::shared_ptr<detail::HttpTransfer> m_Transfer; // while the transfer runs
    std::optional<std::string> m_AddressError;        // set when the address was refused at send
    std::uint64_t m_FinishOrder = 0;                  // delivery order of aborts and refusals
    std::uint64_t m_WaitingStart = 0; // the refusal order taken at send, while Start waits for the library
    bool m_Sent = false;
    bool m_AbortRequested = false;
    bool m_Done = false;
    bool m_Disposed = false;

    WebRequestResult m_Result = WebRequestResult::InProgress;
    std::int64_t m_ResponseCode = 0;
    std::string m_Error;
    std::string m_SaveError;
    std::string m_Text;
};

} // namespace engine
