#pragma once
// Copies of templates, scene object trees, components and data assets. Every reflected field is
// copied; references that point inside the copied tree are remapped to the copies, references
// outside it stay. The copy is named after the original + "(Clone)". The whole copy is built
// before any creation hook runs; then Awake / OnEnable run inside the call for active objects, in
// hierarchy order.
#include "engine/assets/DataAsset.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/AsyncOperation.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;

// With a parent, the root keeps its local position, rotation and scale under it (or, with
// worldPositionStays, its world position, rotation and scale, as SetParent(parent, true) keeps them).
SceneObject& Instantiate(const ObjectTemplate& original, Transform* parent = nullptr,
                         bool worldPositionStays = false);
SceneObject& Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr,
                         bool worldPositionStays = false);
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

// A copy of a data asset (its OnEnable runs inside the call).
DataAsset& InstantiateAsset(const DataAsset& original);

namespace detail {
// The component of `copy` that stands where `component` stands on `original`.
Component& MatchingComponent(const SceneObject& original, const Component& component, SceneObject& copy);
} // namespace detail

// A copy of the component's whole object; returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    SceneObject& copy = Instantiate(original.sceneObject(), parent, worldPositionStays);
    return static_cast<T&>(detail::MatchingComponent(original.sceneObject(), original, copy));
}
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, const Vector3& position,
                                                        const Quaternion& rotation,
                                                        Transform* parent = nullptr) {
    SceneObject& copy = Instantiate(original.sceneObject(), position, rotation, parent);
    return static_cast<T&>(detail::MatchingComponent(original.sceneObject(), original, copy));
}

template <class T>
requires std::is_base_of_v<DataAsset, T> T& Instantiate(const T& original) {
    return static_cast<T&>(InstantiateAsset(original));
}

// A copy of a template, as its root's first component of type T (nullptr when it has none; the
// copy is made all the same).
template <class T>
T* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr, bool worldPositionStays = false) {
    return Instantiate(original, parent, worldPositionStays).GetComponent<T>();
}

// Copies made on a later frame: the operation completes with the copies in order.
class InstantiateOperation final : public AsyncOperation {
public:
    const std::vector<Ref<SceneObject>>& Result() const noexcept { return m_Result; }

private:
    friend struct InstantiateQueue;
    std::vector<Ref<SceneObject>> m_Result;
};

std::shared_ptr<InstantiateOperation> InstantiateAsync(const ObjectTemplate& original, int count = 1,
                                                       Transform* parent = nullptr);
std::shared_ptr<InstantiateOperation> InstantiateAsync(const SceneObject& original, int count = 1,
                                                       Transform* parent = nullptr);

// The frame loop's side of asynchronous instantiation: makes the copies of every operation
// requested before this frame and completes them.
struct InstantiateQueue {
    static void RunPending();
    static void Clear();
};

} // namespace engine
