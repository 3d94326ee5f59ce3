#pragma once
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Scene.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {
struct ObjectStore;
struct LifecycleAccess;
struct SceneRegistry;
class CreationBatch;

// A component as a T, or null. Whether a component is a T, and where its T part sits, depends only on
// its dynamic type, so each T remembers the answer for every dynamic type it has met, in a small
// open-addressed table keyed by the type: a lookup hashes and compares type pointers, and only a type
// met for the first time pays for a dynamic_cast (whose failures compare type names). A program has
// few component types, so the tables stay small; a scene-wide search meets many types and needs all
// of them remembered. Per thread, so lookups from worker threads stay safe.
template <class T> T* ComponentCast(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        struct Known {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0; // from the component to its T part
            bool isT = false;
        };
        struct Table {
            std::vector<Known> slots = std::vector<Known>(16);
            std::size_t used = 0;
            static std::size_t Home(const std::type_info* type, std::size_t mask) {
                return ((reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 32) & mask;
            }
            void Insert(const Known& known) {
                const std::size_t mask = slots.size() - 1;
                std::size_t i = Home(known.type, mask);
                while (slots[i].type != nullptr)
                    i = (i + 1) & mask;
                slots[i] = known;
            }
        };
        static thread_local Table s_Table;
        const std::type_info* type = &typeid(*component);
        const std::size_t mask = s_Table.slots.size() - 1;
        for (std::size_t i = Table::Home(type, mask);; i = (i + 1) & mask) {
            const Known& known = s_Table.slots[i];
            if (known.type == type) {
                if (!known.isT) return nullptr;
                return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known.offset);
            }
            if (known.type == nullptr) break;
        }
        T* cast = dynamic_cast<T*>(component);
        const Known answer{
            type, cast != nullptr ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : 0,
            cast != nullptr};
        // At most half full, so a probe always ends at an empty slot.
        if (2 * (s_Table.used + 1) > s_Table.slots.size()) {
            std::vector<Known> old = std::move(s_Table.slots);
            s_Table.slots = std::vector<Known>(old.size() * 2);
            for (const Known& known : old)
                if (known.type != nullptr) s_Table.Insert(known);
        }
        s_Table.Insert(answer);
        ++s_Table.used;
        return cast;
    }
}

} // namespace detail

// An object in a scene: a name, a tag, a layer, an active flag, a Transform (always its first
// component) and an ordered list of components.
class SceneObject final : public Object {
public:
    // A new, active root object in the active scene (or in the scene being built).
    static SceneObject& Create(std::string name = "New Object");
    // A new active object under `parent` (a root when parent is null).
    static SceneObject& Create(std::string name, Transform* parent);

    ~SceneObject() override;

    Transform& transform() const noexcept { return *m_Transform; }
    Scene scene() const noexcept { return Scene(m_Scene); }

    const std::string& tag() const noexcept { return m_Tag; }
    void tag(std::string value);
    bool CompareTag(std::string_view tag) const noexcept { return m_Tag == tag; }

    // 0..31; the names are in the layer table (see Layers.h). Other values are refused with an error log.
    int layer() const noexcept { return m_Layer; }
    void layer(int value);

    bool activeSelf() const noexcept { return m_ActiveSelf; }
    // Active self and every ancestor active.
    bool activeInHierarchy() const noexcept;
    void SetActive(bool value);

    // True from the moment Destroy is due (or DestroyImmediate ran) until the object is freed.
    bool isBeingDestroyed() const noexcept { return m_Dying; }

    // Adds a component. On a destroyed object, or one being destroyed, it logs an error and returns
    // nullptr. On an active object the new behaviour's Awake (and OnEnable, when enabled) run inside the
    // call. Adding a class derived from Transform replaces the transform, keeping hierarchy and values.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    // The same for a component made elsewhere (type-registry factories: see MakeComponent).
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const;
    template <class T> bool TryGetComponent(T*& out) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    // Self first, then the children depth-first; inactive objects only with includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each ancestor.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    int componentCount() const noexcept { return static_cast<int>(m_Components.size()); }
    Component& GetComponentAt(int index) const;
    // Changes whenever a component is added to or removed from the object, so what was read from its
    // components can be kept until then.
    std::uint32_t componentsVersion() const noexcept { return m_ComponentsVersion; }

