#pragma once
// TypeBuilder.h for TypeOf<T>(): the lookups name their component type by its registry entry.
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "items/ItemModule.h"

namespace engine {
class Component;
class ObjectTemplate;
class TypeInfo;
} // namespace engine

// The item's model: an object template. Templates are assets, not live objects, so the lookups answer
// with the template itself, present only when its model component is of the asked component type;
// instantiating it gives the model (engine::Instantiate<T>(*template) for the component).
// `ModelPrefabItemModule<>` is the abstract module; `ModelPrefabItemModule<T>` names its model by a
// component type T of the template's root.
template <class T = void> class ModelPrefabItemModule;

template <> class ModelPrefabItemModule<void> : public ItemModule {
public:
    // The template of the model, whatever its model component is.
    virtual engine::Ref<engine::ObjectTemplate> modelPrefabAsGameObject() const {
        return GetModelPrefabAsGameObject();
    }
    virtual engine::Ref<engine::ObjectTemplate> GetModelPrefabAsGameObject() const;

    // The template when its model component is a U; none otherwise.
    template <class U> engine::Ref<engine::ObjectTemplate> GetModelPrefab() const {
        return GetModelPrefab(engine::TypeOf<U>());
    }
    virtual engine::Ref<engine::ObjectTemplate> GetModelPrefab(const engine::TypeInfo& type) const = 0;

    static void Reflect(engine::TypeBuilder<ModelPrefabItemModule<void>>& t);

protected:
    // Whether the root of the template has a component of type `model` that is a `wanted`.
    static bool RootComponentIs(const engine::ObjectTemplate& prefab, const engine::TypeInfo& model,
                                const engine::TypeInfo& wanted);
};

// A model named by its root's first component of type T (none is concrete yet).
template <class T> class ModelPrefabItemModule : public ModelPrefabItemModule<void> {
public:
    engine::Ref<engine::ObjectTemplate> GetModelPrefab(const engine::TypeInfo& type) const override {
        if (!m_ModelPrefab || !RootComponentIs(*m_ModelPrefab, engine::TypeOf<T>(), type)) return {};
        return m_ModelPrefab;
    }
    using ModelPrefabItemModule<void>::GetModelPrefab;

    static void Reflect(engine::TypeBuilder<ModelPrefabItemModule<T>>& t) {
        t.template Base<ModelPrefabItemModule<void>>();
        t.Field("m_ModelPrefab", &ModelPrefabItemModule<T>::m_ModelPrefab).Protected();
    }

protected:
    engine::Ref<engine::ObjectTemplate> m_ModelPrefab;
};
