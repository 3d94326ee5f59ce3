#pragma once
#include "engine/object/SceneObject.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

namespace detail {
// Visits every scene object of the loaded scenes (the keep-alive scene included) in scene load order
// and hierarchy order; inactive objects only with includeInactive. Stops when visit returns true.
void VisitSceneObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit);
} // namespace detail

// The first component of type T (or derived from it, or implementing it) on an active scene object in
// the loaded scenes, in scene load order and then hierarchy order. Objects whose Awake has not run yet
// are found too.
template <class T> T* FindFirstObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::VisitSceneObjects(includeInactive, [&found](SceneObject& object) {
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

// Stays the same while no search of the loaded scenes can find anything it did not find before (no
// component added or enabled, object activated, reparented or created, scene made): a search that found
// nothing need not be repeated until it changes.
std::uint64_t SceneSearchVersion() noexcept;

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    detail::VisitSceneObjects(includeInactive, [&out](SceneObject& object) {
        object.GetComponents<T>(out);
        return false;
    });
    return out;
}

} // namespace engine
