/*
 * Keeps one live AnalyticsManager as the shared instance and registers the fields of the hub and
 * its sinks.
 */
#include "levels/analytics/AnalyticsManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Destroy.h"
#include "engine/player/SceneManager.h"

namespace Corvane::Analytics {

void AnalyticsService::Reflect(engine::TypeBuilder<AnalyticsService>& t) {
    t.Base<engine::Behaviour>();
    t.Field("logger", &AnalyticsService::m_Logger).Protected();
    t.Field("EnableAnalyticsLogging", &AnalyticsService::EnableAnalyticsLogging);
}

void AnalyticsManager::Awake() {
    if (AnalyticsManager* registered = s_Instance.get(); registered != nullptr && registered != this) {
        // Destroys the object this method runs on, so no member may be touched afterwards.
        engine::DestroyImmediate(sceneObject());
        return;
    }
    // Also reached when the earlier manager has died, since its Ref then yields null.
    s_Instance = engine::Ref<AnalyticsManager>(this);
    engine::MarkKeepAlive(sceneObject());
}

void AnalyticsManager::Reflect(engine::TypeBuilder<AnalyticsManager>& t) {
    t.Base<engine::Behaviour>();
    t.Field("logger", &AnalyticsManager::m_Logger).Private();
    t.Field("services", &AnalyticsManager::m_Services).Private();
}

} // namespace Corvane::Analytics
