#include "engine/net/CurlLibrary.h"

#include "engine/BuildConfig.h"
#include "engine/base/SharedLibrary.h"
#include "engine/log/Log.h"

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <system_error>

namespace engine::detail {
namespace {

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

struct LoadedCurl {
    CurlLibrary api;
    std::string error; // why the network layer is off, when it is
};

// Opens, binds and sets up libcurl without saying anything, so a worker thread may do it ahead: the
// first use reports a failure, where and when it would have without the early start.
LoadedCurl Load() {
    LoadedCurl loaded;
    void* library = SharedLibrary::Open(build::k_CurlLibrary, loaded.error);
    if (library == nullptr) {
        return loaded;
    }
    if (!BindAll(library, loaded.api)) {
        loaded.error = std::string(build::k_CurlLibrary) + " lacks a function the engine calls";
        return loaded;
    }
    loaded.api.global_init(CURL_GLOBAL_DEFAULT);
    return loaded;
}

std::atomic<bool> s_Opened{false};

// A thread that starts another waits here for the first one to finish.
const LoadedCurl& Loaded() {
    static const LoadedCurl loaded = [] {
        LoadedCurl result = Load();
        s_Opened = true;
        return result;
    }();
    return loaded;
}

} // namespace

const CurlLibrary* Curl() {
    static const CurlLibrary* const curl = []() -> const CurlLibrary* {
        const LoadedCurl& loaded = Loaded();
        if (!loaded.error.empty()) {
            Log::Error("The network layer is off: " + loaded.error);
            return nullptr;
        }
        return &loaded.api;
    }();
    return curl;
}

bool CurlOpened() noexcept {
    return s_Opened;
}

void StartOpeningCurl() {
    static std::once_flag started;
    // Kept until exit, whose destruction of it waits for a load still running.
    static std::future<void> opening;
    try {
        std::call_once(started, [] { opening = std::async(std::launch::async, [] { Loaded(); }); });
    } catch (const std::system_error&) {
        // No thread to spare: the first use opens the library itself.
    }
}

} // namespace engine::detail
