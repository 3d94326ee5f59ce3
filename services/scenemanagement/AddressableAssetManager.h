#pragma once
#include "core/runtime/Singleton.h"
#include "engine/base/Enum.h"

// Bus keys for loading and unloading groups of remote asset resources. Nothing raises them yet.
enum class AddressableAssetManagementEventCode {
    OnStartLoadAssetResources = 0,
    OnEndLoadAssetResources = 1,
    OnStartUnloadAssetResources = 2,
    OnEndUnloadAssetResources = 3,
};
ZR_ENUM(AddressableAssetManagementEventCode, "AddressableAssetManagementEventCode", OnStartLoadAssetResources,
        OnEndLoadAssetResources, OnStartUnloadAssetResources, OnEndUnloadAssetResources)

// The place for loading asset resources on demand. The game's content is local files that the asset
// database reads once at boot, so there is nothing to fetch or release and the manager has no
// operations.
class AddressableAssetManager : public Singleton<AddressableAssetManager> {
public:
    static void Reflect(engine::TypeBuilder<AddressableAssetManager>& t);
};
