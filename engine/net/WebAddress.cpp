/*
 * Decides whether a request address may be used, by letting libcurl's URL parser split it and
 * testing the parts. CheckWebAddress goes from emptiness through syntax, scheme and host to the
 * loopback switch, and the first failed test gives the returned text. The switch is one atomic
 * flag for the whole process, read at each check.
 */
#include "engine/net/WebAddress.h"

#include "engine/net/CurlLibrary.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>

namespace engine::detail {
namespace {

// Only reached once the address check has found libcurl loaded.
const CurlLibrary& Api() {
    return *Curl();
}

// Handles and strings from libcurl's URL functions must be released by libcurl too, so both
// deleters call into the loaded library.
struct UrlDeleter {
    void operator()(CURLU* url) const { Api().url_cleanup(url); }
};
struct TextDeleter {
    void operator()(char* text) const { Api().free(text); }
};

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative char values.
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

std::optional<std::string> CheckWebAddress(const std::string& url) {
    if (url.empty()) {
        return "Malformed URL: the address is empty";
    }
    if (Curl() == nullptr) {
        return "The network layer could not be set up";
    }
    std::unique_ptr<CURLU, UrlDeleter> parsed(Api().url());
    if (!parsed) {
        return "Malformed URL: out of memory";
    }
    // Unknown schemes parse too, so they are reported as refused schemes rather than as bad text.
    const CURLUcode code = Api().url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (code != CURLUE_OK) {
        return std::string("Malformed URL: ") + Api().url_strerror(code);
    }
    char* rawScheme = nullptr;
    if (Api().url_get(parsed.get(), CURLUPART_SCHEME, &rawScheme, 0) != CURLUE_OK) {
        return "Malformed URL: no scheme";
    }
    // Owned straight away, so each return below frees it.
    const std::unique_ptr<char, TextDeleter> scheme(rawScheme);
    const std::string name = Lower(scheme.get());
    if (name != "http" && name != "https") {
        return "Unsupported protocol \"" + name + "\": only http and https addresses are accepted";
    }
    char* rawHost = nullptr;
    if (Api().url_get(parsed.get(), CURLUPART_HOST, &rawHost, 0) != CURLUE_OK) {
        return "Malformed URL: no host";
    }
    const std::unique_ptr<char, TextDeleter> host(rawHost);
    if (host == nullptr || host.get()[0] == '\0') {
        return "Malformed URL: no host";
    }
    // Comes last because it needs the parsed host, which has no port: "localhost:8080" is compared
    // as "localhost" and passes.
    if (IsLoopbackOnly() && !IsLoopbackHost(host.get())) {
        return "Refused: this run may ask loopback addresses only";
    }
    return std::nullopt;
}

} // namespace engine::detail
