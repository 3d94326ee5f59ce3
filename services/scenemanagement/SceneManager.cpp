/*
 * Loads, unloads and steps back through scenes, with one load at a time. Both kinds of load pass
 * Validate and then PreLoad, which sets the shared loading flag and may push the request on the
 * history stack, and both finish in CompleteLoad, which clears the flag. A synchronous load gets
 * there through a routine on the singleton, an asynchronous one through the handler of its engine
 * operation. Unloads neither read nor set the flag. Going back pops the newest request, then
 * either unloads the scene it loaded or loads the one it came from.
 */
#include "services/scenemanagement/SceneManager.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/runtime/FrameSystems.h"
#include "services/scenemanagement/SceneManagementEventCode.h"

#include <utility>

namespace Corvane::GameManagement {

namespace {

using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

// A fresh engine (a test world) starts the static state again.
void ResetOnFreshEngine() {
    // Lives as long as the process, so the reset hook is added once however many loads follow.
    static bool s_Hooked = false;
    if (!s_Hooked) {
        s_Hooked = true;
        engine::OnEngineReset([] { SceneManager::ResetForFreshEngine(); });
    }
}

Payload LoadPayload(const SceneManager::RequestPtr& request) {
    return {request->destinationSceneName, request->originSceneName, request};
}

} // namespace

void SceneManager::ResetForFreshEngine() {
    // A flag left set by a load that the former engine did not finish would make Validate refuse
    // every later load.
    s_IsLoadingScene = false;
    s_LoadSceneRequestStack.clear();
    s_AsyncLoadSceneTaskDictionary.clear();
}

SceneManager::RequestPtr SceneManager::CreateLoadSceneRequest(std::string destinationSceneName,
                                                              engine::LoadSceneMode mode, bool isPushToStack,
                                                              bool isSetActiveScene) {
    auto request = std::make_shared<LoadSceneRequest>();
    request->isPushToStack = isPushToStack;
    request->isSetActiveScene = isSetActiveScene;
    request->mode = mode;
    // The origin is the scene active when the request is made, not when it is loaded. Going back
    // returns there, so a request built early leads back to the scene of that earlier moment.
    request->originSceneName = engine::SceneManager::GetActiveScene().name();
    request->destinationSceneName = std::move(destinationSceneName);
    return request;
}

// ---- loads ------------------------------------------------------------------------------------

void SceneManager::LoadScene(std::string_view sceneName, engine::LoadSceneMode mode, bool isPushToStack,
                             bool isSetActiveScene, LoadCallback callback) {
    LoadScene(CreateLoadSceneRequest(std::string(sceneName), mode, isPushToStack, isSetActiveScene),
              std::move(callback));
}

void SceneManager::LoadScene(SceneName sceneName, engine::LoadSceneMode mode, bool isPushToStack,
                             bool isSetActiveScene, LoadCallback callback) {
    LoadScene(engine::EnumText(sceneName), mode, isPushToStack, isSetActiveScene, std::move(callback));
}

void SceneManager::LoadScene(const RequestPtr& request, LoadCallback callback) {
    // Past this test the singleton is known to exist and to be active, which the routine started
    // below relies on.
    if (!Validate(request, callback, Kind::Sync)) {
        return;
    }
    PreLoad(request);
    // Started first: its first step begins watching for the scene.
    Instance()->StartRoutine(CompleteNextFrame(request, std::move(callback)));
    engine::SceneManager::LoadScene(request->destinationSceneName, request->mode);
    GameEventHandler::Invoke(
        SceneManagementEventCode::OnLoadSceneStarted,
        {request->destinationSceneName, request->originSceneName, request, engine::Boxed()});
}

std::shared_ptr<AsyncLoadSceneTask> SceneManager::LoadSceneAsync(std::string_view sceneName,
                                                                 engine::LoadSceneMode mode,
                                                                 bool isPushToStack, bool isSetActiveScene,
                                                                 LoadCallback callback) {
    return LoadSceneAsync(
        CreateLoadSceneRequest(std::string(sceneName), mode, isPushToStack, isSetActiveScene),
        std::move(callback));
}

std::shared_ptr<AsyncLoadSceneTask> SceneManager::LoadSceneAsync(SceneName sceneName,
                                                                 engine::LoadSceneMode mode,
                                                                 bool isPushToStack, bool isSetActiveScene,
                                                                 LoadCallback callback) {
    return LoadSceneAsync(engine::EnumText(sceneName), mode, isPushToStack, isSetActiveScene,
                          std::move(callback));
}

std::shared_ptr<AsyncLoadSceneTask> SceneManager::LoadSceneAsync(const RequestPtr& request,
                                                                 LoadCallback callback) {
    if (!Validate(request, callback, Kind::Async)) {
        return nullptr;
    }
    PreLoad(request);
    auto operation = engine::SceneManager::LoadSceneAsync(request->destinationSceneName, request->mode);
    if (!operation) {
        // PreLoad has already set the flag and perhaps pushed the request, so both are undone
        // here; otherwise no later load could start.
        AbandonLoad(request, callback);
        return nullptr;
    }
    operation->allowSceneActivation(true);
    operation->priority(100);
    auto task = std::make_shared<AsyncLoadSceneTask>(operation);
    // Request and callback are captured by value because the operation finishes after this method
    // has returned.
    operation->AddCompleted(
        [request, callback](engine::AsyncOperation&) { CompleteLoad(request, callback); });
    // The entry outlives the load: TaskOf still finds the finished task, and Validate refuses to
    // load the same request asynchronously again. Back removes it, as does a reset.
    s_AsyncLoadSceneTaskDictionary.emplace(request, task);
    GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneStarted,
                             {request->destinationSceneName, request->originSceneName, request, task});
    return task;
}

