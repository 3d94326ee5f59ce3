/*
 * Keeps track of the loaded scenes and carries out requests to load and unload them. LoadScene and
 * UnloadSceneAsync only check a request and queue it; SceneRegistry::ApplyPendingChanges later
 * runs the queues, unloads first, through Unload and Perform. CreateScene, SetActiveScene and
 * MarkKeepAlive act at once. Everything works on one static SceneState, in which a scene is an
 * integer handle and the Scene type merely looks that handle up. The root lists change through
 * AddRoot and RemoveRoot, so an object that changes scene passes through both.
 */
#include "engine/player/SceneManager.h"

#include "engine/base/Error.h"
#include "engine/log/Log.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/HierarchyHooks.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/SceneRegistry.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <map>
#include <string>

namespace engine {
namespace {

// Stays in SceneState::all after the scene is unloaded, with loaded set to false, so an old Scene
// value can still tell its name. The root pointers do not own their objects.
struct SceneData {
    std::string name;
    int buildIndex = -1;
    bool loaded = true;
    bool keepAlive = false;
    std::vector<SceneObject*> roots;
};

// The builder may be empty, which means that the resolver supplies it when the scene is requested.
struct RegisteredScene {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
};

struct PendingLoad {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation; // null for a synchronous load
    int requestFrame;
};

struct PendingUnload {
    int handle;
    std::shared_ptr<AsyncOperation> operation;
};

// Handle 0 stands for no scene: numbering starts at 1 and a handle is not reused until Reset. The
// order list holds only loaded scenes, including the keep-alive one, which the public count and
// index functions leave out.
struct SceneState {
    std::map<int, std::unique_ptr<SceneData>> all; // loaded and unloaded, by handle
    std::vector<int> order;                        // loaded scenes in load order
    int active = 0;
    int keepAlive = 0;
    int bootScene = 0;
    int nextHandle = 1;
    bool adoptBootObjects = false;
    // A stack: the last entry receives new objects, and the active scene does when it is empty.
    std::vector<int> buildTargets;
    std::vector<RegisteredScene> registered;
    std::function<SceneBuilder(std::string_view)> resolver;
    std::vector<PendingLoad> loads;
    std::vector<PendingUnload> unloads;
    Event<Scene, LoadSceneMode> loadedEvent;
    Event<Scene> unloadedEvent;
    Event<Scene, Scene> activeChangedEvent;
};

SceneState& State();

int NewScene(SceneState& state, std::string name, int buildIndex, bool keepAlive = false) {
    const int handle = state.nextHandle++;
    auto data = std::make_unique<SceneData>();
    data->name = std::move(name);
    data->buildIndex = buildIndex;
    data->keepAlive = keepAlive;
    state.all[handle] = std::move(data);
    state.order.push_back(handle);
    detail::SceneContentChanged();
    return handle;
}

// The state comes in as a parameter because State() runs this while its static is still being
// initialised; calling State() from here would re-enter that initialisation.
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

// Finds unloaded scenes as well, so callers that need a live scene must also test loaded. Null is
// returned only for a handle that was never given out since the last Reset, such as 0.
SceneData* Data(int handle) {
    SceneState& state = State();
    const auto at = state.all.find(handle);
    return at != state.all.end() ? at->second.get() : nullptr;
}

// The pointer leads into the registered vector and holds only until the next RegisterScene or
// Reset.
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
        // Code may register scenes with index -1, meaning no build index; the lower bound keeps a
        // lookup of -1 from matching one of them.
        if (scene.buildIndex == buildIndex && buildIndex >= 0) {
            return &scene;
        }
    }
    return nullptr;
}

// The builder and build index for a name, from code registrations first, then the resolver.
bool Resolve(std::string_view name, SceneBuilder& builder, int& buildIndex) {
    if (const RegisteredScene* scene = Registered(name)) {
        builder = scene->builder;
        buildIndex = scene->buildIndex;
        if (!builder && State().resolver) {
            builder = State().resolver(name); // a build-list entry whose scene comes from content
        }
        return static_cast<bool>(builder);
    }
    if (State().resolver) {
        builder = State().resolver(name);
        // A scene known only to the resolver has no place in the build list, so
        // GetSceneByBuildIndex will not find it.
        buildIndex = -1;
        return static_cast<bool>(builder);
    }
    return false;
}

