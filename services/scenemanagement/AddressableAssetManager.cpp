/*
 * Names the singleton base to the type builder; there are no fields to add.
 */
#include "services/scenemanagement/AddressableAssetManager.h"

#include "engine/assets/TypeBuilder.h"

void AddressableAssetManager::Reflect(engine::TypeBuilder<AddressableAssetManager>& t) {
    t.Base<Singleton<AddressableAssetManager>>();
}