// Gives nullptr for a request that was loaded synchronously, was not loaded at all or has been
// taken back.
std::shared_ptr<AsyncLoadSceneTask> SceneManager::TaskOf(const RequestPtr& request) {
    const auto at = s_AsyncLoadSceneTaskDictionary.find(request);
    return at != s_AsyncLoadSceneTaskDictionary.end() ? at->second : nullptr;
}

// Returns true only if the load may go ahead. A refusal has already told the callback why, so
// callers just return. The null test comes first because later tests read the request, and nothing
// is changed here, so a request refused while another load runs can be tried again later.
bool SceneManager::Validate(const RequestPtr& request, const LoadCallback& callback, Kind kind) {
    if (!request) {
        Refuse(callback, "There is no load request");
        return false;
    }
    if (s_IsLoadingScene) {
        Refuse(callback, std::string(k_LoadInProgressMessage));
        return false;
    }
    // Tested before anything changes, so a reused request cannot leave every later load blocked.
    if (kind == Kind::Async && s_AsyncLoadSceneTaskDictionary.count(request) != 0) {
        Refuse(callback, "This request has already been loaded asynchronously; make a new one");
        return false;
    }
    if (kind == Kind::Sync) {
        // Only the synchronous kind needs the manager object, since its completion runs as a
        // routine on it; an asynchronous load is completed by its operation.
        const SceneManager* manager = Instance();
        if (manager == nullptr || !manager->sceneObject().activeInHierarchy()) {
            Refuse(callback, "A synchronous load needs an active SceneManager in the loaded scenes");
            return false;
        }
    }
    // An unknown scene would never complete (asynchronous) or be reported done without loading.
    if (!engine::SceneManager::CanLoad(request->destinationSceneName)) {
        Refuse(callback, "Scene \"" + request->destinationSceneName + "\" is not in the game");
        return false;
    }
    return true;
}

// The callback is the only way the reason gets out; without one the message is dropped.
void SceneManager::Refuse(const LoadCallback& callback, std::string message) {
    if (callback) {
        callback(LoadSceneResponse{Status::Failed, std::move(message)});
    }
}

