/*
 * Finds the global pool configuration by its resource path and describes it to the engine's type
 * system.
 */
#include "services/pools/GlobalPoolConfigSO.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeBuilder.h"

namespace Corvane::PoolManagement {

GlobalPoolConfigSO* GlobalPoolConfigSO::Instance() {
    return engine::GlobalConfig<GlobalPoolConfigSO>(k_ResourcePath);
}

void GlobalPoolConfigSO::Reflect(engine::TypeBuilder<GlobalPoolConfigSO>& t) {
    t.Base<engine::DataAsset>();
    t.Attribute(WindowMenuItemAttribute("GlobalConfig", "Pool", "Assets/Resources"));
    // The reflected name is a separate string, so renaming the member alone leaves it unchanged.
    t.Field("m_PredefinedObjectPools", &GlobalPoolConfigSO::m_PredefinedObjectPools).Private();
}

} // namespace Corvane::PoolManagement
