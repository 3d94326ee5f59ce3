#pragma once
#include "engine/base/Event.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Builds a scene's objects. It runs inside a creation batch targeted at the new scene, so every object
// it creates lands in that scene and no creation hook runs until the whole scene is built.
using SceneBuilder = std::function<void(Scene scene)>;

// Loads and unloads scenes. Scenes come from builders registered under a name and a build index (code
// scenes), or from the resolver content installs (scene files). Loads are applied at the end of the
// frame; a single load ends every object of the loaded scenes except the keep-alive scene's.
class SceneManager {
public:
    // buildIndex < 0: not in the build list (loadable by name only).
    static void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    // Asked for names with no registered builder; returns an empty builder when it has none.
    static void SetSceneResolver(std::function<SceneBuilder(std::string_view name)> resolver);
    static bool CanLoad(std::string_view name);
    static int sceneCountInBuildSettings();
    // The name registered at a build index, or an empty text.
    static std::string SceneNameAt(int buildIndex);

    // Applied at the end of the frame. An unknown scene is an error log; the current scenes stay.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Progress runs to 0.9 while loading and holds there until allowSceneActivation; the objects are
    // made at the end of the frame the activation happens in, then the operation is done. Returns null
    // (after an error log) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Ends the scene's objects and unloads it at the end of the frame. Null (after an error log) when the
    // scene is not loaded or is the last loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    // An empty scene, added at once.
    static Scene CreateScene(std::string name);
    static Scene GetActiveScene();
    // False (with an error log) for a scene that is not loaded or is the keep-alive scene.
    static bool SetActiveScene(Scene scene);
    // Loaded scenes, the keep-alive scene not counted.
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    // Moves a root object to another loaded scene.
    static void MoveObjectToScene(SceneObject& object, Scene scene);

    // After every object's Awake/OnEnable of the load, before any Start.
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();
};

// Moves the object's root into the keep-alive scene, which no single load ends. Accepts a scene
// object or a component (its object's root is kept).
void MarkKeepAlive(Object& object);
inline void MarkKeepAlive(Object* object) {
    if (object != nullptr) {
        MarkKeepAlive(*object);
    }
}

} // namespace engine
