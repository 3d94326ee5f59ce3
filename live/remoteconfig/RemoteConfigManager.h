#pragma once
#include "core/runtime/Singleton.h"
#include "engine/base/Delegate.h"
#include "engine/runtime/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class DataAsset;
template <class T> class TypeBuilder;
} // namespace engine

namespace Corvane::RemoteConfigManagement {

class GlobalRemoteParamsConfigSO;
class IRemoteConfigService;
class RemoteConfigField;

// Tunes data assets from a remote configuration without a new build. At creation it starts the one
// service the settings name and listens for its report; from its first frame a timeout of scaled game
// time ends the fetch as failed. The first of the two completes the fetch (the later is ignored):
// the listeners hear the result, then on success every registered tuning field of the listed assets
// takes its remote value. The state is static and lasts for the process (a fresh engine starts over):
// there is no second fetch.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    using Listener = engine::Delegate<void(bool isSucceeded)>;

    static constexpr std::string_view k_DebugTag = "RemoteConfigManager";

    // The completion event. A listener added once the fetch has completed is called at once with the
    // fetch's result, and stays on the list all the same.
    class RemoteFetchCompletedEvent {
    public:
        Listener Add(Listener listener) const;
        bool Remove(const Listener& listener) const;
    };
    static constexpr RemoteFetchCompletedEvent onRemoteFetchCompleted{};

    // The service in use: the one the settings name, initialised the first time it is asked for. An
    // exception from its Initialize reaches the caller; the service stays stored and is not
    // initialised again.
    static IRemoteConfigService* GetService();
    static GlobalRemoteParamsConfigSO* GetConfigSO();

    // The service's value, or the default without a service. A stored text that does not read as the
    // type keeps the default, with a warning naming the key.
    static float GetFloat(const std::string& key, float defaultValue);
    static double GetDouble(const std::string& key, double defaultValue);
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static int64_t GetLong(const std::string& key, int64_t defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);
    // The default also when the service returns an empty text.
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    static bool IsRemoteFetchCompleted();
    // How the fetch ended; none until it has.
    static std::optional<bool> RemoteFetchResult();

    // The remote key of a field: its override key when it has one, else "<asset name>_<field name>"
    // with the prefix, else the field's name.
    static std::string KeyOf(std::string_view assetName, const RemoteConfigField& field,
                             bool useDataAssetNamePrefix);
    // Writes the remote values into the listed assets; nothing when isSucceeded is false.
    static void OverrideData(bool isSucceeded);
    // Completes the fetch once: listeners first, then the values. Later calls do nothing.
    static void NotifyRemoteFetchCompletedEvent(bool isSucceeded);

    static void Reflect(engine::TypeBuilder<RemoteConfigManager>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine CompleteAfterTimeout(float seconds);
    static void OverrideAsset(engine::DataAsset& asset, const GlobalRemoteParamsConfigSO& config);
};

} // namespace Corvane::RemoteConfigManagement
