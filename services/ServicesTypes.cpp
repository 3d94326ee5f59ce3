#include "services/ServicesTypes.h"

#include "core/CoreTypes.h"
#include "core/serialization/EditorAttributes.h"
#include "services/ApplicationLifecycleEventCode.h"
#include "services/GlobalGameConfigSO.h"

void RegisterServicesTypes() {
    RegisterCoreTypes();
    engine::Register<Corvane::GameManagement::GlobalGameConfigSO>();
    core::RegisterEventCodeEnum<ApplicationLifecycleEventCode>();
}