// The builder is resolved now and not when the load runs, so the caller learns of a failure at
// once and a bad request never reaches the queue.
bool Request(std::string_view name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> operation) {
    SceneBuilder builder;
    int buildIndex = -1;
    if (!Resolve(name, builder, buildIndex)) {
        // With content installed, the scene files were asked and have logged what is wrong with theirs.
        const std::string why = State().resolver
                                    ? "its scene file is missing or invalid (see the error above)"
                                    : "no scene of that name is registered or found in the content";
        Log::Error("Scene \"" + std::string(name) + "\" cannot be loaded: " + why);
        return false;
    }
    State().loads.push_back(
        {std::string(name), buildIndex, std::move(builder), mode, std::move(operation), Time::frameCount()});
    return true;
}

void SetActive(int handle) {
    SceneState& state = State();
    if (state.active == handle) {
        return;
    }
    // Taken before the assignment, and the event is sent after it, so handlers that ask for the
    // active scene already get the new one.
    const Scene previous(state.active);
    state.active = handle;
    state.activeChangedEvent.Invoke(previous, Scene(handle));
}

// Ends the scene's objects (with their hooks) and unloads it.
void Unload(int handle) {
    SceneState& state = State();
    SceneData* data = Data(handle);
    if (data == nullptr || !data->loaded) {
        return;
    }
    // A copy, because destroying a root can change the scene's own list. A hook may also end a
    // root that is still to come; its Ref then gives null and the loop skips it.
    std::vector<Ref<SceneObject>> roots(data->roots.begin(), data->roots.end());
    for (const Ref<SceneObject>& root : roots) {
        if (SceneObject* object = root.get()) {
            detail::LifecycleAccess::DestroyImmediate(*object);
        }
    }
    // Cleared only after the objects have ended, so their hooks still see a valid scene. From here
    // on AddRoot sends objects meant for this handle to the active scene.
    data->loaded = false;
    data->roots.clear();
    state.order.erase(std::remove(state.order.begin(), state.order.end(), handle), state.order.end());
    if (state.keepAlive == handle) {
        state.keepAlive = 0;
    }
    // The first remaining scene in load order takes over, passing the keep-alive one. With order
    // {2, 3, 5}, keep-alive 2 and active 5, unloading 5 makes 3 active; with nothing left, active
    // becomes 0. During a Single load the new scene is already active, so this branch is not
    // taken.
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
    // The new scene exists before the old ones go, so there is a scene to receive adopted objects
    // and those made by end hooks.
    const int handle = NewScene(state, load.name, load.buildIndex);
    const int previousActive = state.active;
    if (load.mode == LoadSceneMode::Single) {
        std::vector<Ref<SceneObject>> adopted;
        if (state.adoptBootObjects) {
            // Adoption happens once. An Additive load does not come through here and leaves the
            // flag set for the next Single load.
            state.adoptBootObjects = false;
            if (SceneData* boot = Data(state.bootScene); boot != nullptr && boot->loaded) {
                // Copied first, since RemoveRoot below edits this same list. Moving the objects
                // out keeps them from being destroyed when the boot scene is unloaded.
                adopted.assign(boot->roots.begin(), boot->roots.end());
            }
        }
        for (const Ref<SceneObject>& object : adopted) {
            detail::SceneRegistry::RemoveRoot(*object.get());
            detail::SceneRegistry::AddRoot(handle, *object.get());
        }
        // The new scene is active from here on, so objects made by end hooks of the old ones land in it.
        state.active = handle;
        // Collected first because Unload erases from state.order. With order {1, 2, 3}, keep-alive
        // 2 and new scene 3, only 1 is unloaded.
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
        // The block ends the batch before the events below are sent. A builder that throws loses
        // the objects of its batch, but the scene stays loaded and both the events and the
        // caller's operation still go through.
        detail::CreationBatch batch{Scene(handle)};
        try {
            load.builder(Scene(handle));
        } catch (const std::exception& e) {
            Log::Write(LogLevel::Exception, ErrorKind(e) + ": " + e.what() + " (building scene \"" +
                                                load.name + "\"; it stays empty)");
            batch.Discard();
        } catch (...) {
            Log::Write(LogLevel::Exception, "Unknown exception (building scene \"" + load.name + "\")");
            batch.Discard();
        }
    }
    if (load.mode == LoadSceneMode::Single) {
        detail::TimeControl::MarkLevelLoad();
        // Sent directly, since SetActive would return early with the handle already active.
        // Handlers find the new scene built, while the previous one is already unloaded and only
        // its data, such as the name, can be read.
        state.activeChangedEvent.Invoke(Scene(previousActive), Scene(handle));
    }
    state.loadedEvent.Invoke(Scene(handle), load.mode);
}

} // namespace

