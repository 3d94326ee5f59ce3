/*
 * Supplies the logging settings from a configuration asset, with the built-in tag list as the
 * default. Development mode is not stored here: it is read from the game configuration, and the
 * build and file switches depend on it.
 */
#include "core/runtime/GlobalLogConfigSO.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "services/GlobalGameConfigSO.h"

#include "engine/assets/Resources.h"

#include <algorithm>

namespace Corvane::Logging {

GlobalLogConfigSO* GlobalLogConfigSO::Instance() {
    return engine::GlobalConfig<GlobalLogConfigSO>(k_ResourcePath);
}

// Built once on the first call and returned by reference; each new configuration object copies it
// into its own m_LogTagFilters.
const std::vector<std::string>& GlobalLogConfigSO::DefaultTagFilters() {
    static const std::vector<std::string> tags{
        "Default",       "AddressableAssetManager", "CurrencyManager", "GameManager",
        "HapticManager", "RemoteConfigManager",     "SceneManager",    "PopupManager",
        "PoolManager"};
    return tags;
}

// With no game configuration this is false, which also makes isLoggingInBuildEnabled and
// saveLogToFile false.
bool GlobalLogConfigSO::isDevModeEnabled() {
    const auto* config = GameManagement::GlobalGameConfigSO::Instance();
    return config != nullptr && config->isDevModeEnabled();
}

// An empty filter list includes no tag at all, and "default" does not match "Default".
bool GlobalLogConfigSO::IsTagIncluded(std::string_view tag) const {
    return std::find(m_LogTagFilters.begin(), m_LogTagFilters.end(), tag) != m_LogTagFilters.end();
}

// The names given here equal the member names.
void GlobalLogConfigSO::Reflect(engine::TypeBuilder<GlobalLogConfigSO>& t) {
    t.Base<engine::DataAsset>();
    t.Attribute(WindowMenuItemAttribute("GlobalConfig", "Logging", "Assets/Resources"));
    t.Field("m_IsLoggingInEditorEnabled", &GlobalLogConfigSO::m_IsLoggingInEditorEnabled).Private();
    t.Field("m_IsLoggingInBuildEnabled", &GlobalLogConfigSO::m_IsLoggingInBuildEnabled).Private();
    t.Field("m_LogTagFilters", &GlobalLogConfigSO::m_LogTagFilters).Private();
    t.Field("m_SaveLogToFile", &GlobalLogConfigSO::m_SaveLogToFile).Private();
    t.Field("m_MaxBufferSize", &GlobalLogConfigSO::m_MaxBufferSize).Private();
    t.Field("m_SaveStackTraceLogType", &GlobalLogConfigSO::m_SaveStackTraceLogType).Private();
}

} // namespace Corvane::Logging
