#include "services/ServicesTypes.h"

#include "core/CoreTypes.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Startup.h"
#include "services/ApplicationLifecycleEventCode.h"
#include "services/GlobalGameConfigSO.h"
#include "services/gamemanagement/GameManager.h"
#include "services/gamemanagement/ManagerContainer.h"
#include "services/loading/LoadingCanvas.h"
#include "services/pools/ComponentObjectPool.h"
#include "services/pools/GlobalPoolConfigSO.h"
#include "services/pools/PoolManagementEventCode.h"
#include "services/pools/PoolManager.h"
#include "services/pools/PredefinedObjectPool.h"
#include "services/scenemanagement/AddressableAssetManager.h"
#include "services/scenemanagement/SceneManagementEventCode.h"
#include "services/scenemanagement/SceneManager.h"
#include "services/scenemanagement/SceneName.h"

namespace {

void RegisterGameManagementTypes() {
    using namespace Corvane::GameManagement;
    engine::Register<GlobalGameConfigSO>();
    core::RegisterEventCodeEnum<ApplicationLifecycleEventCode>();
    engine::Register<GameManager>();
    engine::Register<ManagerContainer>();
}

void RegisterSceneTypes() {
    engine::Register<SceneName>();
    engine::Register<LoadingCanvas>();
    engine::Register<Corvane::GameManagement::SceneManager>();
    core::RegisterEventCodeEnum<SceneManagementEventCode>();
    engine::Register<AddressableAssetManager>();
    core::RegisterEventCodeEnum<AddressableAssetManagementEventCode>();
}

void RegisterPoolTypes() {
    using namespace Corvane::PoolManagement;
    engine::Register<ComponentObjectPool<engine::Object>>("Corvane::PoolManagement::ComponentObjectPool<engine::Object>");
    engine::Register<PredefinedObjectPool>();
    engine::Register<GlobalPoolConfigSO>();
    engine::Register<PoolManager>();
    core::RegisterEventCodeEnum<PoolManagementEventCode>();
}

} // namespace

void RegisterServicesTypes() {
    RegisterCoreTypes();
    RegisterGameManagementTypes();
    RegisterSceneTypes();
    RegisterPoolTypes();
}

void AddServicesStartupHooks() {
    // Once per fresh engine: the test world drops start-up hooks, so the flag is cleared with them.
    static bool s_Added = false;
    static const bool clearedOnReset = [] {
        engine::OnEngineReset([] { s_Added = false; });
        return true;
    }();
    (void)clearedOnReset;
    if (s_Added) {
        return;
    }
    s_Added = true;
    engine::OnStartup(engine::StartupPhase::BeforeSceneLoad, &Corvane::GameManagement::GameManager::OnRuntimeInitializeLoad);
    engine::OnStartup(engine::StartupPhase::BeforeSceneLoad, &ManagerContainer::OnRuntimeInitializeLoad);
}
