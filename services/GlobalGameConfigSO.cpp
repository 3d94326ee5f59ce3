/*
 * Looks up the global game configuration by its resource path and describes its fields to the
 * reflection system.
 */
#include "services/GlobalGameConfigSO.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"

#include "engine/assets/Resources.h"

namespace Corvane::GameManagement {

GlobalGameConfigSO* GlobalGameConfigSO::Instance() {
    return engine::GlobalConfig<GlobalGameConfigSO>(k_ResourcePath);
}

void GlobalGameConfigSO::Reflect(engine::TypeBuilder<GlobalGameConfigSO>& t) {
    t.Base<engine::DataAsset>();
    t.Attribute(WindowMenuItemAttribute("GlobalConfig", "GameConfig", "Assets/Resources"));
    // The class has no setter for this flag, unlike the frame rate, so reflection is how it gets a
    // value other than false.
    t.Field("m_IsDevModeEnabled", &GlobalGameConfigSO::m_IsDevModeEnabled).Private();
    t.Field("m_TargetFPS", &GlobalGameConfigSO::m_TargetFPS).Private();
}

} // namespace Corvane::GameManagement
