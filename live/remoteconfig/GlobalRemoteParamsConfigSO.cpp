/*
 * Finds the remote-config settings asset and answers two questions about what may be tuned:
 * whether a field's type can take a remote value, and whether a key is excluded. The asset's
 * settings are registered here as private fields, including the service that supplies the values.
 * The service interface's own registration also lives here.
 */
#include "live/remoteconfig/GlobalRemoteParamsConfigSO.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeBuilder.h"
#include "live/remoteconfig/IRemoteConfigService.h"

#include <algorithm>
#include <cstdint>

namespace Corvane::RemoteConfigManagement {

GlobalRemoteParamsConfigSO* GlobalRemoteParamsConfigSO::Instance() {
    return engine::GlobalConfig<GlobalRemoteParamsConfigSO>(k_ResourcePath);
}

// Enums need the separate flag because a type_info cannot tell that its type is an enum; the
// template overload works the flag out itself. Types must match exactly: int32_t passes, while
// int64_t and double do not, although the services have getters for them.
bool GlobalRemoteParamsConfigSO::IsTypeSupported(const std::type_info& type, bool isEnum) {
    return isEnum || type == typeid(bool) || type == typeid(int32_t) || type == typeid(float) ||
           type == typeid(std::string) || type == typeid(std::vector<int32_t>) ||
           type == typeid(std::vector<float>) || type == typeid(std::vector<std::string>) ||
           type == typeid(std::vector<bool>);
}

// An empty exclusion list excludes nothing. The search is linear, so its cost grows with the list.
bool GlobalRemoteParamsConfigSO::IsKeyExcluded(const std::string& key) const {
    return std::find(m_ExcludedParameters.begin(), m_ExcludedParameters.end(), key) !=
           m_ExcludedParameters.end();
}

// The interface has no fields to register, but the concrete services name it as their base in
// their own Reflect.
void IRemoteConfigService::Reflect(engine::TypeBuilder<IRemoteConfigService>& /*t*/) {}

void GlobalRemoteParamsConfigSO::Reflect(engine::TypeBuilder<GlobalRemoteParamsConfigSO>& t) {
    t.Base<engine::DataAsset>();
    t.Attribute(WindowMenuItemAttribute("GlobalConfig", "RemoteConfig", "Assets/Resources"));
    t.Field("m_RemoteFetchTimeout", &GlobalRemoteParamsConfigSO::m_RemoteFetchTimeout).Private();
    t.Field("m_RunOnRemoteFetchCompleted", &GlobalRemoteParamsConfigSO::m_RunOnRemoteFetchCompleted)
        .Private();
    t.Field("m_RunOnStart", &GlobalRemoteParamsConfigSO::m_RunOnStart).Private();
    t.Field("m_UseDataAssetNamePrefix", &GlobalRemoteParamsConfigSO::m_UseDataAssetNamePrefix).Private();
    t.Field("m_RemoteConfigService", &GlobalRemoteParamsConfigSO::m_RemoteConfigService).Private();
    t.Field("m_ExcludedParameters", &GlobalRemoteParamsConfigSO::m_ExcludedParameters).Private();
    t.Field("m_RemotelyControlledDataAssets", &GlobalRemoteParamsConfigSO::m_RemotelyControlledDataAssets)
        .Private();
}

} // namespace Corvane::RemoteConfigManagement
