/*
 * Keeps each scene's list of root objects and carries out the loads and unloads that were queued.
 * ApplyPendingChanges empties the queues, unloads first, and hands each entry to Unload or
 * Perform. Hooks, builders and event listeners run in the middle of this and may change scenes
 * themselves, so the loops walk copies of the shared lists. AddRoot and RemoveRoot keep an
 * object's stored scene and the root lists in step.
 */
#include "engine/runtime/SceneRegistry.h"

#include "engine/base/Error.h"
#include "engine/log/Log.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/SceneState.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace engine::detail {

namespace scenes {

void Unload(int handle) {
    SceneState& state = State();
    SceneData* data = Data(handle);
    if (data == nullptr || !data->loaded) {
        return;
    }
    // Destroying objects changes data->roots, and an end hook may destroy other roots, so the loop
    // walks a copy of references and skips those that are already gone.
    std::vector<Ref<SceneObject>> roots(data->roots.begin(), data->roots.end());
    for (const Ref<SceneObject>& root : roots) {
        if (SceneObject* object = root.get()) {
            detail::LifecycleAccess::DestroyImmediate(*object);
        }
    }
    data->loaded = false;
    data->roots.clear();
    state.order.erase(std::remove(state.order.begin(), state.order.end(), handle), state.order.end());
    if (state.keepAlive == handle) {
        state.keepAlive = 0;
    }
    // The first remaining ordinary scene takes over, or handle 0 if there is none. In a single
    // load the new scene is already active, so this branch is skipped for the old ones. Listeners
    // hear of the active change before the unload.
    if (state.active == handle) {
        int next = 0;
        for (int candidate : state.order) {
            if (candidate != state.keepAlive) {
                next = candidate;
                break;
            }
        }
        SetActive(next);
    }
    state.unloadedEvent.Invoke(Scene(handle));
}

void Perform(PendingLoad& load) {
    SceneState& state = State();
    const int handle = NewScene(state, load.name, load.buildIndex);
    const int previousActive = state.active;
    if (load.mode == LoadSceneMode::Single) {
        std::vector<Ref<SceneObject>> adopted;
        if (state.adoptBootObjects) {
            // Cleared even when the boot scene is gone: adoption is tried once, by the first
            // single load. It has to happen before the old scenes are unloaded, or the boot
            // objects would be destroyed with them.
            state.adoptBootObjects = false;
            if (SceneData* boot = Data(state.bootScene); boot != nullptr && boot->loaded) {
                adopted.assign(boot->roots.begin(), boot->roots.end());
            }
        }
        for (const Ref<SceneObject>& object : adopted) {
            detail::SceneRegistry::RemoveRoot(*object.get());
            detail::SceneRegistry::AddRoot(handle, *object.get());
        }
        // The new scene is active from here on, so objects made by end hooks of the old ones land in it.
        state.active = handle;
        // Unload erases from state.order, so the handles are collected first.
        std::vector<int> old;
        for (int loaded : state.order) {
            if (loaded != state.keepAlive && loaded != handle) {
                old.push_back(loaded);
            }
        }
        for (int loaded : old) {
            Unload(loaded);
        }
    }
    {
        // The enclosing braces end the batch before the events below fire. A builder that throws
        // does not undo the load: the scene stays loaded and its events still fire.
        detail::CreationBatch batch{Scene(handle)};
        try {
            load.builder(Scene(handle));
        } catch (const std::exception& e) {
            Log::Write(LogLevel::Exception, ErrorKind(e) + ": " + e.what() + " (building scene \"" + load.name +
                                                "\"; it stays empty)");
            batch.Discard();
        } catch (...) {
            Log::Write(LogLevel::Exception, "Unknown exception (building scene \"" + load.name + "\")");
            batch.Discard();
        }
    }
    // The active handle was set directly above, without SetActive, so the change is announced
    // here, once the new scene is built. The previous scene is usually unloaded by then, but its
    // handle still gives its name.
    if (load.mode == LoadSceneMode::Single) {
        detail::TimeControl::MarkLevelLoad();
        state.activeChangedEvent.Invoke(Scene(previousActive), Scene(handle));
    }
    state.loadedEvent.Invoke(Scene(handle), load.mode);
}

} // namespace scenes

