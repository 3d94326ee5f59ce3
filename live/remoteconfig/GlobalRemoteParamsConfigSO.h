#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::RemoteConfigManagement {

class IRemoteConfigService;

// The one remote-configuration settings asset, at resources/Corvane/GlobalRemoteParamsConfig: which
// service answers, which data assets its values tune, and when they are applied.
class GlobalRemoteParamsConfigSO : public engine::DataAsset {
public:
    static constexpr std::string_view k_ResourcePath = "Corvane/GlobalRemoteParamsConfig";
    static constexpr float k_DefaultRemoteFetchTimeout = 5.0f;

    // The asset, or nullptr when the content has none.
    static GlobalRemoteParamsConfigSO* Instance();

    // Seconds of scaled game time from the manager's first frame after which the fetch counts as failed.
    float remoteFetchTimeout() const noexcept { return m_RemoteFetchTimeout; }
    // Apply the values when the service reports its fetch.
    bool runOnRemoteFetchCompleted() const noexcept { return m_RunOnRemoteFetchCompleted; }
    // Apply the values once already at the manager's first frame.
    bool runOnStart() const noexcept { return m_RunOnStart; }
    // Remote keys are "<asset name>_<field name>".
    bool useDataAssetNamePrefix() const noexcept { return m_UseDataAssetNamePrefix; }
    const std::shared_ptr<IRemoteConfigService>& remoteConfigService() const noexcept {
        return m_RemoteConfigService;
    }
    const std::vector<engine::Ref<engine::DataAsset>>& remotelyControlledDataAssets() const noexcept {
        return m_RemotelyControlledDataAssets;
    }

    // True for the nine kinds a remote value can set: bool, int, float, any enum, text, and lists of
    // int, float, text and bool.
    static bool IsTypeSupported(const std::type_info& type, bool isEnum = false);
    template <class T> static bool IsTypeSupported() { return IsTypeSupported(typeid(T), std::is_enum_v<T>); }
    // The key is one of the excluded parameters, exactly (case-sensitive).
    bool IsKeyExcluded(const std::string& key) const;

    // Settings for code and tests that build the asset themselves.
    void remoteFetchTimeout(float seconds) noexcept { m_RemoteFetchTimeout = seconds; }
    void runOnRemoteFetchCompleted(bool value) noexcept { m_RunOnRemoteFetchCompleted = value; }
    void runOnStart(bool value) noexcept { m_RunOnStart = value; }
    void useDataAssetNamePrefix(bool value) noexcept { m_UseDataAssetNamePrefix = value; }
    void remoteConfigService(std::shared_ptr<IRemoteConfigService> service) {
        m_RemoteConfigService = std::move(service);
    }
    void excludedParameters(std::vector<std::string> keys) { m_ExcludedParameters = std::move(keys); }
    void remotelyControlledDataAssets(std::vector<engine::Ref<engine::DataAsset>> assets) {
        m_RemotelyControlledDataAssets = std::move(assets);
    }

    static void Reflect(engine::TypeBuilder<GlobalRemoteParamsConfigSO>& t);

private:
    float m_RemoteFetchTimeout = k_DefaultRemoteFetchTimeout;
    bool m_RunOnRemoteFetchCompleted = true;
    bool m_RunOnStart = false;
    bool m_UseDataAssetNamePrefix = true;
    std::shared_ptr<IRemoteConfigService> m_RemoteConfigService;
    std::vector<std::string> m_ExcludedParameters;
    std::vector<engine::Ref<engine::DataAsset>> m_RemotelyControlledDataAssets;
};

} // namespace Corvane::RemoteConfigManagement
