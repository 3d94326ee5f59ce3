/*
 * Names the matching ListVariable as each list asset's reflected base; neither asset adds fields
 * of its own.
 */
#include "core/variables/ListAssets.h"

#include "engine/assets/TypeBuilder.h"

void SceneObjectListSO::Reflect(engine::TypeBuilder<SceneObjectListSO>& t) {
    t.Base<ListVariable<engine::Ref<engine::SceneObject>>>();
}

void DataAssetListSO::Reflect(engine::TypeBuilder<DataAssetListSO>& t) {
    t.Base<ListVariable<engine::Ref<engine::DataAsset>>>();
}
