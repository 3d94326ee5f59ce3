/*
 * Implements scene objects: creation, activation, components and searches by name or tag. Create
 * takes an object from the store, makes it a root of the target scene and records it in the
 * creation batch before any parent is applied. SetActive and Attach tell the hierarchy hooks first
 * and then let LifecycleAccess run what follows. The object owns its components, with the
 * transform at the front of the list, and the searches walk down from the active roots of the
 * loaded scenes.
 */
#include "engine/object/SceneObject.h"

#include "engine/base/Error.h"
#include "engine/base/TypeName.h"
#include "engine/log/Log.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/HierarchyHooks.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectStore.h"
#include "engine/object/Tags.h"
#include "engine/runtime/SceneRegistry.h"

#include <string>

namespace engine {

SceneObject::SceneObject(Key, std::string name) : Object(std::move(name)) {
    // Put in directly instead of through Attach, so no hierarchy or lifecycle hook runs for the
    // first transform.
    auto transform = std::make_unique<Transform>();
    transform->m_Owner = this;
    // A non-owning shortcut to the first component, read before the move below empties the local
    // pointer.
    m_Transform = transform.get();
    m_Components.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    SceneObject& object = detail::ObjectStore::NewSceneObject(std::move(name));
    object.m_Scene = detail::SceneRegistry::TargetForNewObjects();
    detail::SceneRegistry::AddRoot(object.m_Scene, object);
    detail::CreationBatch::Record(object);
    return object;
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    SceneObject& object = Create(std::move(name));
    if (parent != nullptr) {
        // By now the object is already a root and recorded in the batch; this moves it under its
        // parent.
        object.transform().SetParent(parent, false);
    }
    return object;
}

// An empty value selects "Untagged", which then goes through the same check as any other tag.
void SceneObject::tag(std::string value) {
    if (value.empty()) {
        value = "Untagged";
    }
    if (!Tags::IsDefined(value)) {
        Log::Error("Tag \"" + value + "\" is not defined; \"" + name() + "\" keeps \"" + m_Tag + "\"");
        return;
    }
    m_Tag = std::move(value);
}

void SceneObject::layer(int value) {
    if (value < 0 || value > 31) {
        Log::Error("A layer must be between 0 and 31; " + std::to_string(value) + " was refused for \"" +
                   name() + "\"");
        return;
    }
    // Setting the current layer again sends no change notice.
    if (value == m_Layer) return;
    m_Layer = value;
    detail::LayerChanged();
}

// Nothing is cached: each call walks up until it meets an inactive object or passes the root, so
// the cost grows with depth.
bool SceneObject::activeInHierarchy() const noexcept {
    for (const SceneObject* at = this; at != nullptr; at = at->ParentObject()) {
        if (!at->m_ActiveSelf) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool value) {
    if (m_ActiveSelf == value) {
        return;
    }
    // Lifecycle work depends on the effective state, not the flag. Under an inactive parent both
    // values are false, so changing the flag runs no activation.
    const bool before = activeInHierarchy();
    m_ActiveSelf = value;
    const bool after = activeInHierarchy();
    // Sent even when the effective state stays the same, because the object's own flag has
    // changed.
    if (IsAlive()) detail::HierarchyChanged(*m_Transform);
    // An object still in a batch keeps just the new flag here, since its hooks have not run yet.
    if (before == after || m_InBatch || m_Dying || !IsAlive()) {
        return;
    }
    if (after) {
        detail::LifecycleAccess::Activate(*this);
    } else {
        detail::LifecycleAccess::Deactivate(*this);
    }
}

bool SceneObject::CanAddComponent(const std::type_info& type) const {
    if (IsAlive() && !m_Dying) {
        return true;
    }
    Log::Error("Cannot add a " + engine::TypeName(type) + " to \"" + name() +
               "\": the object has been destroyed");
    return false;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (component == nullptr) {
        Log::Error("Cannot add a null component to \"" + name() + "\"");
        return nullptr;
    }
    // Through this reference typeid gives the dynamic type, so the error names the real class and
    // not Component.
    const Component& added = *component;
    if (!CanAddComponent(typeid(added))) {
        return nullptr;
    }
    if (detail::ComponentCast<Transform>(component.get()) != nullptr) {
        // The check above has proved the type, so the cast holds; ownership passes straight from
        // one pointer to the other.
        std::unique_ptr<Transform> transform(static_cast<Transform*>(component.release()));
        return ReplaceTransform(std::move(transform));
    }
    return Attach(std::move(component));
}

// Owner, list and version are set before ComponentAttached, because Awake may run inside that call
// and look up components on this object.
Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_Owner = this;
    m_Components.push_back(std::move(component));
    ++m_ComponentsVersion;
    detail::HierarchyChanged(*m_Transform);
    detail::LifecycleAccess::ComponentAttached(*raw);
    return raw;
}

Component* SceneObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    const Transform& incoming = *replacement;
    const Transform& current = *m_Transform;
    // Only the exact same type is refused. A derived transform can replace a plain one, and a
    // plain one can replace a derived one.
    if (typeid(incoming) == typeid(current)) {
        Log::Error("\"" + name() + "\" already has a " + engine::TypeName(typeid(incoming)));
        return nullptr;
    }
    Transform* raw = replacement.get();
    raw->m_Owner = this;
    // Must come first, while the current transform is still in place to take the hierarchy and
    // values from.
    raw->TakeOver(*m_Transform);
    // Keeps the old transform alive until the new one is in the first slot and m_Transform points
    // to it. Its life is ended only after that, and ownership then goes to the store.
    std::unique_ptr<Component> previous = std::move(m_Components.front());
    m_Components.front() = std::move(replacement);
    m_Transform = raw;
    ++m_ComponentsVersion;
    detail::HierarchyChanged(*raw);
    detail::ObjectAccess::EndLife(*previous);
    detail::ObjectStore::Retire(std::move(previous));
    return raw;
}

