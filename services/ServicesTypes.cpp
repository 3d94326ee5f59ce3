#include "services/ServicesTypes.h"

#include "core/serialization/EditorAttributes.h"
#include "services/ApplicationLifecycleEventCode.h"
#include "services/GlobalGameConfigSO.h"
#include "services/pools/PoolTypes.h"

void RegisterServicesTypes() {
    engine::Register<Corvane::GameManagement::GlobalGameConfigSO>();
    core::RegisterEventCodeEnum<ApplicationLifecycleEventCode>();
    RegisterPoolTypes();
}
