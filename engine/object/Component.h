#pragma once
#include "engine/object/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

namespace detail {
struct LifecycleAccess;
struct SceneRegistry;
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

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend struct detail::LifecycleAccess;

    SceneObject* m_Owner = nullptr;
    bool m_Ending = false;  // its end hooks are running
};

} // namespace engine

// The templates above need the scene object; see the end of SceneObject.h.
#include "engine/object/SceneObject.h"