    // The first active object with this name; a path "a/b/c" walks down from an active root named "a".
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

    // Engine-internal constructor key: objects are made only through Create.
    class Key {
        friend struct detail::ObjectStore;
        Key() = default;
    };
    SceneObject(Key, std::string name);

private:
    friend class Transform;
    friend struct detail::ObjectStore;
    friend struct detail::LifecycleAccess;
    friend struct detail::SceneRegistry;
    friend class detail::CreationBatch;

    bool CanAddComponent(const std::type_info& type) const;
    Component* Attach(std::unique_ptr<Component> component);
    Component* ReplaceTransform(std::unique_ptr<Transform> replacement);
    template <class T, class Visit> bool VisitChildren(bool includeInactive, Visit&& visit) const;
    // Hierarchy steps that the templates use without needing the Transform type.
    int ChildObjectCount() const noexcept;
    const SceneObject& ChildObject(int index) const noexcept;
    const SceneObject* ParentObject() const noexcept;

    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_Dying = false;
    bool m_InBatch = false; // built by a creation batch whose hooks have not run yet
    int m_Scene = 0;
    int m_StoreIndex = -1;
    std::uint32_t m_ComponentsVersion = 0;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
};

// ---- templates ------------------------------------------------------------------------------

template <class T, class... Args> T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent adds components");
    if (!CanAddComponent(typeid(T))) {
        return nullptr;
    }
    std::unique_ptr<T> component = MakeComponent<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
        return ReplaceTransform(std::move(component)) != nullptr ? raw : nullptr;
    } else {
        return Attach(std::move(component)) != nullptr ? raw : nullptr;
    }
}

template <class T> T* SceneObject::GetComponent() const {
    for (const auto& component : m_Components) {
        if (component->IsAlive()) {
            if (T* found = detail::ComponentCast<T>(component.get())) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T> bool SceneObject::TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
}

template <class T> void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : m_Components) {
        if (component->IsAlive()) {
            if (T* found = detail::ComponentCast<T>(component.get())) {
                out.push_back(found);
            }
        }
    }
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents<T>(out);
    return out;
}

template <class T, class Visit> bool SceneObject::VisitChildren(bool includeInactive, Visit&& visit) const {
    const int count = ChildObjectCount();
    for (int i = 0; i < count; ++i) {
        const SceneObject& object = ChildObject(i);
        if (!includeInactive && !object.m_ActiveSelf) {
            continue;
        }
        if (visit(object) || object.VisitChildren<T>(includeInactive, visit)) {
            return true;
        }
    }
    return false;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    T* found = nullptr;
    VisitChildren<T>(includeInactive, [&found](const SceneObject& object) {
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) {
        return out;
    }
    GetComponents<T>(out);
    VisitChildren<T>(includeInactive, [&out](const SceneObject& object) {
        object.GetComponents<T>(out);
        return false;
    });
    return out;
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* at = this; at != nullptr; at = at->ParentObject()) {
        const SceneObject& object = *at;
        if (!includeInactive && !object.activeInHierarchy()) {
            continue;
        }
        if (T* found = object.GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const SceneObject* at = this; at != nullptr; at = at->ParentObject()) {
        const SceneObject& object = *at;
        if (includeInactive || object.activeInHierarchy()) {
            object.GetComponents<T>(out);
        }
    }
    return out;
}

template <class T> T* Component::GetComponent() const {
    return m_Owner->GetComponent<T>();
}
template <class T> bool Component::TryGetComponent(T*& out) const {
    return m_Owner->TryGetComponent<T>(out);
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return m_Owner->GetComponents<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_Owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_Owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return m_Owner->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return m_Owner->GetComponentsInParent<T>(includeInactive);
}

} // namespace engine
