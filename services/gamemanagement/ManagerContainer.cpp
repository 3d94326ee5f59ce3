/*
 * Spawns the manager container at start-up and announces it, leaving the loading, the late-handler
 * rule and the component check to the helpers in ManagerSpawn.
 */
#include "services/gamemanagement/ManagerContainer.h"

#include "engine/assets/TypeBuilder.h"
#include "services/gamemanagement/ManagerSpawn.h"

using namespace Corvane::GameManagement;

void ManagerContainer::OnRuntimeInitializeLoad() {
    if (detail::SpawnFromResources(k_ManagerContainerName)) {
        NotifySpawnCompletedEvent();
    }
}

void ManagerContainer::NotifySpawnCompletedEvent() {
    s_OnSpawnCompleted.Invoke();
    // Runs after the handlers, so a missing component is logged without stopping them.
    detail::CheckSpawned(isSpawned(), k_ManagerContainerName);
}

void ManagerContainer::AddOnSpawnCompleted(const Action& handler) {
    detail::AddSpawnHandler(s_OnSpawnCompleted, handler, isSpawned());
}

void ManagerContainer::Reflect(engine::TypeBuilder<ManagerContainer>& t) {
    t.Base<Singleton<ManagerContainer>>();
}
