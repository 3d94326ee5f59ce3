/*
 * Runs HTTP transfers on a background thread that drives one libcurl multi handle. Submit and
 * Cancel queue a transfer under a mutex and wake the thread, which in each round takes both
 * queues, starts and drops transfers, lets libcurl move data and finishes what is done. The
 * callbacks collect the body and status line in an Easy, and Finish hands the outcome to the
 * HttpTransfer before it raises the finished flag with release order. Lock order is s_HandleMutex
 * first, then the mutex in WorkerShared; the worker thread takes only the second.
 */
#include "engine/net/TransferWorker.h"

#include "engine/net/CurlLibrary.h"
#include "engine/net/WebAddress.h"
#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::detail {
namespace {

// Upper bounds for one wait in multi_poll. Socket activity or a multi_wakeup ends it sooner, so a
// new command does not sit out the idle second.
constexpr int k_IdlePollMs = 1000;
constexpr int k_BusyPollMs = 50;
constexpr const char* k_UserAgent = "ZR/1";
// As browsers do: more transfers to one host wait for a free connection instead of flooding it.
constexpr long k_MaxHostConnections = 6;

// Everything below the worker's multi handle runs only once that handle exists, so libcurl is loaded.
const CurlLibrary& Api() {
    return *Curl();
}

// State shared by the main thread and one worker thread. The worker holds it too, so a worker that
// outlives a bounded stop still has everything it touches.
struct WorkerShared {
    // Without the library, or when multi_init fails, the handle stays null. Ensure then starts no
    // thread, and Submit finishes the transfer with an error.
    WorkerShared() : multi(Curl() != nullptr ? Curl()->multi_init() : nullptr) {
        if (multi != nullptr) {
            Api().multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, k_MaxHostConnections);
        }
    }
    // Runs on whichever thread lets go last: the one that stopped the worker, or a detached worker
    // when it ends.
    ~WorkerShared() {
        if (multi != nullptr) {
            Api().multi_cleanup(multi);
        }
    }
    WorkerShared(const WorkerShared&) = delete;
    WorkerShared& operator=(const WorkerShared&) = delete;

    // Set once at construction, so it is read without the lock. The fields after the mutex are
    // shared by both threads and need it held.
    CURLM* const multi;
    std::mutex mutex;
    std::condition_variable exitedSignal;
    std::vector<std::shared_ptr<HttpTransfer>> added;
    std::vector<std::shared_ptr<HttpTransfer>> cancelled;
    bool stop = false;
    bool exited = false;
};

// One running transfer on the worker: the easy handle and what its callbacks write into.
class Easy {
public:
    explicit Easy(std::shared_ptr<HttpTransfer> transfer)
        : m_Transfer(std::move(transfer)), m_Handle(Api().easy_init()) {
        // libcurl does not fill the buffer for every error. Starting empty lets Finish tell when
        // to fall back to easy_strerror.
        m_ErrorBuffer[0] = '\0';
    }
    ~Easy() {
        if (m_Handle != nullptr) {
            Api().easy_cleanup(m_Handle);
        }
        // libcurl uses the header list without copying it, so the list goes only after the handle.
        // A null list is fine here.
        Api().slist_free_all(m_Headers);
    }
    // The callbacks get this object's address, so it must not move. That is why the loop keeps
    // each one behind a unique_ptr.
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;

    CURL* handle() const noexcept { return m_Handle; }
    const std::shared_ptr<HttpTransfer>& transfer() const noexcept { return m_Transfer; }

    bool Configure();
    void Finish(CURLcode code);

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);

    void Fail(WebRequestResult result, std::string error);

    std::shared_ptr<HttpTransfer> m_Transfer;
    CURL* m_Handle;
    curl_slist* m_Headers = nullptr;
    char m_ErrorBuffer[CURL_ERROR_SIZE];
    std::string m_Body;
    std::string m_StatusLine;
    bool m_TooLarge = false;
    bool m_HeadersDone = false; // the blank line after the last answer's headers came
};

// Counts the body as it arrives, since a server need not announce its length. With a limit of 16
// bytes and 10 stored, 6 more are kept, but 8 more would make 18 and are refused. m_TooLarge then
// lets Finish tell this from other write errors.
size_t Easy::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& easy = *static_cast<Easy*>(self);
    const size_t bytes = size * count;
    if (easy.m_Body.size() + bytes > easy.m_Transfer->options.maxResponseBytes) {
        easy.m_TooLarge = true;
        return 0; // ends the transfer with a write error
    }
    easy.m_Body.append(data, bytes);
    return bytes;
}

