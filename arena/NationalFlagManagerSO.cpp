/*
 * Finds the player's two-letter country code once and maps codes to flags. OnEnable subscribes to
 * the spawn event when no code is stored; the event creates a runner, whose coroutine sends
 * requests, hands each reply to TakeReply and waits between attempts. TakeReply decides whether to
 * stop or retry, and is where a code gets stored. The flag lookups work on the country table alone
 * and do not wait for the network.
 */
#include "arena/NationalFlagManagerSO.h"

#include "arena/GeoPluginData.h"
#include "core/persistence/PPrefStringVariable.h"
#include "core/runtime/RoutineRunner.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Delegate.h"
#include "engine/base/Error.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/object/Destroy.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Sprite.h"
#include "services/gamemanagement/GameManager.h"

#include <algorithm>
#include <cctype>
#include <iterator>

using Corvane::RoutineRunner;
using Corvane::GameManagement::GameManager;

namespace {

constexpr std::string_view k_LogPrefix = "Country lookup: ";

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

void NationalFlagManagerSO::OnEnable() {
    // A stored key, whatever its value, means there is nothing to look up, so no subscription is
    // made.
    if (m_PlayerCountryCode && !m_PlayerCountryCode->hasKey()) {
        m_SubscribedToSpawn = true;
        GameManager::AddOnSpawnCompleted(GameManager::Action(this, &NationalFlagManagerSO::FetchCountryCode));
    }
}

void NationalFlagManagerSO::OnDisable() {
    // The flag is tested instead of the key, because a lookup may have stored the key since
    // OnEnable; testing the key would then leave the subscription behind.
    if (!m_SubscribedToSpawn) return;
    m_SubscribedToSpawn = false;
    // An action built from the same object and method as in OnEnable identifies the subscription
    // to remove.
    GameManager::RemoveOnSpawnCompleted(GameManager::Action(this, &NationalFlagManagerSO::FetchCountryCode));
}

void NationalFlagManagerSO::FetchCountryCode() {
    RoutineRunner& runner = RoutineRunner::CreateRoutineRunner(true);
    runner.sceneObject().name(std::string(k_RunnerName));
    // The coroutine is given its own runner so that it can destroy the runner's object when it
    // finishes.
    runner.StartManagedRoutine(FetchCountryCode_CR(engine::Ref<RoutineRunner>(&runner)),
                               RoutineRunner::InteruptBehaviour::Replace);
}

engine::Routine NationalFlagManagerSO::FetchCountryCode_CR(engine::Ref<RoutineRunner> runner) {
    // The key is tested again because a code may have been stored between OnEnable and the spawn
    // event.
    if (!m_PlayerCountryCode || m_PlayerCountryCode->hasKey()) co_return;
    // A wrong address is a matter of configuration that retrying cannot change, so this check
    // stands before the loop.
    if (!IsSecureAddress(m_GeoPluginUrl)) {
        engine::Log::Error(std::string(k_LogPrefix) +
                           "the endpoint must be an https:// address; no request is sent");
        co_return;
    }
    // With 8 attempts there are 7 waits: 0.5, 1, 2, 4, 8, 16 and 32 s, or 63.5 s in all besides
    // the requests themselves.
    float retryDelay = k_FirstRetryDelay;
    for (int32_t attempt = 1; attempt <= k_MaxAttemptsPerRun; ++attempt) {
        const std::shared_ptr<engine::WebRequestAsyncOperation> operation = Send();
        // Suspends until the request has finished; TakeReply must not read the result earlier.
        co_yield std::shared_ptr<engine::AsyncOperation>(operation);
        const bool over = TakeReply(*operation, attempt);
        // Disposed only after TakeReply, which still reads the text and error from the request,
        // and on each attempt, whether or not another follows.
        operation->webRequest().Dispose();
        if (over) {
            if (runner) engine::Destroy(runner->sceneObject());
            co_return;
        }
        // Leaves before the wait, since no request would follow the last one.
        if (attempt == k_MaxAttemptsPerRun) break;
        // Real time keeps the back-off independent of the game's time scale.
        co_yield engine::WaitForSecondsRealtime(retryDelay);
        retryDelay = std::min(retryDelay * 2.0f, k_MaxRetryDelay);
    }
    engine::Log::Info(std::string(k_LogPrefix) + "no answer after " + std::to_string(k_MaxAttemptsPerRun) +
                      " attempts; the next start asks again");
    if (runner) engine::Destroy(runner->sceneObject());
}

// False asks for another attempt: transport failure, unreadable reply or a status outside 200 to
// 299. True ends the lookup, with or without a stored code.
bool NationalFlagManagerSO::TakeReply(engine::WebRequestAsyncOperation& operation, int32_t attempt) {
    const engine::WebRequest& request = operation.webRequest();
    const std::string attemptText = " (attempt " + std::to_string(attempt) + ")";
    if (request.result() != engine::WebRequestResult::Success) {
        // An offline device is nothing to warn about: it is told once per attempt at the info level.
        engine::Log::Info(std::string(k_LogPrefix) + request.error() + attemptText);
        return false;
    }
    GeoPluginData data;
    try {
        data = GeoPluginData::FromJson(request.text());
    } catch (const engine::Error& error) {
        engine::Log::Error(std::string(k_LogPrefix) + "the reply cannot be read: " + error.what() +
                           attemptText);
        return false;
    }
    // This is the status inside the JSON body, apart from the transport result tested above. Both
    // bounds are accepted: 200 and 299 pass, 404 is retried.
    if (data.geoplugin_status < 200 || data.geoplugin_status > 299) {
        engine::Log::Info(std::string(k_LogPrefix) + "the service answered status " +
                          std::to_string(data.geoplugin_status) + attemptText);
        return false;
    }
    // A well-formed answer without a usable code will not improve by asking again this run.
    const std::optional<std::string> code = NormalizeCountryCode(data.geoplugin_countryCode);
    if (!code) {
        engine::Log::Warning(std::string(k_LogPrefix) +
                             "the answer holds no two-letter country code; none is stored");
        return true;
    }
    // The variable was tested for null at the start of the coroutine. Storing the value also
    // notifies listeners such as NationalFlagUI.
    m_PlayerCountryCode->value(*code);
    return true;
}

std::shared_ptr<engine::WebRequestAsyncOperation> NationalFlagManagerSO::Send() const {
    // A sender that has been set replaces the normal GET entirely and receives the same address.
    if (m_RequestSender) return m_RequestSender(m_GeoPluginUrl);
    return engine::WebRequest::Get(m_GeoPluginUrl)->SendWebRequest();
}

bool NationalFlagManagerSO::ContainsCountry(const std::string& countryCode) const {
    return m_CountryInfoDictionary.ContainsKey(countryCode);
}

const NationalFlagManagerSO::CountryInfo*
NationalFlagManagerSO::GetCountryInfo(const std::string& countryCode) const {
    const auto& countries = m_CountryInfoDictionary.dictionary();
    const auto found = countries.find(countryCode);
    // Points at the table's own entry, not a copy, so the caller must not keep it beyond a change
    // of the table.
    return found == countries.end() ? nullptr : &found->second;
}

const NationalFlagManagerSO::CountryInfo* NationalFlagManagerSO::GetCountryInfoOfLocalPlayer() const {
    return m_PlayerCountryCode ? GetCountryInfo(m_PlayerCountryCode->value()) : nullptr;
}

engine::Ref<engine::Sprite> NationalFlagManagerSO::GetNationalFlag(const std::string& countryCode) const {
    const CountryInfo* info = GetCountryInfo(countryCode);
    // The fallback applies when the code has no entry. An entry that exists with an empty flag is
    // returned as it is, and the result is also empty when the table lacks "US".
    if (info == nullptr) info = GetCountryInfo(std::string(k_FallbackCountryCode));
    return info != nullptr ? info->nationalFlag() : engine::Ref<engine::Sprite>();
}

NationalFlagManagerSO::CountryPair NationalFlagManagerSO::GetRandomCountryInfo() const {
    const auto& countries = m_CountryInfoDictionary.dictionary();
    const int32_t index = engine::Random::Range(0, static_cast<int32_t>(countries.size()));
    if (countries.size() == 0) return {};
    // Steps from the first entry to the drawn index: index 0 is the first entry, and size - 1 the
    // last.
    const auto entry = std::next(countries.begin(), index);
    // Code and entry are copied into the pair, so the result does not depend on the table
    // afterwards.
    return {entry->first, entry->second};
}

std::optional<std::string> NationalFlagManagerSO::NormalizeCountryCode(std::string_view code) {
    // The length is tested first so that code[0] and code[1] exist. "us" becomes "US", while
    // "USA", "U1" and an empty code give none.
    if (code.size() != 2 || !IsAsciiLetter(code[0]) || !IsAsciiLetter(code[1])) return std::nullopt;
    std::string upper(code);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool NationalFlagManagerSO::IsSecureAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
}

void NationalFlagManagerSO::CountryInfo::Reflect(engine::TypeBuilder<CountryInfo>& t) {
    t.Field("m_NationalFlag", &CountryInfo::m_NationalFlag).Private();
}

// The request sender and the subscription flag are run-time state and are not registered.
void NationalFlagManagerSO::Reflect(engine::TypeBuilder<NationalFlagManagerSO>& t) {
    t.Base<engine::DataAsset>();
    t.Field("m_GeoPluginUrl", &NationalFlagManagerSO::m_GeoPluginUrl).Private();
    t.Field("m_PlayerCountryCode", &NationalFlagManagerSO::m_PlayerCountryCode).Private();
    t.Field("m_CountryInfoDictionary", &NationalFlagManagerSO::m_CountryInfoDictionary).Private();
}
