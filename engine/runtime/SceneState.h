#pragma once
#include "engine/base/Event.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/SceneManager.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The scene manager's state, shared by SceneManager.cpp and SceneRegistry.cpp.
namespace engine::detail::scenes {

struct SceneData {
    std::string name;
    int buildIndex = -1;
    bool loaded = true;
    bool keepAlive = false;
    std::vector<SceneObject*> roots;
};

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
    std::shared_ptr<AsyncOperation> operation;  // null for a synchronous load
    int requestFrame;
};

struct PendingUnload {
    int handle;
    std::shared_ptr<AsyncOperation> operation;
};

struct SceneState {
    std::map<int, std::unique_ptr<SceneData>> all;  // loaded and unloaded, by handle
    std::vector<int> order;                          // loaded scenes in load order
    int active = 0;
    int keepAlive = 0;
    int bootScene = 0;
    int nextHandle = 1;
    bool adoptBootObjects = false;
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
int NewScene(SceneState& state, std::string name, int buildIndex, bool keepAlive = false);
void InitState(SceneState& state);
SceneData* Data(int handle);
const RegisteredScene* Registered(std::string_view name);
const RegisteredScene* RegisteredAt(int buildIndex);
// The builder and build index for a name, from code registrations first, then the resolver.
bool Resolve(std::string_view name, SceneBuilder& builder, int& buildIndex);
// Queues a load; an unknown scene is an error log and false.
bool Request(std::string_view name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> operation);
void SetActive(int handle);
// Ends the scene's objects (with their hooks) and unloads it.
void Unload(int handle);
void Perform(PendingLoad& load);

} // namespace engine::detail::scenes
