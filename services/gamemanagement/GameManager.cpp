/*
 * Brings the game manager up and connects the application to the rest of the game. The start-up
 * hook instantiates the template, during which Awake applies the frame rate, and then fires the
 * spawn-completed event, so handlers run after that setup. From then on the object turns engine
 * callbacks into bus events.
 */
#include "services/gamemanagement/GameManager.h"

#include "core/events/ApplicationLifecycleEventCode.h"
#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/player/Application.h"
#include "engine/runtime/Time.h"
#include "services/GlobalGameConfigSO.h"
#include "services/gamemanagement/ManagerSpawn.h"

namespace Corvane::GameManagement {

namespace {

using Tessarine::Events::GameEventHandler;

// The configuration asset's own default, for content that lacks the asset.
constexpr int32_t k_DefaultTargetFPS = 60;

int32_t TargetFPS() {
    if (const GlobalGameConfigSO* config = GlobalGameConfigSO::Instance()) {
        return config->targetFPS();
    }
    engine::Log::Error("There is no game configuration (resources/" +
                       std::string(GlobalGameConfigSO::k_ResourcePath) + "); the frame rate is " +
                       std::to_string(k_DefaultTargetFPS));
    // Content without the asset still runs: the problem is logged and the rate falls back to 60.
    return k_DefaultTargetFPS;
}

} // namespace

void GameManager::OnRuntimeInitializeLoad() {
    if (detail::SpawnFromResources(k_GameManagerName)) {
        NotifySpawnCompletedEvent();
    }
}

void GameManager::NotifySpawnCompletedEvent() {
    s_OnSpawnCompleted.Invoke();
    // Checked after the handlers have run, so a template lacking the component is reported but
    // does not hold back the event.
    detail::CheckSpawned(isSpawned(), k_GameManagerName);
}

void GameManager::AddOnSpawnCompleted(const Action& handler) {
    detail::AddSpawnHandler(s_OnSpawnCompleted, handler, isSpawned());
}

void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    // The base Awake may have ended this object; returning here keeps a duplicate from applying
    // the settings again.
    if (!IsAlive()) {
        return; // a duplicate, already destroyed
    }
    engine::Application::targetFrameRate(TargetFPS());
    engine::Time::vSyncCount(0);
}

void GameManager::OnApplicationFocus(bool focus) {
    GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationFocus, {engine::Boxed(focus)});
}

void GameManager::OnApplicationPause(bool pauseStatus) {
    GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationPause, {engine::Boxed(pauseStatus)});
}

void GameManager::OnApplicationQuit() {
    // Carries no payload, unlike focus and pause, which each send one boxed bool.
    GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationQuit);
}

void GameManager::Reflect(engine::TypeBuilder<GameManager>& t) {
    t.Base<Singleton<GameManager>>();
}

} // namespace Corvane::GameManagement