void SceneManager::PreLoad(const RequestPtr& request) {
    ResetOnFreshEngine();
    // Flag and stack are set before the event goes out, so a listener that asks for another load
    // at this point is refused, and one that reads the history finds this request on top.
    s_IsLoadingScene = true;
    if (request->isPushToStack) {
        s_LoadSceneRequestStack.push_back(request);
    }
    GameEventHandler::Invoke(SceneManagementEventCode::OnStartLoadScene, LoadPayload(request));
}

void SceneManager::AbandonLoad(const RequestPtr& request, const LoadCallback& callback) {
    s_IsLoadingScene = false;
    // Pops only if this request is still on top: a listener of OnStartLoadScene may have gone back
    // meanwhile and taken it off, and then the top entry belongs to an earlier load.
    if (request->isPushToStack && !s_LoadSceneRequestStack.empty() &&
        s_LoadSceneRequestStack.back() == request) {
        s_LoadSceneRequestStack.pop_back();
    }
    Refuse(callback, "Scene \"" + request->destinationSceneName + "\" could not be loaded");
}

namespace {

// Notes when the engine has built the named scene; stops listening when the routine ends either way.
class SceneLoadWatch {
public:
    explicit SceneLoadWatch(std::string name) : m_Loaded(std::make_shared<bool>(false)) {
        // The handler owns a share of the flag and its own copy of the name, so it does not depend
        // on the watch object. Scenes with other names that load in the meantime are ignored.
        m_Handler = engine::SceneManager::sceneLoaded().Add(
            [loaded = m_Loaded, name = std::move(name)](engine::Scene scene, engine::LoadSceneMode) {
                if (scene.name() == name) {
                    *loaded = true;
                }
            });
    }
    ~SceneLoadWatch() { engine::SceneManager::sceneLoaded().Remove(m_Handler); }
    SceneLoadWatch(const SceneLoadWatch&) = delete;
    SceneLoadWatch& operator=(const SceneLoadWatch&) = delete;

    std::function<bool()> Loaded() const {
        // The returned test shares the flag as well, so it can be copied and kept by the wait.
        return [loaded = m_Loaded] { return *loaded; };
    }

private:
    std::shared_ptr<bool> m_Loaded;
    engine::Event<engine::Scene, engine::LoadSceneMode>::Handler m_Handler;
};

} // namespace

// The engine applies a load at the end of the frame it was asked in (of the next one when asked between
// frames or while a load is applied), so after a frame the routine also waits for the scene itself.
engine::Routine SceneManager::CompleteNextFrame(RequestPtr request, LoadCallback callback) {
    // The routine takes request and callback by value, as it goes on after LoadScene has returned
    // and references to the caller's objects could then dangle. The watch lives in the routine
    // until its end, so it listens across both waits.
    const SceneLoadWatch watch(request->destinationSceneName);
    co_yield engine::NextFrame{};
    co_yield engine::WaitUntil(watch.Loaded());
    CompleteLoad(request, callback);
}

void SceneManager::CompleteLoad(const RequestPtr& request, const LoadCallback& callback) {
    // The active scene becomes the origin of the next request. If B is added over A without being
    // made active, a request created afterwards still records A and so leads back to A.
    if (request->mode == engine::LoadSceneMode::Additive && request->isSetActiveScene) {
        const engine::Scene destination = engine::SceneManager::GetSceneByName(request->destinationSceneName);
        if (destination.isLoaded()) {
            engine::SceneManager::SetActiveScene(destination);
        }
    }
    // Cleared before the callback, so that the callback may start the next load itself. In that
    // case the OnStartLoadScene of the new load goes out before the OnLoadSceneCompleted of this
    // one.
    s_IsLoadingScene = false;
    if (callback) {
        callback(LoadSceneResponse{Status::Succeeded, std::string()});
    }
    GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneCompleted, LoadPayload(request));
}

// ---- unloads ----------------------------------------------------------------------------------

