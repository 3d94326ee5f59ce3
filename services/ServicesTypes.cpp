#include "services/ServicesTypes.h"

#include "core/CoreTypes.h"
#include "core/serialization/EditorAttributes.h"
#include "services/ApplicationLifecycleEventCode.h"
#include "services/GlobalGameConfigSO.h"
#include "services/pools/ComponentObjectPool.h"
#include "services/pools/GlobalPoolConfigSO.h"
#include "services/pools/PoolManagementEventCode.h"
#include "services/pools/PoolManager.h"
#include "services/pools/PredefinedObjectPool.h"

void RegisterServicesTypes() {
    RegisterCoreTypes();
    engine::Register<Corvane::GameManagement::GlobalGameConfigSO>();
    core::RegisterEventCodeEnum<ApplicationLifecycleEventCode>();
    using namespace Corvane::PoolManagement;
    engine::Register<ComponentObjectPool<engine::Object>>("Corvane::PoolManagement::ComponentObjectPool<engine::Object>");
    engine::Register<PredefinedObjectPool>();
    engine::Register<GlobalPoolConfigSO>();
    engine::Register<PoolManager>();
    core::RegisterEventCodeEnum<PoolManagementEventCode>();
}
