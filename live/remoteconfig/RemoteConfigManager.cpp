/*
 * Runs the one remote fetch and copies its values into the listed assets. Awake obtains the
 * service and subscribes to its report, and Start arms the timeout; both routes end in
 * NotifyRemoteFetchCompletedEvent, which lets only the first through. From there OverrideData
 * hands each asset to OverrideAsset, which builds a key per field, reads its text, converts it and
 * lets the field write it. The static functions share one FetchState, so the getters work without
 * a manager instance.
 */
#include "live/remoteconfig/RemoteConfigManager.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/base/Event.h"
#include "engine/log/Log.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Waits.h"
#include "live/remoteconfig/GlobalRemoteParamsConfigSO.h"
#include "live/remoteconfig/IRemoteConfigService.h"
#include "live/remoteconfig/RemoteConfigFieldRegistry.h"
#include "live/remoteconfig/RemoteValueConversion.h"

#include <exception>
#include <memory>

namespace Corvane::RemoteConfigManagement {

namespace {

// The fetch of the process; a fresh engine (the test world) starts over.
struct FetchState {
    // Ownership is shared with the settings object, so the service stays alive for as long as this
    // state holds it.
    std::shared_ptr<IRemoteConfigService> service;
    bool isCompleted = false;
    // Set together with isCompleted; Add dereferences it on the strength of that flag alone.
    std::optional<bool> result;
    engine::Event<bool> listeners = engine::Event<bool>::WithEmptyHandler();
};

FetchState& State() {
    static FetchState state;
    // The static initialiser registers the reset hook once, however often State is called. The
    // hook assigns a fresh value to the same object, so references to the state stay valid.
    [[maybe_unused]] static const bool resets = [] {
        engine::OnEngineReset([] { state = {}; });
        return true;
    }();
    return state;
}

// A getter of the service, or the default without one. A stored text that does not read keeps the
// default: one bad remote value must never stop its caller.
template <class T, class Get> T ReadValue(const std::string& key, T defaultValue, Get get) {
    // Kept outside the try: an exception from the service's first Initialize goes to the caller,
    // while a FormatError from the read becomes the default. With the sheet service, a stored
    // "abc" read as a float with default 1.5 gives 1.5 and a warning.
    IRemoteConfigService* service = RemoteConfigManager::GetService();
    if (service == nullptr) return defaultValue;
    try {
        return get(*service);
    } catch (const engine::FormatError&) {
        engine::Log::Warning("Remote config value of \"" + key +
                             "\" does not read as its type; the default is kept");
        return defaultValue;
    }
}

} // namespace

RemoteConfigManager::Listener RemoteConfigManager::RemoteFetchCompletedEvent::Add(Listener listener) const {
    FetchState& state = State();
    // The listeners are invoked once per fetch, so one that arrives afterwards would never hear
    // the result without this direct call.
    if (state.isCompleted && listener) listener(*state.result);
    state.listeners.Add(listener);
    return listener;
}

bool RemoteConfigManager::RemoteFetchCompletedEvent::Remove(const Listener& listener) const {
    return State().listeners.Remove(listener);
}

IRemoteConfigService* RemoteConfigManager::GetService() {
    FetchState& state = State();
    if (!state.service) {
        const GlobalRemoteParamsConfigSO* config = GetConfigSO();
        if (config != nullptr && config->remoteConfigService()) {
            // Stored before Initialize runs, so a call to GetService from inside Initialize finds
            // this service and does not start it again. Without settings or a service nothing is
            // stored, and the next call looks again.
            state.service = config->remoteConfigService();
            state.service->Initialize();
        }
    }
    return state.service.get();
}

GlobalRemoteParamsConfigSO* RemoteConfigManager::GetConfigSO() {
    return GlobalRemoteParamsConfigSO::Instance();
}

float RemoteConfigManager::GetFloat(const std::string& key, float defaultValue) {
    return ReadValue(key, defaultValue,
                     [&](const IRemoteConfigService& s) { return s.GetFloat(key, defaultValue); });
}

double RemoteConfigManager::GetDouble(const std::string& key, double defaultValue) {
    return ReadValue(key, defaultValue,
                     [&](const IRemoteConfigService& s) { return s.GetDouble(key, defaultValue); });
}

int32_t RemoteConfigManager::GetInt(const std::string& key, int32_t defaultValue) {
    return ReadValue(key, defaultValue,
                     [&](const IRemoteConfigService& s) { return s.GetInt(key, defaultValue); });
}

int64_t RemoteConfigManager::GetLong(const std::string& key, int64_t defaultValue) {
    return ReadValue(key, defaultValue,
                     [&](const IRemoteConfigService& s) { return s.GetLong(key, defaultValue); });
}

bool RemoteConfigManager::GetBool(const std::string& key, bool defaultValue) {
    return ReadValue(key, defaultValue,
                     [&](const IRemoteConfigService& s) { return s.GetBool(key, defaultValue); });
}

std::string RemoteConfigManager::GetString(const std::string& key, const std::string& defaultValue) {
    IRemoteConfigService* service = GetService();
    if (service == nullptr) return defaultValue;
    std::string text = service->GetString(key, defaultValue);
    // A missing key and an empty stored text look the same to the caller; OverrideAsset relies on
    // this when it passes "" as the default.
    return text.empty() ? defaultValue : text;
}

bool RemoteConfigManager::IsRemoteFetchCompleted() {
    return State().isCompleted;
}

std::optional<bool> RemoteConfigManager::RemoteFetchResult() {
    return State().result;
}

std::string RemoteConfigManager::KeyOf(std::string_view assetName, const RemoteConfigField& field,
                                       bool useDataAssetNamePrefix) {
    // An override key is used as it stands, without the prefix, and an empty one counts as none.
    // For asset "Enemy" and field "speed" the key is "Enemy_speed" with the prefix and "speed"
    // without it; an override key "hp" gives "hp" either way.
    if (field.parameter() && !field.parameter()->overrideKey().empty())
        return field.parameter()->overrideKey();
    if (useDataAssetNamePrefix) return std::string(assetName) + "_" + field.name();
    return field.name();
}

void RemoteConfigManager::OverrideData(bool isSucceeded) {
    if (!isSucceeded) return;
    const GlobalRemoteParamsConfigSO* config = GetConfigSO();
    if (config == nullptr) return;
    for (const engine::Ref<engine::DataAsset>& entry : config->remotelyControlledDataAssets()) {
        if (engine::DataAsset* asset = entry.get()) {
            OverrideAsset(*asset, *config);
        } else {
            engine::Log::Warning("A remotely controlled data asset entry references no asset; it is skipped");
        }
    }
}

void RemoteConfigManager::OverrideAsset(engine::DataAsset& asset, const GlobalRemoteParamsConfigSO& config) {
    const std::vector<const RemoteConfigField*> fields = RemoteConfigFieldRegistry::FieldsOf(asset);
    if (fields.empty()) {
        engine::Log::Warning("The remotely controlled data asset " + asset.name() +
                             " has no registered tuning fields; it is left alone");
        return;
    }
    for (const RemoteConfigField* field : fields) {
        const std::string key = KeyOf(asset.name(), *field, config.useDataAssetNamePrefix());
        // Exclusion is tested on the finished key, so with the prefix on the excluded key has to
        // be "Enemy_speed", not "speed".
        if (config.IsKeyExcluded(key)) continue;
        std::string text;
        // Caught per field, so one failing read does not keep the remaining fields from their
        // values.
        try {
            text = GetString(key, "");
        } catch (const std::exception& e) {
            engine::Log::Warning("Remote config value of \"" + key + "\" could not be read: " + e.what());
            continue;
        }
        // Empty means no remote value, so a text field cannot be cleared remotely.
        if (text.empty()) continue;
        const RemoteConversion conversion = ConvertRemoteValue(field->type(), field->enumType(), text);
        // Any result other than Converted leaves the field untouched; only NotFinite is also
        // logged here.
        if (conversion.result == RemoteConversionResult::Converted) {
            field->Write(asset, conversion.value);
        } else if (conversion.result == RemoteConversionResult::NotFinite) {
            engine::Log::Warning("Remote config value of \"" + key +
                                 "\" is not a finite number; the field keeps its value");
        }
    }
}

void RemoteConfigManager::NotifyRemoteFetchCompletedEvent(bool isSucceeded) {
    FetchState& state = State();
    if (state.isCompleted) return;
    // Both members are set before the listeners run, so a listener that queries the state sees the
    // finished fetch, and one that calls this function again returns at once. The listeners run
    // before this call's OverrideData, so they must not expect the fetched values in the assets
    // yet.
    state.isCompleted = true;
    state.result = isSucceeded;
    state.listeners.Invoke(isSucceeded);
    OverrideData(isSucceeded);
}

void RemoteConfigManager::Awake() {
    Singleton<RemoteConfigManager>::Awake();
    // An instance that the base Awake leaves not alive stops here, before it touches the service
    // or subscribes to it.
    if (!IsAlive()) return;
    IRemoteConfigService* service = nullptr;
    try {
        service = GetService();
    } catch (const std::exception& e) {
        // Not retried: the service stays stored and the timeout ends the fetch as failed.
        engine::Log::Exception(e);
        return;
    }
    const GlobalRemoteParamsConfigSO* config = GetConfigSO();
    // Subscribing after GetService has run Initialize relies on the outcome arriving later, as the
    // sheet service's does in a later frame. The handler is static, so it does not depend on this
    // instance staying alive. With runOnRemoteFetchCompleted off nothing is subscribed here, and
    // the timeout is left to complete the fetch.
    if (service != nullptr && config != nullptr && config->runOnRemoteFetchCompleted()) {
        service->onRemoteFetchCompleted().Add(&RemoteConfigManager::NotifyRemoteFetchCompletedEvent);
    }
}

void RemoteConfigManager::Start() {
    const GlobalRemoteParamsConfigSO* config = GetConfigSO();
    if (config != nullptr && config->runOnStart()) {
        // The true only passes the guard in OverrideData; it does not mark the fetch as completed,
        // so the values are written again when a successful report comes.
        OverrideData(true); // whatever the service holds already
    }
    // The state outlives the instance, so a manager created after the fetch has ended needs no
    // timer.
    if (!IsRemoteFetchCompleted()) {
        StartRoutine(CompleteAfterTimeout(config != nullptr
                                              ? config->remoteFetchTimeout()
                                              : GlobalRemoteParamsConfigSO::k_DefaultRemoteFetchTimeout));
    }
}

engine::Routine RemoteConfigManager::CompleteAfterTimeout(float seconds) {
    co_yield engine::WaitForSeconds(seconds);
    // The routine is not cancelled when the service reports first; this call then finds the fetch
    // completed and does nothing.
    NotifyRemoteFetchCompletedEvent(false);
}

void RemoteConfigManager::Reflect(engine::TypeBuilder<RemoteConfigManager>& t) {
    t.Base<Singleton<RemoteConfigManager>>();
}

} // namespace Corvane::RemoteConfigManagement