std::shared_ptr<AsyncUnloadSceneTask> SceneManager::UnloadSceneAsync(std::string_view sceneName,
                                                                     UnloadSceneOptions /*options*/,
                                                                     UnloadCallback callback) {
    // Copied because the handler below runs later, when the text behind the caller's view may be
    // gone.
    const std::string name(sceneName);
    auto operation = engine::SceneManager::UnloadSceneAsync(name);
    // When the engine gives no operation, no event is raised and the callback is not called; the
    // null result is the only sign.
    if (!operation) {
        return nullptr;
    }
    GameEventHandler::Invoke(SceneManagementEventCode::OnStartUnloadScene, {name});
    auto task = std::make_shared<AsyncUnloadSceneTask>(operation);
    // On completion the callback runs before the event, in the same order as for loads.
    operation->AddCompleted([name, callback](engine::AsyncOperation&) {
        // Content is loaded once for the run, so an unload leaves no assets to release.
        if (callback) {
            callback();
        }
        GameEventHandler::Invoke(SceneManagementEventCode::OnUnloadSceneCompleted, {name});
    });
    GameEventHandler::Invoke(SceneManagementEventCode::OnUnloadSceneStarted, {name, task});
    return task;
}

std::shared_ptr<AsyncUnloadSceneTask>
SceneManager::UnloadSceneAsync(SceneName sceneName, UnloadSceneOptions options, UnloadCallback callback) {
    return UnloadSceneAsync(engine::EnumText(sceneName), options, std::move(callback));
}

std::shared_ptr<AsyncUnloadSceneTask> SceneManager::UnloadSceneAsync(const LoadSceneRequest& request,
                                                                     UnloadSceneOptions options,
                                                                     UnloadCallback callback) {
    // Unloads the scene the request brought in, not the one it came from.
    return UnloadSceneAsync(request.destinationSceneName, options, std::move(callback));
}

// ---- back -------------------------------------------------------------------------------------

void SceneManager::BackToPreviousScene(LoadCallback callback) {
    Back(std::move(callback), Kind::Sync);
}

SceneManager::TaskPtr SceneManager::BackToPreviousSceneAsync(LoadCallback callback) {
    return Back(std::move(callback), Kind::Async);
}

// With an empty history nothing happens: the callback is not called and the result is null. After
// loads from A to B and from B to C, the first call returns to B and the second to A.
SceneManager::TaskPtr SceneManager::Back(LoadCallback callback, Kind kind) {
    if (s_LoadSceneRequestStack.empty()) {
        return nullptr;
    }
    const RequestPtr request = s_LoadSceneRequestStack.back();
    s_LoadSceneRequestStack.pop_back();
    // Without its entry the request counts as unused again, so Validate would let it be loaded
    // asynchronously once more.
    s_AsyncLoadSceneTaskDictionary.erase(request);
    // If Shop was added over Menu and Menu is still loaded, unloading Shop is enough. If Menu has
    // gone since, it is loaded afresh below in place of everything else.
    if (request->mode == engine::LoadSceneMode::Additive &&
        engine::SceneManager::GetSceneByName(request->originSceneName).isLoaded()) {
        // This path is asynchronous for both kinds; BackToPreviousScene simply drops the task.
        return UnloadSceneAsync(*request, UnloadSceneOptions::None, [callback] {
            if (callback) {
                callback(LoadSceneResponse{Status::Succeeded, std::string()});
            }
        });
    }
    // The caller hears how the load went, a refusal included.
    LoadCallback respond = [callback](const LoadSceneResponse& response) {
        if (callback) {
            callback(response);
        }
    };
    if (kind == Kind::Sync) {
        // Not pushed to the stack: a step back that recorded itself would make the next one return
        // to the scene just left.
        LoadScene(request->originSceneName, engine::LoadSceneMode::Single, false, true, std::move(respond));
        // Null here does not mean failure: a synchronous load has no task, and its outcome arrives
        // through the callback.
        return nullptr;
    }
    return LoadSceneAsync(request->originSceneName, engine::LoadSceneMode::Single, false, true,
                          std::move(respond));
}

void SceneManager::Reflect(engine::TypeBuilder<SceneManager>& t) {
    t.Base<Singleton<SceneManager>>();
}

} // namespace Corvane::GameManagement