using namespace scenes;

// Build targets form a stack, so with nested builds the innermost one receives new objects.
int SceneRegistry::TargetForNewObjects() {
    const SceneState& state = State();
    return state.buildTargets.empty() ? state.active : state.buildTargets.back();
}

void SceneRegistry::PushBuildTarget(int handle) { State().buildTargets.push_back(handle); }

void SceneRegistry::PopBuildTarget() {
    if (!State().buildTargets.empty()) {
        State().buildTargets.pop_back();
    }
}

// Points at the live list, or is null for an unknown or unloaded scene. Adding or removing roots
// while iterating over it invalidates iterators.
std::vector<SceneObject*>* SceneRegistry::Roots(int handle) {
    SceneData* data = Data(handle);
    return data != nullptr && data->loaded ? &data->roots : nullptr;
}

void SceneRegistry::AddRoot(int handle, SceneObject& object) {
    SceneData* data = Data(handle);
    // An object aimed at a scene that is gone goes to the active scene instead, and handle is
    // updated so that the object stores where it really landed.
    if (data == nullptr || !data->loaded) {
        handle = State().active;
        data = Data(handle);
    }
    object.transform().AssignScene(handle);
    if (data != nullptr) {
        data->roots.push_back(&object);
    }
}

// Leaves the scene stored on the object unchanged; the AddRoot that follows a move replaces it.
void SceneRegistry::RemoveRoot(SceneObject& object) {
    if (SceneData* data = Data(object.m_Scene)) {
        auto& roots = data->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
}

void SceneRegistry::ForEachLoadedScene(const std::function<void(int)>& fn) {
    // fn may load or unload scenes. One that is unloaded during the walk is still passed on, so fn
    // has to cope with Roots returning null.
    const std::vector<int> order = State().order;
    for (int handle : order) {
        fn(handle);
    }
}

void SceneRegistry::CollectLoadedHandles(std::vector<int>& out) {
    const auto& order = State().order;
    out.insert(out.end(), order.begin(), order.end());
}

void SceneRegistry::ApplyPendingChanges() {
    SceneState& state = State();
    if (!state.unloads.empty()) {
        // Taking the queue out first leaves unloads requested by hooks for the next call. Loads
        // they request are still picked up below. A scene queued twice is unloaded once, and both
        // operations complete.
        std::vector<PendingUnload> unloads = std::move(state.unloads);
        state.unloads.clear();
        for (PendingUnload& unload : unloads) {
            Unload(unload.handle);
            unload.operation->Complete();
        }
    }
    if (state.loads.empty()) {
        return;
    }
    std::vector<PendingLoad> loads = std::move(state.loads);
    state.loads.clear();
    std::vector<PendingLoad> held;
    for (PendingLoad& load : loads) {
        if (load.operation != nullptr) {
            // An asynchronous load spends its request frame loading, then waits for activation at 0.9.
            if (load.requestFrame >= Time::frameCount()) {
                held.push_back(std::move(load));
                continue;
            }
            load.operation->SetProgress(0.9f);
            if (!load.operation->allowSceneActivation()) {
                held.push_back(std::move(load));
                continue;
            }
        }
        Perform(load);
        if (load.operation != nullptr) {
            load.operation->Complete();
        }
    }
    // Requests made by hooks during these loads run next frame, after the held ones.
    held.insert(held.end(), std::make_move_iterator(state.loads.begin()), std::make_move_iterator(state.loads.end()));
    state.loads = std::move(held);
}

void SceneRegistry::AdoptBootObjectsOnNextLoad() { State().adoptBootObjects = true; }

void SceneRegistry::Reset() {
    SceneState& state = State();
    // Drops registrations, queues and scenes without running Unload, so no unload events fire.
    // Handles from before the reset must not be used afterwards.
    state = SceneState{};
    InitState(state);
}

} // namespace engine::detail