Component& SceneObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) {
        throw IndexOutOfRangeError("Component index " + std::to_string(index) + " is outside 0.." +
                                   std::to_string(componentCount() - 1) + " on \"" + name() + "\"");
    }
    return *m_Components[static_cast<size_t>(index)];
}

int SceneObject::ChildObjectCount() const noexcept {
    return m_Transform->childCount();
}

// Makes no range check: the index must lie between 0 and ChildObjectCount() - 1, as it does in
// VisitChildren.
const SceneObject& SceneObject::ChildObject(int index) const noexcept {
    return m_Transform->children()[static_cast<size_t>(index)]->sceneObject();
}

const SceneObject* SceneObject::ParentObject() const noexcept {
    const Transform* parent = m_Transform->parent();
    return parent != nullptr ? &parent->sceneObject() : nullptr;
}

namespace {

// Stops as soon as fn returns true and passes that on. The root list is walked in place, so fn
// must not add or remove roots. Testing activeSelf is enough, as a root has no ancestors.
template <class F> bool VisitActiveRoots(F&& fn) {
    std::vector<int> scenes;
    detail::SceneRegistry::CollectLoadedHandles(scenes);
    for (int handle : scenes) {
        if (const std::vector<SceneObject*>* roots = detail::SceneRegistry::Roots(handle)) {
            for (SceneObject* root : *roots) {
                if (!root->isBeingDestroyed() && root->activeSelf() && fn(*root)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Visits the object before its children, depth-first. The caller has already checked the object
// itself; an inactive child is skipped with its whole subtree, so each object visited is active in
// the hierarchy without walking up.
template <class F> bool VisitActive(SceneObject& object, F& fn) {
    if (fn(object)) {
        return true;
    }
    for (Transform* child : object.transform().children()) {
        SceneObject& childObject = child->sceneObject();
        if (childObject.activeSelf() && !childObject.isBeingDestroyed() && VisitActive(childObject, fn)) {
            return true;
        }
    }
    return false;
}

} // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    SceneObject* found = nullptr;
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // For "a/b/c" the root name is "a" and the rest is "b/c".
        const std::string_view rootName = nameOrPath.substr(0, slash);
        const std::string_view rest = nameOrPath.substr(slash + 1);
        VisitActiveRoots([&](SceneObject& root) {
            if (root.name() != rootName) {
                return false;
            }
            Transform* at = root.transform().Find(rest);
            // The root is known to be active, but objects further down the path may not be, so the
            // whole chain is checked.
            if (at != nullptr && at->sceneObject().activeInHierarchy()) {
                found = &at->sceneObject();
            }
            // Several roots may share a name; when one has no active match, the next is tried.
            return found != nullptr;
        });
        return found;
    }
    // A name without a slash matches at any depth, and the first hit in walking order wins.
    auto match = [&](SceneObject& object) {
        if (object.name() == nameOrPath) {
            found = &object;
            return true;
        }
        return false;
    };
    VisitActiveRoots([&](SceneObject& root) { return VisitActive(root, match); });
    return found;
}

// Compares plain strings without asking Tags, so an undefined tag simply finds nothing and logs no
// error.
SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    auto match = [&](SceneObject& object) {
        if (object.CompareTag(tag)) {
            found = &object;
            return true;
        }
        return false;
    };
    VisitActiveRoots([&](SceneObject& root) { return VisitActive(root, match); });
    return found;
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    auto match = [&](SceneObject& object) {
        if (object.CompareTag(tag)) {
            out.push_back(&object);
        }
        // Returning false even after a match keeps the walk going through all scenes.
        return false;
    };
    VisitActiveRoots([&](SceneObject& root) { return VisitActive(root, match); });
    return out;
}

} // namespace engine
