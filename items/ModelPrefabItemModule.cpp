/*
 * Implements the parts of the model module that do not depend on T, chiefly the test that decides
 * whether a template is handed out.
 */
#include "items/ModelPrefabItemModule.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Component.h"

// Any component is a Component, so the type test passes whenever the root has the model component
// at all.
engine::Ref<engine::ObjectTemplate> ModelPrefabItemModule<void>::GetModelPrefabAsGameObject() const {
    return GetModelPrefab(engine::TypeOf<engine::Component>());
}

bool ModelPrefabItemModule<void>::RootComponentIs(const engine::ObjectTemplate& prefab,
                                                  const engine::TypeInfo& model,
                                                  const engine::TypeInfo& wanted) {
    const engine::TypeInfo* found = prefab.FindRootComponentType(model);
    return found != nullptr && found->IsA(wanted);
}

void ModelPrefabItemModule<void>::Reflect(engine::TypeBuilder<ModelPrefabItemModule<void>>& t) {
    t.Name("ModelPrefabItemModule");
    t.Base<ItemModule>();
}
