/*
 * Reads remote values from the GameAnalytics SDK as text and converts them to the type asked for.
 * Initialize starts the SDK if needed and hands a frame-by-frame wait to the remote-config
 * manager, which ends in the fetch event. The typed getters other than GetString share one path:
 * fetch the text, parse it, and fall back to the caller's default if either step yields nothing.
 * No value is cached here, so each read asks the SDK again.
 */
#include "live/remoteconfig/GameAnalyticsRemoteConfigService.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Culture.h"
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"
#include "engine/log/Log.h"
#include "engine/runtime/Waits.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "live/remoteconfig/RemoteConfigManager.h"

#include <cctype>
#include <exception>
#include <optional>

using engine::GameAnalyticsSdk;

namespace Corvane::RemoteConfigManagement {

namespace {

// The SDK's text for the key, when its configs are ready.
std::optional<std::string> RemoteText(const std::string& key) {
    const GameAnalyticsSdk& sdk = GameAnalyticsSdk::Current();
    // No text at all, as opposed to an empty one, tells ReadOr that the configs are not ready.
    if (!sdk.IsRemoteConfigsReady()) return std::nullopt;
    return sdk.GetRemoteConfigsValueAsString(key, "");
}

// Accepts only "true" and "false", in any letter case and with white space around them; "1", "yes"
// or a blank text gives no value, so the caller's default is used.
std::optional<bool> ReadBool(std::string_view text) {
    constexpr std::string_view k_WhiteSpace = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(k_WhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    // For " True " the first kept index is 1 and the last is 4, so the length is 4 - 1 + 1 = 4 and
    // "True" remains.
    std::string lower(text.substr(first, text.find_last_not_of(k_WhiteSpace) - first + 1));
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

// T comes from the default value, so the default's type decides what the parser's result must
// convert to. The parser reports unreadable text with an empty optional rather than an exception.
template <class T, class Parse> T ReadOr(const std::string& key, T defaultValue, Parse parse) {
    const std::optional<std::string> text = RemoteText(key);
    if (!text) return defaultValue;
    const std::optional<T> value = parse(*text);
    return value ? *value : defaultValue;
}

} // namespace

void GameAnalyticsRemoteConfigService::Initialize() {
    try {
        GameAnalyticsSdk& sdk = GameAnalyticsSdk::Current();
        // The SDK is shared, so an instance that is already running is left as it is.
        if (!sdk.isInitialized()) sdk.Initialize();
        RemoteConfigManager* manager = RemoteConfigManager::Instance();
        if (manager == nullptr) {
            throw engine::InvalidOperationError("There is no remote config manager to wait on");
        }
        // The routine gets a pointer to the event member, not a copy, so that subscribers added
        // after this call are still reached.
        if (!manager->StartRoutine(WaitForRemoteConfigs(&m_OnRemoteFetchCompleted))) {
            throw engine::InvalidOperationError("The remote config manager cannot wait");
        }
    } catch (const std::exception& e) {
        // Both errors thrown above, and any other std::exception from the SDK, end here as a log
        // entry and a failed fetch instead of reaching the caller.
        engine::Log::Exception(e);
        m_OnRemoteFetchCompleted.Invoke(false);
    }
}

// The service lives in the settings asset for the whole run, so the event outlives the wait.
engine::Routine GameAnalyticsRemoteConfigService::WaitForRemoteConfigs(engine::Event<bool>* completed) {
    // First a frame: the manager subscribes only once Initialize has returned.
    do {
        co_yield engine::NextFrame{};
    } while (!GameAnalyticsSdk::Current().IsRemoteConfigsReady());
    // Reached only when the configs are ready. The loop has no time limit of its own and never
    // reports false.
    completed->Invoke(true);
}

// Asks the SDK directly, so it can already be true shortly before the waiting routine wakes and
// raises the event.
bool GameAnalyticsRemoteConfigService::IsRemoteConfigsReady() const {
    return GameAnalyticsSdk::Current().IsRemoteConfigsReady();
}

float GameAnalyticsRemoteConfigService::GetFloat(const std::string& key, float defaultValue) const {
    // The invariant culture keeps the reading of remote numbers independent of the player's
    // language settings: "0.5" means one half everywhere.
    return ReadOr(key, defaultValue, [](const std::string& text) {
        return engine::TryParseFloat(text, engine::Culture::Invariant(), engine::NumberStyles::Float);
    });
}

double GameAnalyticsRemoteConfigService::GetDouble(const std::string& key, double defaultValue) const {
    return ReadOr(key, defaultValue, [](const std::string& text) {
        return engine::TryParseDouble(text, engine::Culture::Invariant(), engine::NumberStyles::Number);
    });
}

int32_t GameAnalyticsRemoteConfigService::GetInt(const std::string& key, int32_t defaultValue) const {
    return ReadOr(key, defaultValue, [](const std::string& text) {
        return engine::TryParseInt(text, engine::Culture::Invariant(), engine::NumberStyles::Integer);
    });
}

int64_t GameAnalyticsRemoteConfigService::GetLong(const std::string& key, int64_t defaultValue) const {
    return ReadOr(key, defaultValue, [](const std::string& text) {
        return engine::TryParseLong(text, engine::Culture::Invariant(), engine::NumberStyles::Number);
    });
}

// Needs no parsing, so it bypasses ReadOr and gives the caller's default to the SDK as the
// fallback for the key.
std::string GameAnalyticsRemoteConfigService::GetString(const std::string& key,
                                                        const std::string& defaultValue) const {
    const GameAnalyticsSdk& sdk = GameAnalyticsSdk::Current();
    if (!sdk.IsRemoteConfigsReady()) return defaultValue;
    return sdk.GetRemoteConfigsValueAsString(key, defaultValue);
}

bool GameAnalyticsRemoteConfigService::GetBool(const std::string& key, bool defaultValue) const {
    return ReadOr(key, defaultValue, [](const std::string& text) { return ReadBool(text); });
}

void GameAnalyticsRemoteConfigService::Reflect(engine::TypeBuilder<GameAnalyticsRemoteConfigService>& t) {
    t.Base<IRemoteConfigService>();
}

} // namespace Corvane::RemoteConfigManagement
