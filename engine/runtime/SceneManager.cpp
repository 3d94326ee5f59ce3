/*
 * Answers questions about scenes and turns load and unload calls into queued requests. Loads go
 * through Request and unloads straight into the unload queue; SceneRegistry::ApplyPendingChanges
 * carries both out later, so a scene is not there yet when LoadScene returns. CreateScene,
 * SetActiveScene, MoveObjectToScene and MarkKeepAlive act at once. Everything works on the single
 * SceneState, where handle 0 stands for no scene. Calls that cannot be met mostly log an error and
 * return an empty result; GetSceneAt throws instead.
 */
#include "engine/runtime/SceneManager.h"

#include "engine/base/Error.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/SceneRegistry.h"
#include "engine/runtime/SceneState.h"

#include <algorithm>
#include <string>

namespace engine {

using namespace detail::scenes;

// ---- Scene ------------------------------------------------------------------------------------

bool Scene::IsValid() const { return Data(m_Handle) != nullptr && Data(m_Handle)->loaded; }
bool Scene::isLoaded() const { return IsValid(); }
// Unloading keeps the SceneData, so an unloaded scene still reports its name, for instance to
// sceneUnloaded listeners. The static string gives the returned reference something that outlives
// the call when the handle is unknown.
const std::string& Scene::name() const {
    static const std::string kNone;
    const SceneData* data = Data(m_Handle);
    return data != nullptr ? data->name : kNone;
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
// Appends to out without clearing it, so one vector can gather the roots of several scenes.
void Scene::GetRootObjects(std::vector<SceneObject*>& out) const {
    if (const SceneData* data = Data(m_Handle)) {
        out.insert(out.end(), data->roots.begin(), data->roots.end());
    }
}

// ---- SceneManager -----------------------------------------------------------------------------

void SceneManager::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    auto& registered = State().registered;
    // Registering a name again replaces its entry. The erase has to come before the push, which
    // moves name away while the predicate still needs it. The new entry goes last, and when two
    // names share a build index, lookups by index find the earlier one.
    registered.erase(std::remove_if(registered.begin(), registered.end(),
                                    [&](const RegisteredScene& s) { return s.name == name; }),
                     registered.end());
    registered.push_back({std::move(name), buildIndex, std::move(builder)});
}

void SceneManager::SetSceneResolver(std::function<SceneBuilder(std::string_view)> resolver) {
    State().resolver = std::move(resolver);
}

bool SceneManager::CanLoad(std::string_view name) {
    // Runs the same lookup as a real load and drops the result, so a resolver may be called here
    // too.
    SceneBuilder builder;
    int buildIndex = -1;
    return Resolve(name, builder, buildIndex);
}

int SceneManager::sceneCountInBuildSettings() {
    int count = 0;
    for (const RegisteredScene& scene : State().registered) {
        // Entries registered with a negative index can be loaded by name but do not count as build
        // scenes.
        count += scene.buildIndex >= 0 ? 1 : 0;
    }
    return count;
}

std::string SceneManager::SceneNameAt(int buildIndex) {
    const RegisteredScene* scene = RegisteredAt(buildIndex);
    return scene != nullptr ? scene->name : std::string();
}

// The null operation marks a plain load: ApplyPendingChanges performs it the next time it runs,
// without the extra frame an asynchronous load waits.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { Request(name, mode, nullptr); }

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
    // The queue and the caller share one operation, through which the caller can hold back
    // activation. Null means that the name could not be resolved and nothing was queued.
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
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    if (!scene.IsValid()) {
        Log::Error("Cannot unload scene \"" + scene.name() + "\": it is not loaded");
        return nullptr;
    }
    // sceneCount leaves out the keep-alive scene, so that scene is exempt from the last-scene
    // rule.
    if (!scene.isKeepAlive() && sceneCount() <= 1) {
        Log::Error("Cannot unload scene \"" + scene.name() + "\": it is the last loaded scene");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    State().unloads.push_back({scene.handle(), operation});
    return operation;
}

// The scene is loaded when this returns and its loaded event has already fired. It has build index
// -1 and does not become active. The name check covers the keep-alive scene as well.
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

Scene SceneManager::GetActiveScene() { return Scene(State().active); }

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
    return static_cast<int>(state.order.size()) - (state.keepAlive != 0 ? 1 : 0);
}

Scene SceneManager::GetSceneAt(int index) {
    int at = 0;
    for (int handle : State().order) {
        // Skipping the keep-alive scene matches the numbering to sceneCount. With order 1, 2, 3
        // and keep-alive handle 2, index 1 gives handle 3. A negative index matches nothing and
        // ends in the throw.
        if (handle == State().keepAlive) {
            continue;
        }
        if (at++ == index) {
            return Scene(handle);
        }
    }
    throw ArgumentOutOfRangeError("Scene index " + std::to_string(index) + " is outside 0.." +
                                  std::to_string(sceneCount() - 1));
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (int handle : State().order) {
        // Data needs no null check here: NewScene enters each handle in both the map and the
        // order, and unloading takes it out of the order while the map entry stays.
        if (Data(handle)->name == name) {
            return Scene(handle);
        }
    }
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (int handle : State().order) {
        // Scenes without a build index carry -1, so a negative argument must not match them.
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
    // RemoveRoot finds the old list through the scene stored on the object, and AddRoot overwrites
    // that, so the order matters. Moving an object to the scene it is already in puts it last
    // among the roots.
    detail::SceneRegistry::RemoveRoot(object);
    detail::SceneRegistry::AddRoot(scene.handle(), object);
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return State().loadedEvent; }
Event<Scene>& SceneManager::sceneUnloaded() { return State().unloadedEvent; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return State().activeChangedEvent; }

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
    // Scene membership belongs to the whole hierarchy, so a child or component moves its root and
    // everything under it.
    SceneObject& root = object->transform().root().sceneObject();
    if (&root != object) {
        Log::Warning("\"" + object->name() + "\" is not a root object; its root \"" + root.name() +
                     "\" is kept alive with it");
    }
    SceneState& state = State();
    // The keep-alive scene is made on first use, and again if it was unloaded in between. No
    // loaded event fires for it.
    if (state.keepAlive == 0) {
        state.keepAlive = NewScene(state, "KeepAlive", -1, true);
    }
    // Returning here keeps the root's place in the order when it is marked twice.
    if (root.scene().handle() == state.keepAlive) {
        return;
    }
    detail::SceneRegistry::RemoveRoot(root);
    detail::SceneRegistry::AddRoot(state.keepAlive, root);
}

} // namespace engine