// Keeps the last status line without its line end. After a redirect, "HTTP/1.1 302 Found" is
// replaced by "HTTP/1.1 200 OK", and m_HeadersDone falls back to false until the new header block
// ends. The data has no terminating zero, hence the view with a length.
size_t Easy::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& easy = *static_cast<Easy*>(self);
    const size_t bytes = size * count;
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) { // every status line, so the last one is the final answer's
        const auto end = line.find_last_not_of("\r\n");
        easy.m_StatusLine.assign(line.substr(0, end == std::string_view::npos ? 0 : end + 1));
        easy.m_HeadersDone = false;
    } else if (line == "\r\n" || line == "\n") {
        easy.m_HeadersDone = true;
    }
    return bytes;
}

int Easy::OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& easy = *static_cast<Easy*>(self);
    // The total is 0 while the size is unknown; progress then keeps its value, and the division by
    // zero is avoided. 25 of 100 bytes give 0.25.
    if (total > 0) {
        const float ratio = static_cast<float>(static_cast<double>(now) / static_cast<double>(total));
        easy.m_Transfer->progress.store(std::clamp(ratio, 0.0f, 1.0f), std::memory_order_relaxed);
    }
    return 0;
}

// Prepares the handle before it joins the multi handle. On false the caller must finish the
// transfer itself, since libcurl will never report it.
bool Easy::Configure() {
    if (m_Handle == nullptr) {
        return false;
    }
    const HttpTransferOptions& o = m_Transfer->options;
    bool ok = Api().easy_setopt(m_Handle, CURLOPT_URL, o.url.c_str()) == CURLE_OK;
    // Only the two web schemes, also after redirects; certificates are always checked.
    ok = ok && Api().easy_setopt(m_Handle, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && Api().easy_setopt(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    Api().easy_setopt(m_Handle, CURLOPT_SSL_VERIFYPEER, 1L);
    Api().easy_setopt(m_Handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // With a limit of 0 a redirect is itself the final answer: a 302 is below 400, so Finish
    // reports Success with code 302.
    Api().easy_setopt(m_Handle, CURLOPT_FOLLOWLOCATION, o.redirectLimit > 0 ? 1L : 0L);
    Api().easy_setopt(m_Handle, CURLOPT_MAXREDIRS, o.redirectLimit);
    Api().easy_setopt(m_Handle, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
    Api().easy_setopt(m_Handle, CURLOPT_TIMEOUT_MS, o.timeoutMs);
    // Keeps libcurl from using signals for its time-outs, which would not suit a process with
    // several threads.
    Api().easy_setopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    Api().easy_setopt(m_Handle, CURLOPT_ERRORBUFFER, m_ErrorBuffer);
    Api().easy_setopt(m_Handle, CURLOPT_USERAGENT, k_UserAgent);
    Api().easy_setopt(m_Handle, CURLOPT_ACCEPT_ENCODING, "");
    // Refuses a body whose announced length is too large before it is read. A limit of 0 switches
    // this check off in libcurl, yet OnBody still refuses the first byte.
    Api().easy_setopt(m_Handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxResponseBytes));
    Api().easy_setopt(m_Handle, CURLOPT_WRITEFUNCTION, &Easy::OnBody);
    Api().easy_setopt(m_Handle, CURLOPT_WRITEDATA, this);
    Api().easy_setopt(m_Handle, CURLOPT_HEADERFUNCTION, &Easy::OnHeader);
    Api().easy_setopt(m_Handle, CURLOPT_HEADERDATA, this);
    // libcurl calls the progress function only when this option is off.
    Api().easy_setopt(m_Handle, CURLOPT_NOPROGRESS, 0L);
    Api().easy_setopt(m_Handle, CURLOPT_XFERINFOFUNCTION, &Easy::OnProgress);
    Api().easy_setopt(m_Handle, CURLOPT_XFERINFODATA, this);
    if (o.method == "POST") {
        Api().easy_setopt(m_Handle, CURLOPT_POST, 1L);
        // With an explicit size the body may contain zero bytes; otherwise libcurl would measure
        // it as a C string.
        Api().easy_setopt(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(o.body.size()));
        Api().easy_setopt(m_Handle, CURLOPT_POSTFIELDS, o.body.data()); // the transfer owns the body
    }
    for (const auto& [name, value] : o.headers) {
        const std::string line = name + ": " + value;
        // A failed append returns null and leaves the old list intact, so m_Headers is replaced
        // only on success and the destructor can still free it.
        curl_slist* grown = Api().slist_append(m_Headers, line.c_str());
        if (grown == nullptr) {
            return false;
        }
        m_Headers = grown;
    }
    if (m_Headers != nullptr) {
        Api().easy_setopt(m_Handle, CURLOPT_HTTPHEADER, m_Headers);
    }
    return ok;
}

// Only records the outcome. The transfer is not published until Finish sets the finished flag.
void Easy::Fail(WebRequestResult result, std::string error) {
    m_Transfer->result = result;
    m_Transfer->error = std::move(error);
}

// Off the main thread: a large answer's write and sync would stall a frame. The finish follows, so the
// completion sees the file whole.
void SaveBody(HttpTransfer& t) {
    if (t.options.saveTo.empty()) {
        return;
    }
    // An exception leaving the thread function would end the process. A failed write therefore
    // goes into saveError, and the result stays Success.
    try {
        AtomicFile::Write(std::filesystem::path(t.options.saveTo), t.body);
    } catch (const std::exception& e) {
        t.saveError = e.what();
    }
}

// The order of the cases matters. A body over the limit ends with a plain write error code, so
// m_TooLarge is tested before the general failure. An HTTP error still arrives as CURLE_OK, so the
// status is looked at last: a 404 keeps its body and has its status line as the error.
void Easy::Finish(CURLcode code) {
    HttpTransfer& t = *m_Transfer;
    long status = 0;
    Api().easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
    t.responseCode = status;
    if (code == CURLE_OUT_OF_MEMORY && !m_HeadersDone) {
        // libcurl refuses a header past its own limit as "Out of memory".
        Fail(WebRequestResult::ConnectionError, "The response header is too large");
    } else if (m_TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        Fail(WebRequestResult::DataProcessingError, "The response body is larger than the limit of " +
                                                        std::to_string(t.options.maxResponseBytes) +
                                                        " bytes");
    } else if (code != CURLE_OK) {
        Fail(WebRequestResult::ConnectionError,
             m_ErrorBuffer[0] != '\0' ? m_ErrorBuffer : Api().easy_strerror(code));
    } else if (status >= 400) {
        t.body = std::move(m_Body);
        Fail(WebRequestResult::ProtocolError,
             m_StatusLine.empty() ? "HTTP " + std::to_string(status) : m_StatusLine);
    } else {
        t.body = std::move(m_Body);
        t.result = WebRequestResult::Success;
        SaveBody(t);
    }
    t.progress.store(1.0f, std::memory_order_relaxed);
    t.finishOrder = NextFinishOrder();
    // Must stay the last write. The release order makes the plain fields above visible to a thread
    // that reads the flag with acquire order.
    t.finished.store(true, std::memory_order_release);
}

// Ends a transfer that never ran: on the worker when its set-up fails, or on the submitting thread
// when there is no multi handle.
void FinishUnstarted(HttpTransfer& t, std::string error) {
    t.result = WebRequestResult::ConnectionError;
    t.error = std::move(error);
    t.finishOrder = NextFinishOrder();
    t.finished.store(true, std::memory_order_release);
}

class WorkerLoop {
public:
    explicit WorkerLoop(std::shared_ptr<WorkerShared> shared) : m_Shared(std::move(shared)) {}

    void Run() {
        while (TakeCommands()) {
            Start();
            // Comes after Start, so a transfer submitted and cancelled within the same round is
            // already in m_Live and can be found.
            Drop();
            int running = 0;
            Api().multi_perform(m_Shared->multi, &running);
            // Comes before the wait, so finished transfers are published at once and the poll time
            // fits what is still live.
            Reap();
            Api().multi_poll(m_Shared->multi, nullptr, 0, m_Live.empty() ? k_IdlePollMs : k_BusyPollMs,
                             nullptr);
        }
        // Handles must leave the multi handle before it is cleaned up. Transfers dropped here, and
        // commands taken in the last round, do not get their finished flag set.
        while (!m_Live.empty()) {
            Remove(m_Live.size() - 1);
        }
        std::lock_guard lock(m_Shared->mutex);
        m_Shared->exited = true;
        m_Shared->exitedSignal.notify_all();
    }

private:
    // Swaps the queues with emptied vectors, so the lock is not held while libcurl works and
    // Submit and Cancel are not kept waiting by the network.
    bool TakeCommands() {
        std::lock_guard lock(m_Shared->mutex);
        m_Added.clear();
        m_Cancelled.clear();
        m_Added.swap(m_Shared->added);
        m_Cancelled.swap(m_Shared->cancelled);
        return !m_Shared->stop;
    }

    void Start() {
        for (auto& transfer : m_Added) {
            auto easy = std::make_unique<Easy>(transfer);
            if (!easy->Configure() || Api().multi_add_handle(m_Shared->multi, easy->handle()) != CURLM_OK) {
                FinishUnstarted(*transfer, "The request could not be set up");
                continue;
            }
            m_Live.push_back(std::move(easy));
        }
    }

    void Drop() {
        for (const auto& transfer : m_Cancelled) {
            const auto it = std::find_if(m_Live.begin(), m_Live.end(),
                                         [&](const auto& easy) { return easy->transfer() == transfer; });
            // A transfer that was already reaped is no longer in the list, so a late cancel does
            // nothing.
            if (it != m_Live.end()) {
                Remove(static_cast<std::size_t>(it - m_Live.begin()));
            }
        }
    }

    void Reap() {
        int left = 0;
        while (CURLMsg* message = Api().multi_info_read(m_Shared->multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            const auto it = std::find_if(m_Live.begin(), m_Live.end(), [&](const auto& easy) {
                return easy->handle() == message->easy_handle;
            });
            if (it != m_Live.end()) {
                (*it)->Finish(message->data.result);
                // The message belongs to libcurl and does not survive the removal, so Finish has
                // to take its result first.
                Remove(static_cast<std::size_t>(it - m_Live.begin()));
            }
        }
    }

    void Remove(std::size_t index) {
        // libcurl wants a handle out of the multi handle before easy_cleanup, which the erase
        // below triggers through the destructor.
        Api().multi_remove_handle(m_Shared->multi, m_Live[index]->handle());
        m_Live.erase(m_Live.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::shared_ptr<WorkerShared> m_Shared;
    std::vector<std::unique_ptr<Easy>> m_Live;
    std::vector<std::shared_ptr<HttpTransfer>> m_Added;
    std::vector<std::shared_ptr<HttpTransfer>> m_Cancelled;
};

// The worker of the process: started by the first Submit after start-up or a Stop.
struct WorkerHandle {
    std::shared_ptr<WorkerShared> shared;
    std::thread thread;

    ~WorkerHandle() { StopFor(std::chrono::milliseconds(500)); }

    void Ensure() {
        // A failed set-up also leaves shared filled, so it is not tried again until a Stop has
        // cleared it.
        if (shared) {
            return;
        }
        shared = std::make_shared<WorkerShared>();
        if (shared->multi != nullptr) {
            // The loop holds its own reference to the shared state, which keeps it alive after a
            // detach.
            thread = std::thread([loop = WorkerLoop(shared)]() mutable { loop.Run(); });
        }
    }

    void StopFor(std::chrono::milliseconds bound) {
        if (!shared || !thread.joinable()) {
            shared.reset();
            return;
        }
        bool exited = false;
        {
            std::unique_lock lock(shared->mutex);
            shared->stop = true;
            Api().multi_wakeup(shared->multi);
            // The wait releases the mutex, which the worker needs both to see the stop flag and to
            // set exited. The wakeup before it cuts a running poll short.
            exited = shared->exitedSignal.wait_for(lock, bound, [&] { return shared->exited; });
        }
        if (exited) {
            // The worker sets exited as its last step, so this join is brief.
            thread.join();
        } else {
            thread.detach();
        }
        shared.reset();
    }
};

// Guards the worker handle. Stop keeps it during its wait, so a Submit or Cancel made meanwhile
// can block for up to the bound.
std::mutex s_HandleMutex;

WorkerHandle& Handle() {
    static WorkerHandle handle;
    return handle;
}

} // namespace

// Counts from 1, which leaves 0 free to mean that no number was taken. Relaxed order is enough, as
// only the counter's own sequence matters.
std::uint64_t NextFinishOrder() noexcept {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void TransferWorker::Submit(std::shared_ptr<HttpTransfer> transfer) {
    std::lock_guard handleLock(s_HandleMutex);
    WorkerHandle& handle = Handle();
    handle.Ensure();
    if (handle.shared->multi == nullptr) {
        FinishUnstarted(*transfer, "The network layer could not be set up");
        return;
    }
    std::lock_guard lock(handle.shared->mutex);
    handle.shared->added.push_back(std::move(transfer));
    Api().multi_wakeup(handle.shared->multi);
}

void TransferWorker::Cancel(const std::shared_ptr<HttpTransfer>& transfer) {
    std::lock_guard handleLock(s_HandleMutex);
    WorkerHandle& handle = Handle();
    // Does not start a worker: without one there is nothing to drop.
    if (!handle.shared || handle.shared->multi == nullptr) {
        return;
    }
    std::lock_guard lock(handle.shared->mutex);
    handle.shared->cancelled.push_back(transfer);
    Api().multi_wakeup(handle.shared->multi);
}

void TransferWorker::Stop(std::chrono::milliseconds bound) {
    std::lock_guard handleLock(s_HandleMutex);
    Handle().StopFor(bound);
}

} // namespace engine::detail
