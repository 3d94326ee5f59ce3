#pragma once
#include "items/ModelPrefabItemModule.h"

// A model given as an object template; its model component is the root's transform.
class GameObjectModelPrefabItemModule : public ModelPrefabItemModule<> {
public:
    // The template when its root's transform is a `type`.
    engine::Ref<engine::ObjectTemplate> GetModelPrefab(const engine::TypeInfo& type) const override;
    using ModelPrefabItemModule<>::GetModelPrefab;

    virtual void SetModelPrefab(engine::Ref<engine::ObjectTemplate> modelPrefab) {
        m_ModelPrefab = std::move(modelPrefab);
    }

    static void Reflect(engine::TypeBuilder<GameObjectModelPrefabItemModule>& t);

protected:
    engine::Ref<engine::ObjectTemplate> m_ModelPrefab;
};