// ---- Scene ------------------------------------------------------------------------------------

bool Scene::IsValid() const {
    return Data(m_Handle) != nullptr && Data(m_Handle)->loaded;
}
bool Scene::isLoaded() const {
    return IsValid();
}
const std::string& Scene::name() const {
    // Static because the function returns a reference, which must outlive the call even for an
    // unknown handle.
    static const std::string k_None;
    const SceneData* data = Data(m_Handle);
    return data != nullptr ? data->name : k_None;
}
int Scene::buildIndex() const {
    const SceneData* data = Data(m_Handle);
    return data != nullptr ? data->buildIndex : -1;
}
bool Scene::isKeepAlive() const {
    const SceneData* data = Data(m_Handle);
    return data != nullptr && data->keepAlive;
}
int Scene::rootCount() const {
    const SceneData* data = Data(m_Handle);
    return data != nullptr ? static_cast<int>(data->roots.size()) : 0;
}
std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    GetRootObjects(out);
    return out;
}
// Appends to the vector without clearing it, so a caller that reuses one must empty it first.
void Scene::GetRootObjects(std::vector<SceneObject*>& out) const {
    if (const SceneData* data = Data(m_Handle)) {
        out.insert(out.end(), data->roots.begin(), data->roots.end());
    }
}

// ---- SceneManager -----------------------------------------------------------------------------

void SceneManager::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    // A name is unique here: registering it again replaces the old entry and moves it to the end.
    // Build indices are not compared, and RegisteredAt takes the first match.
    auto& registered = State().registered;
    registered.erase(std::remove_if(registered.begin(), registered.end(),
                                    [&](const RegisteredScene& s) { return s.name == name; }),
                     registered.end());
    registered.push_back({std::move(name), buildIndex, std::move(builder)});
}

void SceneManager::SetSceneResolver(std::function<SceneBuilder(std::string_view)> resolver) {
    State().resolver = std::move(resolver);
}

// Does the full resolve and drops the result. With scene files installed this compiles the file
// and logs its errors, so it costs much more than a lookup.
bool SceneManager::CanLoad(std::string_view name) {
    SceneBuilder builder;
    int buildIndex = -1;
    return Resolve(name, builder, buildIndex);
}

int SceneManager::sceneCountInBuildSettings() {
    int count = 0;
    for (const RegisteredScene& scene : State().registered) {
        count += scene.buildIndex >= 0 ? 1 : 0;
    }
    return count;
}

std::string SceneManager::SceneNameAt(int buildIndex) {
    const RegisteredScene* scene = RegisteredAt(buildIndex);
    return scene != nullptr ? scene->name : std::string();
}

