/*
 * Hands out the model prefab only if its root transform is of the requested type or derives from
 * it; otherwise, or with no prefab set, the reference is empty.
 */
#include "items/GameObjectModelPrefabItemModule.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"

engine::Ref<engine::ObjectTemplate>
GameObjectModelPrefabItemModule::GetModelPrefab(const engine::TypeInfo& type) const {
    if (!m_ModelPrefab) return {};
    // A root that lists no transform of its own has a plain one.
    const engine::TypeInfo& transformType = engine::TypeOf<engine::Transform>();
    const engine::TypeInfo* listed = m_ModelPrefab->FindRootComponentType(transformType);
    const engine::TypeInfo& rootTransform = listed != nullptr ? *listed : transformType;
    // A root with a type derived from Transform matches queries for both types, while a plain root
    // does not match the derived one.
    return rootTransform.IsA(type) ? m_ModelPrefab : engine::Ref<engine::ObjectTemplate>();
}

void GameObjectModelPrefabItemModule::Reflect(engine::TypeBuilder<GameObjectModelPrefabItemModule>& t) {
    t.Base<ModelPrefabItemModule<>>();
    t.Field("m_ModelPrefab", &GameObjectModelPrefabItemModule::m_ModelPrefab).Protected();
}
