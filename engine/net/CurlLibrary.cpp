/*
 * Opens libcurl at run time and hands out a table of its functions. Curl() runs Load once, which
 * opens the library, binds every entry and initializes libcurl before the table is returned. A
 * failure in opening or binding is logged and gives nullptr, and that answer is kept, so there is
 * no second attempt.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/BuildConfig.h"
#include "engine/base/SharedLibrary.h"
#include "engine/log/Log.h"

#include <atomic>
#include <string>

namespace engine::detail {
namespace {

// Stops at the first name that can't be bound, leaving later entries null. Load then withholds the
// whole table, so callers need no check per function.
bool BindAll(void* library, CurlLibrary& c) {
    using L = SharedLibrary;
    return L::Bind(library, "curl_global_init", c.global_init) && L::Bind(library, "curl_free", c.free) &&
           L::Bind(library, "curl_easy_init", c.easy_init) &&
           L::Bind(library, "curl_easy_cleanup", c.easy_cleanup) &&
           L::Bind(library, "curl_easy_setopt", c.easy_setopt) &&
           L::Bind(library, "curl_easy_getinfo", c.easy_getinfo) &&
           L::Bind(library, "curl_easy_strerror", c.easy_strerror) &&
           L::Bind(library, "curl_slist_append", c.slist_append) &&
           L::Bind(library, "curl_slist_free_all", c.slist_free_all) &&
           L::Bind(library, "curl_multi_init", c.multi_init) &&
           L::Bind(library, "curl_multi_cleanup", c.multi_cleanup) &&
           L::Bind(library, "curl_multi_setopt", c.multi_setopt) &&
           L::Bind(library, "curl_multi_add_handle", c.multi_add_handle) &&
           L::Bind(library, "curl_multi_remove_handle", c.multi_remove_handle) &&
           L::Bind(library, "curl_multi_perform", c.multi_perform) &&
           L::Bind(library, "curl_multi_poll", c.multi_poll) &&
           L::Bind(library, "curl_multi_wakeup", c.multi_wakeup) &&
           L::Bind(library, "curl_multi_info_read", c.multi_info_read) &&
           L::Bind(library, "curl_url", c.url) && L::Bind(library, "curl_url_cleanup", c.url_cleanup) &&
           L::Bind(library, "curl_url_set", c.url_set) && L::Bind(library, "curl_url_get", c.url_get) &&
           L::Bind(library, "curl_url_strerror", c.url_strerror);
}

const CurlLibrary* Load() {
    // Static because callers keep the returned pointer for the life of the process.
    static CurlLibrary curl;
    std::string error;
    void* library = SharedLibrary::Open(build::k_CurlLibrary, error);
    if (library == nullptr) {
        Log::Error("The network layer is off: " + error);
        return nullptr;
    }
    if (!BindAll(library, curl)) {
        Log::Error(std::string("The network layer is off: ") + build::k_CurlLibrary +
                   " lacks a function the engine calls");
        return nullptr;
    }
    curl.global_init(CURL_GLOBAL_DEFAULT);
    return &curl;
}

// Separate from the static in Curl(), so CurlOpened() can be asked without causing a load.
std::atomic<bool> s_Opened{false};

} // namespace

const CurlLibrary* Curl() {
    // Initialization of a local static is thread-safe: threads arriving together wait for one
    // Load, so global_init runs once.
    static const CurlLibrary* const curl = [] {
        const CurlLibrary* loaded = Load();
        // Set on failure too: it says that the attempt is over, not that libcurl is usable.
        s_Opened = true;
        return loaded;
    }();
    return curl;
}

bool CurlOpened() noexcept {
    return s_Opened;
}

} // namespace engine::detail
