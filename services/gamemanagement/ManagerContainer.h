#pragma once
#include "core/runtime/Singleton.h"
#include "engine/base/Delegate.h"
#include "engine/base/Event.h"

#include <string_view>

// The object that carries the game's persistent managers. A start-up hook spawns it from the template
// "ManagerContainer" before the first scene; its managers keep themselves across scene loads.
class ManagerContainer : public Singleton<ManagerContainer> {
public:
    using Action = engine::Delegate<void()>;

    static constexpr std::string_view k_DebugTag = "ManagerContainer";
    static constexpr std::string_view k_ManagerContainerName = "ManagerContainer";

    // The start-up hook: spawn the template, then announce it.
    static void OnRuntimeInitializeLoad();
    static void NotifySpawnCompletedEvent();
    // A container is alive (spawned, or placed in a scene).
    static bool isSpawned() { return Instance() != nullptr; }
    // A handler added after the spawn is called at once; it stays subscribed either way.
    static void AddOnSpawnCompleted(const Action& handler);
    static void RemoveOnSpawnCompleted(const Action& handler) { s_OnSpawnCompleted.Remove(handler); }

    static void Reflect(engine::TypeBuilder<ManagerContainer>& t);

private:
    static inline engine::Event<> s_OnSpawnCompleted = engine::Event<>::WithEmptyHandler();
};
