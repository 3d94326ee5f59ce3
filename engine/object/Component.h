#pragma once
#include "engine/object/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;
class Transform;
class Behaviour;

namespace detail {
struct LifecycleAccess;
struct SceneRegistry;
// Records which per-frame hooks a behaviour class overrides; defined in Behaviour.h, which every
// behaviour class includes.
template <class T> void StampFrameHooks(T& behaviour);
} // namespace detail

// A part of a scene object. Components are made by SceneObject::AddComponent and live on exactly one
// object; their name is the object's name. A component's constructor runs before it is attached, so it
// must not reach the object: set-up belongs in Awake.
class Component : public Object {
public:
    SceneObject& sceneObject() const { return *m_Owner; }
    // False until AddComponent attached it.
    bool isAttached() const noexcept { return m_Owner != nullptr; }
    Transform& transform() const;

    const std::string& name() const override;
    void name(std::string value) override;

    const std::string& tag() const;
    void tag(std::string value);
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> bool TryGetComponent(T*& out) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend struct detail::LifecycleAccess;

    SceneObject* m_Owner = nullptr;
    bool m_Ending = false; // its end hooks are running
};

// Makes a component of type T, ready for SceneObject::AddComponent(std::unique_ptr<Component>): the
// path type-registry factories use. It records which per-frame hooks T overrides.
template <class T, class... Args> std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "MakeComponent makes components");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        detail::StampFrameHooks(*component);
    }
    return component;
}

} // namespace engine

// The lookup templates above are defined in SceneObject.h (they need the scene object).
