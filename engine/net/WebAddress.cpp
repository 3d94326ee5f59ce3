#include "engine/net/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>

namespace engine::detail {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::atomic<bool> s_LoopbackOnly{false};

bool IsLoopbackHost(const std::string& host) {
    const std::string name = Lower(host);
    return name == "localhost" || name == "[::1]" || name == "::1" || name.rfind("127.", 0) == 0;
}

} // namespace

void SetLoopbackOnly(bool loopbackOnly) noexcept {
    s_LoopbackOnly = loopbackOnly;
}

bool IsLoopbackOnly() noexcept {
    return s_LoopbackOnly;
}

void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::optional<std::string> CheckWebAddress(const std::string& url) {
    EnsureCurl();
    if (url.empty()) {
        return "Malformed URL: the address is empty";
    }
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) {
        return "Malformed URL: out of memory";
    }
    // Unknown schemes parse too, so they are reported as refused schemes rather than as bad text.
    const CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (code != CURLUE_OK) {
        return std::string("Malformed URL: ") + curl_url_strerror(code);
    }
    char* rawScheme = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &rawScheme, 0) != CURLUE_OK) {
        return "Malformed URL: no scheme";
    }
    const std::unique_ptr<char, TextDeleter> scheme(rawScheme);
    const std::string name = Lower(scheme.get());
    if (name != "http" && name != "https") {
        return "Unsupported protocol \"" + name + "\": only http and https addresses are accepted";
    }
    char* rawHost = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &rawHost, 0) != CURLUE_OK) {
        return "Malformed URL: no host";
    }
    const std::unique_ptr<char, TextDeleter> host(rawHost);
    if (host == nullptr || host.get()[0] == '\0') {
        return "Malformed URL: no host";
    }
    if (IsLoopbackOnly() && !IsLoopbackHost(host.get())) {
        return "Refused: this run may ask loopback addresses only";
    }
    return std::nullopt;
}

} // namespace engine::detail
