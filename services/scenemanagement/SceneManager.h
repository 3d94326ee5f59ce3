#pragma once
#include "core/runtime/IAsyncTask.h"
#include "core/runtime/Singleton.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Scene.h"
#include "services/scenemanagement/AsyncSceneTask.h"
#include "services/scenemanagement/SceneName.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::GameManagement {

// What an unload may also release. The engine ends every object of an unloaded scene either way.
enum class UnloadSceneOptions { None = 0, UnloadAllEmbeddedSceneObjects = 1 };

// Loads and unloads scenes by name, one load at a time, with a back-stack of load requests, completion
// callbacks and the bus events of SceneManagementEventCode. All operations are static. A synchronous
// load completes one frame after it was asked for, through a routine on the manager component, so that
// form needs an active SceneManager (keep it alive across loads); asynchronous loads and unloads
// complete from the engine's operation. Main thread only.
class SceneManager : public Singleton<SceneManager> {
public:
    static constexpr std::string_view k_DebugTag = "SceneManager";
    static constexpr std::string_view k_LoadInProgressMessage = "Another scene is being loaded in-progress";

    enum class Status { Succeeded = 0, Failed = 1 };

    class LoadSceneRequest {
    public:
        bool isPushToStack = false;
        bool isSetActiveScene = false;
        engine::LoadSceneMode mode = engine::LoadSceneMode::Single;
        std::string originSceneName;
        std::string destinationSceneName;
    };

    class LoadSceneResponse {
    public:
        Status status = Status::Succeeded;
        std::string errorMessage;
    };

    // Requests are compared by identity: the task table keys on the request object.
    using RequestPtr = std::shared_ptr<LoadSceneRequest>;
    using LoadCallback = std::function<void(const LoadSceneResponse&)>;
    using UnloadCallback = std::function<void()>;
    using TaskPtr = std::shared_ptr<IAsyncTask<>>;

    // A request from the active scene to the destination.
    static RequestPtr CreateLoadSceneRequest(std::string destinationSceneName, engine::LoadSceneMode mode,
                                             bool isPushToStack, bool isSetActiveScene);

    static void LoadScene(std::string_view sceneName, engine::LoadSceneMode mode, bool isPushToStack,
                          bool isSetActiveScene, LoadCallback callback = {});
    static void LoadScene(SceneName sceneName, engine::LoadSceneMode mode, bool isPushToStack,
                          bool isSetActiveScene, LoadCallback callback = {});
    static void LoadScene(const RequestPtr& request, LoadCallback callback = {});

    // The task of the load, or none when the request was refused (the callback says why).
    static std::shared_ptr<AsyncLoadSceneTask> LoadSceneAsync(std::string_view sceneName,
                                                              engine::LoadSceneMode mode, bool isPushToStack,
                                                              bool isSetActiveScene,
                                                              LoadCallback callback = {});
    static std::shared_ptr<AsyncLoadSceneTask> LoadSceneAsync(SceneName sceneName, engine::LoadSceneMode mode,
                                                              bool isPushToStack, bool isSetActiveScene,
                                                              LoadCallback callback = {});
    static std::shared_ptr<AsyncLoadSceneTask> LoadSceneAsync(const RequestPtr& request,
                                                              LoadCallback callback = {});

    // The task of the unload, or none (after the engine's error log) for a scene that is not loaded or is
    // the last one; then no event is raised and the callback is not called.
    static std::shared_ptr<AsyncUnloadSceneTask>
    UnloadSceneAsync(std::string_view sceneName, UnloadSceneOptions options = UnloadSceneOptions::None,
                     UnloadCallback callback = {});
    static std::shared_ptr<AsyncUnloadSceneTask>
    UnloadSceneAsync(SceneName sceneName, UnloadSceneOptions options = UnloadSceneOptions::None,
                     UnloadCallback callback = {});
    static std::shared_ptr<AsyncUnloadSceneTask>
    UnloadSceneAsync(const LoadSceneRequest& request, UnloadSceneOptions options = UnloadSceneOptions::None,
                     UnloadCallback callback = {});

    // Back to the scene before the last pushed request: an additive destination whose origin is still
    // loaded is unloaded (the callback gets Succeeded once it is), else the origin is loaded alone and
    // made active (the callback gets that load's response, a refusal at once). Nothing with an empty
    // stack.
    static void BackToPreviousScene(LoadCallback callback = {});
    // The same; the task it started, or none.
    static TaskPtr BackToPreviousSceneAsync(LoadCallback callback = {});

    static engine::Scene GetSceneByName(std::string_view name) {
        return engine::SceneManager::GetSceneByName(name);
    }
    static engine::Scene GetSceneByBuildIndex(int buildIndex) {
        return engine::SceneManager::GetSceneByBuildIndex(buildIndex);
    }
    static engine::Scene GetSceneAt(int index) { return engine::SceneManager::GetSceneAt(index); }
    static engine::Scene GetActiveScene() { return engine::SceneManager::GetActiveScene(); }

    static bool isLoadingScene() noexcept { return s_IsLoadingScene; }
    static std::size_t loadSceneRequestCount() noexcept { return s_LoadSceneRequestStack.size(); }
    // The task of an asynchronous request, kept until the back operation pops it; null when there is none.
    static std::shared_ptr<AsyncLoadSceneTask> TaskOf(const RequestPtr& request);

    // The static state as before the first use (a fresh engine in tests).
    static void ResetForFreshEngine();

    static void Reflect(engine::TypeBuilder<SceneManager>& t);

private:
    enum class Kind { Sync, Async };

    static bool Validate(const RequestPtr& request, const LoadCallback& callback, Kind kind);
    static void PreLoad(const RequestPtr& request);
    static void CompleteLoad(const RequestPtr& request, const LoadCallback& callback);
    // Takes back a pre-load whose scene the engine would not load after all.
    static void AbandonLoad(const RequestPtr& request, const LoadCallback& callback);
    static void Refuse(const LoadCallback& callback, std::string message);
    static engine::Routine CompleteNextFrame(RequestPtr request, LoadCallback callback);
    static TaskPtr Back(LoadCallback callback, Kind kind);

    static inline bool s_IsLoadingScene = false;
    static inline std::vector<RequestPtr> s_LoadSceneRequestStack;
    static inline std::map<RequestPtr, std::shared_ptr<AsyncLoadSceneTask>> s_AsyncLoadSceneTaskDictionary;
};

} // namespace Corvane::GameManagement
