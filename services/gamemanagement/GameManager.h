#pragma once
#include "core/runtime/Singleton.h"
#include "engine/base/Delegate.h"
#include "engine/base/Event.h"

#include <string_view>

namespace Corvane::GameManagement {

// The game manager, spawned from the template "GameManager" before the first scene. It sets the frame
// rate from the game configuration and republishes the application's focus, pause and quit on the
// bus under ApplicationLifecycleEventCode.
class GameManager : public Singleton<GameManager> {
public:
    using Action = engine::Delegate<void()>;

    static constexpr std::string_view k_DebugTag = "GameManager";
    static constexpr std::string_view k_GameManagerName = "GameManager";

    // The start-up hook: spawn the template, then announce it.
    static void OnRuntimeInitializeLoad();
    static void NotifySpawnCompletedEvent();
    // A game manager is alive (spawned, or placed in a scene).
    static bool isSpawned() { return Instance() != nullptr; }
    // A handler added after the spawn is called at once; it stays subscribed either way.
    static void AddOnSpawnCompleted(const Action& handler);
    static void RemoveOnSpawnCompleted(const Action& handler) { s_OnSpawnCompleted.Remove(handler); }

    static void Reflect(engine::TypeBuilder<GameManager>& t);

protected:
    void Awake() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

private:
    static inline engine::Event<> s_OnSpawnCompleted = engine::Event<>::WithEmptyHandler();
};

} // namespace Corvane::GameManagement
