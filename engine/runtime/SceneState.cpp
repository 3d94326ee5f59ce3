/*
 * Holds the one SceneState and the basic steps on it: making scenes, finding them, resolving names
 * and queuing loads. Request resolves a name to a builder and queues it with the current frame
 * number, which ApplyPendingChanges later compares. NewScene fires no event; its callers decide
 * what to announce.
 */
#include "engine/runtime/SceneState.h"

#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

namespace engine::detail::scenes {

int NewScene(SceneState& state, std::string name, int buildIndex, bool keepAlive) {
    const int handle = state.nextHandle++;
    auto data = std::make_unique<SceneData>();
    data->name = std::move(name);
    data->buildIndex = buildIndex;
    data->keepAlive = keepAlive;
    state.all[handle] = std::move(data);
    state.order.push_back(handle);
    return handle;
}

// Takes the state as a parameter because State() calls it while its static is still being
// initialised; calling State() from here or from NewScene would re-enter that initialisation.
void InitState(SceneState& state) {
    state.bootScene = NewScene(state, "Untitled", -1);
    state.active = state.bootScene;
}

SceneState& State() {
    static SceneState state = [] {
        SceneState s;
        InitState(s);
        return s;
    }();
    return state;
}

// Also finds unloaded scenes, so callers that need a live one must check loaded. The entry is held
// by pointer, so its address survives the adding of other scenes.
SceneData* Data(int handle) {
    SceneState& state = State();
    const auto at = state.all.find(handle);
    return at != state.all.end() ? at->second.get() : nullptr;
}

const RegisteredScene* Registered(std::string_view name) {
    for (const RegisteredScene& scene : State().registered) {
        if (scene.name == name) {
            return &scene;
        }
    }
    return nullptr;
}

const RegisteredScene* RegisteredAt(int buildIndex) {
    for (const RegisteredScene& scene : State().registered) {
        if (scene.buildIndex == buildIndex && buildIndex >= 0) {
            return &scene;
        }
    }
    return nullptr;
}

bool Resolve(std::string_view name, SceneBuilder& builder, int& buildIndex) {
    if (const RegisteredScene* scene = Registered(name)) {
        builder = scene->builder;
        buildIndex = scene->buildIndex;
        // A registered entry without a builder keeps its build index even though the resolver
        // supplies the builder. An unregistered name gets -1.
        if (!builder && State().resolver) {
            builder = State().resolver(name); // a build-list entry whose scene comes from content
        }
        return static_cast<bool>(builder);
    }
    if (State().resolver) {
        builder = State().resolver(name);
        buildIndex = -1;
        return static_cast<bool>(builder);
    }
    return false;
}

bool Request(std::string_view name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> operation) {
    SceneBuilder builder;
    int buildIndex = -1;
    if (!Resolve(name, builder, buildIndex)) {
        Log::Error("Scene \"" + std::string(name) +
                   "\" cannot be loaded: no scene of that name is registered or found in the content");
        return false;
    }
    // The builder is fixed at request time, so registering the name again does not affect a queued
    // load. The name is copied because the view may not outlive the call.
    State().loads.push_back({std::string(name), buildIndex, std::move(builder), mode, std::move(operation),
                             Time::frameCount()});
    return true;
}

void SetActive(int handle) {
    SceneState& state = State();
    if (state.active == handle) {
        return;
    }
    const Scene previous(state.active);
    // Set before the event, so listeners that call GetActiveScene see the new scene.
    state.active = handle;
    state.activeChangedEvent.Invoke(previous, Scene(handle));
}

} // namespace engine::detail::scenes
