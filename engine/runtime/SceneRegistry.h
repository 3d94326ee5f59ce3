#pragma once
#include "engine/runtime/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::detail {

// The scene side of the object model: which scene an object belongs to and the ordered roots.
struct SceneRegistry {
    // Where a newly created root object goes: the scene being built, else the active scene.
    static int TargetForNewObjects();
    static void PushBuildTarget(int handle);
    static void PopBuildTarget();

    static std::vector<SceneObject*>* Roots(int handle);
    static void AddRoot(int handle, SceneObject& object);
    static void RemoveRoot(SceneObject& object);

    // Loaded scenes in load order, the keep-alive scene included.
    static void ForEachLoadedScene(const std::function<void(int handle)>& fn);
    static void CollectLoadedHandles(std::vector<int>& out);

    // Phase (l): scene changes requested this frame.
    static void ApplyPendingChanges();
    // The first single load moves what the start-up hooks created into the loaded scene.
    static void AdoptBootObjectsOnNextLoad();
    static void Reset();
};

} // namespace engine::detail