// Nothing changes during the call; the scene is replaced or added at the next ApplyPendingChanges.
// A name that cannot be resolved is logged and leaves the current scenes alone.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Request(name, mode, nullptr);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const RegisteredScene* scene = RegisteredAt(buildIndex);
    if (scene == nullptr) {
        Log::Error("No scene is registered at build index " + std::to_string(buildIndex));
        return;
    }
    Request(scene->name, mode, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    // Null means that the request was refused and logged, so callers must test the result before
    // using it.
    return Request(name, mode, operation) ? operation : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const RegisteredScene* scene = RegisteredAt(buildIndex);
    if (scene == nullptr) {
        Log::Error("No scene is registered at build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return LoadSceneAsync(scene->name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    const Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        Log::Error("Cannot unload scene \"" + std::string(name) + "\": it is not loaded");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    if (!scene.IsValid()) {
        Log::Error("Cannot unload scene \"" + scene.name() + "\": it is not loaded");
        return nullptr;
    }
    // sceneCount leaves out the keep-alive scene, so that scene cannot stand in as the last one,
    // yet it may itself be unloaded at this point.
    if (!scene.isKeepAlive() && sceneCount() <= 1) {
        Log::Error("Cannot unload scene \"" + scene.name() + "\": it is the last loaded scene");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // Queued by handle. If the scene is already gone when its turn comes, Unload does nothing and
    // the operation still completes.
    State().unloads.push_back({scene.handle(), operation});
    return operation;
}

// Takes effect immediately and does not make the scene active. The loaded event is sent before the
// function returns, so handlers see the scene while it is still empty.
Scene SceneManager::CreateScene(std::string name) {
    if (GetSceneByName(name).IsValid()) {
        Log::Error("Cannot create scene \"" + name + "\": a scene of that name is loaded");
        return {};
    }
    SceneState& state = State();
    const int handle = NewScene(state, std::move(name), -1);
    state.loadedEvent.Invoke(Scene(handle), LoadSceneMode::Additive);
    return Scene(handle);
}

Scene SceneManager::GetActiveScene() {
    return Scene(State().active);
}

bool SceneManager::SetActiveScene(Scene scene) {
    if (!scene.IsValid() || scene.isKeepAlive()) {
        Log::Error("Cannot make scene \"" + scene.name() + "\" active: it is not a loaded scene");
        return false;
    }
    SetActive(scene.handle());
    return true;
}

int SceneManager::sceneCount() {
    const SceneState& state = State();
    // The keep-alive scene is in the order list too: three entries with one of them kept alive
    // count as 2.
    return static_cast<int>(state.order.size()) - (state.keepAlive != 0 ? 1 : 0);
}

Scene SceneManager::GetSceneAt(int index) {
    int at = 0;
    for (int handle : State().order) {
        if (handle == State().keepAlive) {
            continue;
        }
        // Only scenes that are not skipped use up an index: with order {1, 2, 3} and keep-alive 2,
        // index 1 gives handle 3. A negative index matches nothing and ends in the exception.
        if (at++ == index) {
            return Scene(handle);
        }
    }
    throw ArgumentOutOfRangeError("Scene index " + std::to_string(index) + " is outside 0.." +
                                  std::to_string(sceneCount() - 1));
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (int handle : State().order) {
        // A handle in the order list has its data in the map, so no null test is needed. When
        // several loaded scenes share a name, the one loaded first wins.
        if (Data(handle)->name == name) {
            return Scene(handle);
        }
    }
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (int handle : State().order) {
        if (buildIndex >= 0 && Data(handle)->buildIndex == buildIndex) {
            return Scene(handle);
        }
    }
    return {};
}

void SceneManager::MoveObjectToScene(SceneObject& object, Scene scene) {
    if (!scene.IsValid()) {
        Log::Error("Cannot move \"" + object.name() + "\": the target scene is not loaded");
        return;
    }
    if (object.transform().parent() != nullptr) {
        Log::Error("Cannot move \"" + object.name() + "\" to another scene: only root objects can move");
        return;
    }
    // RemoveRoot looks the object up through the scene it belongs to now, so it must run before
    // AddRoot assigns the new one.
    detail::SceneRegistry::RemoveRoot(object);
    detail::SceneRegistry::AddRoot(scene.handle(), object);
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return State().loadedEvent;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    return State().unloadedEvent;
}
Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    return State().activeChangedEvent;
}

void MarkKeepAlive(Object& target) {
    SceneObject* object = dynamic_cast<SceneObject*>(&target);
    if (object == nullptr) {
        if (auto* component = dynamic_cast<Component*>(&target)) {
            object = &component->sceneObject();
        }
    }
    if (object == nullptr || !target.IsAlive()) {
        Log::Error("Only a live scene object or component can be kept alive");
        return;
    }
    // The whole tree moves, since scenes list only roots; marking a child therefore takes its
    // parents and siblings along.
    SceneObject& root = object->transform().root().sceneObject();
    SceneState& state = State();
    // A child of an object already kept alive (a manager under its container) asks for nothing new.
    if (state.keepAlive != 0 && root.scene().handle() == state.keepAlive) {
        return;
    }
    if (&root != object) {
        Log::Warning("\"" + object->name() + "\" is not a root object; its root \"" + root.name() +
                     "\" is kept alive with it");
    }
    // The scene is created at the first use and again after it has been unloaded, because Unload
    // sets the handle back to 0.
    if (state.keepAlive == 0) {
        state.keepAlive = NewScene(state, "KeepAlive", -1, true);
    }
    detail::SceneRegistry::RemoveRoot(root);
    detail::SceneRegistry::AddRoot(state.keepAlive, root);
}

// ---- registry ---------------------------------------------------------------------------------

namespace detail {

int SceneRegistry::TargetForNewObjects() {
    const SceneState& state = State();
    return state.buildTargets.empty() ? state.active : state.buildTargets.back();
}

void SceneRegistry::PushBuildTarget(int handle) {
    State().buildTargets.push_back(handle);
}

void SceneRegistry::PopBuildTarget() {
    // Reset empties the stack, so a pop that comes after it finds nothing to remove.
    if (!State().buildTargets.empty()) {
        State().buildTargets.pop_back();
    }
}

// The pointer leads to the live list, which AddRoot and RemoveRoot change; copy it before running
// code that may create or destroy roots.
std::vector<SceneObject*>* SceneRegistry::Roots(int handle) {
    SceneData* data = Data(handle);
    return data != nullptr && data->loaded ? &data->roots : nullptr;
}

void SceneRegistry::AddRoot(int handle, SceneObject& object) {
    SceneData* data = Data(handle);
    // A target that is unknown or already unloaded is replaced by the active scene. If that is 0,
    // the object is assigned handle 0 and joins no root list.
    if (data == nullptr || !data->loaded) {
        handle = State().active;
        data = Data(handle);
    }
    object.transform().AssignScene(handle);
    if (data != nullptr) {
        data->roots.push_back(&object);
    }
    detail::SceneContentChanged();
}

// Leaves the object's own scene handle as it was, so a move has to follow up with AddRoot. An
// object that is not in the list changes nothing.
void SceneRegistry::RemoveRoot(SceneObject& object) {
    if (SceneData* data = Data(object.m_Scene)) {
        auto& roots = data->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
}

void SceneRegistry::ForEachLoadedScene(const std::function<void(int)>& fn) {
    // Iterates over a copy because the callback may create a scene, which would grow the vector
    // during the loop.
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
        // Taken out of the state first, so an unload requested by a hook waits for the next call.
        // A load requested by such a hook is still picked up below in this same call.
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
            // Completed after Perform, so code waiting on the operation finds the scene built and
            // its events already sent.
            load.operation->Complete();
        }
    }
    // Requests made by hooks during these loads run next frame, after the held ones.
    held.insert(held.end(), std::make_move_iterator(state.loads.begin()),
                std::make_move_iterator(state.loads.end()));
    state.loads = std::move(held);
}

// Stays set until the next Single load is performed and uses it up.
void SceneRegistry::AdoptBootObjectsOnNextLoad() {
    State().adoptBootObjects = true;
}

void SceneRegistry::Reset() {
    SceneState& state = State();
    // Replaces everything, including registrations, the resolver, event handlers and queued
    // requests. Scenes are not unloaded one by one, so no end hooks run from here. Handles start
    // again at 1, so a Scene value from before may then denote a different scene.
    state = SceneState{};
    InitState(state);
}

} // namespace detail

} // namespace engine
