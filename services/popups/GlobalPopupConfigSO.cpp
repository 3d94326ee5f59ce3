/*
 * Keeps the popup list sorted by priority, answers the promotional limit of single popups, and
 * records when the game last paused or quit. The list is sorted on enable and again in Configure,
 * so the queue can walk it front to back as it stands. The pause moment lives in one preference
 * entry, not in the asset: the text accessors touch the store and the DateTime accessors convert
 * on top of them. Between OnEnable and OnDisable the two bus handlers write that entry.
 */
#include "services/popups/GlobalPopupConfigSO.h"

#include "core/events/ApplicationLifecycleEventCode.h"
#include "core/events/GameEventHandler.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Enum.h"
#include "engine/storage/Prefs.h"
#include "items/rewards/LocalTicksText.h"
#include "services/popups/PopupSO.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Corvane::PopupManagement {

GlobalPopupConfigSO* GlobalPopupConfigSO::Instance() {
    return engine::GlobalConfig<GlobalPopupConfigSO>(k_ResourcePath);
}

// The text form of the enum value, because PopupManager::OnLoadSceneCompleted compares it with the
// scene name carried as a string in the event.
std::string GlobalPopupConfigSO::mainMenuSceneName() const {
    return engine::EnumText(m_MainMenuSceneName);
}

// Records are searched in list order, so the earlier of two that list the same popup wins. A
// result of 0 is a real limit, so callers must test for negative values, not for zero.
int GlobalPopupConfigSO::GetOverridePromotionalPopupRateLimit(const PopupSO* popup) const {
    for (const PromotionalPopupLimitConfig& config : m_OverridePromotionalPopupLimitConfigs) {
        if (config.Lists(popup)) {
            return config.m_PromotionalPopupRateLimit;
        }
    }
    return -1;
}

void GlobalPopupConfigSO::SortPredefinedPopups() {
    // Stable, so designers can order equal priorities by hand; an empty entry sorts last.
    auto priorityOf = [](const engine::Ref<PopupSO>& popup) {
        // Example: priorities 10, empty, 30, 10 become 30, 10, 10, empty, and the two tens keep
        // their listed order.
        return popup ? popup->GetPriorityOrder() : std::numeric_limits<int>::min();
    };
    std::stable_sort(m_PredefinedPopupSOs.begin(), m_PredefinedPopupSOs.end(),
                     [&](const engine::Ref<PopupSO>& a, const engine::Ref<PopupSO>& b) {
                         return priorityOf(a) > priorityOf(b);
                     });
}

void GlobalPopupConfigSO::Configure(std::vector<engine::Ref<PopupSO>> predefined, int defaultRateLimit,
                                    std::vector<PromotionalPopupLimitConfig> overrides) {
    m_PredefinedPopupSOs = std::move(predefined);
    m_DefaultPromotionalPopupRateLimit = defaultRateLimit;
    m_OverridePromotionalPopupLimitConfigs = std::move(overrides);
    // Has to come after the new list is in place, since it sorts the member itself.
    SortPredefinedPopups();
}

std::string GlobalPopupConfigSO::lastAppPauseTimeTicks() {
    return engine::Prefs::GetString(k_LastAppPauseTimeTicksKey, "0");
}

void GlobalPopupConfigSO::lastAppPauseTimeTicks(std::string_view ticks) {
    engine::Prefs::SetString(k_LastAppPauseTimeTicksKey, ticks);
}

engine::DateTime GlobalPopupConfigSO::lastAppPauseTime() {
    return LocalTicksText::Read(lastAppPauseTimeTicks(), std::string(k_LastAppPauseTimeTicksKey));
}

void GlobalPopupConfigSO::lastAppPauseTime(engine::DateTime moment) {
    lastAppPauseTimeTicks(LocalTicksText::Write(moment));
}

void GlobalPopupConfigSO::OnEnable() {
    SortPredefinedPopups();
    using Tessarine::Events::GameEventHandler;
    // Each registration pairs with a removal in OnDisable that names the same code, object and
    // method; change both together.
    GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationPause, this,
                                     &GlobalPopupConfigSO::OnAppPause);
    GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationQuit, this,
                                     &GlobalPopupConfigSO::OnAppQuit);
}

void GlobalPopupConfigSO::OnDisable() {
    using Tessarine::Events::GameEventHandler;
    GameEventHandler::RemoveActionEvent(ApplicationLifecycleEventCode::OnApplicationPause, this,
                                        &GlobalPopupConfigSO::OnAppPause);
    GameEventHandler::RemoveActionEvent(ApplicationLifecycleEventCode::OnApplicationQuit, this,
                                        &GlobalPopupConfigSO::OnAppQuit);
}

void GlobalPopupConfigSO::OnAppPause(const Tessarine::Events::Payload& parameters) {
    // The first parameter is true for a pause. A false value, an empty payload or another type
    // leaves the stored moment alone, so coming back does not overwrite the time the player left.
    if (!parameters.empty() && parameters[0].Is<bool>() && parameters[0].Get<bool>()) {
        lastAppPauseTime(engine::DateTime::Now());
    }
}

void GlobalPopupConfigSO::OnAppQuit() {
    // Overwrites the moment of an earlier pause: the later of the two events counts.
    lastAppPauseTime(engine::DateTime::Now());
}

// Lists the asset's data only; the pause moment is absent because it is kept in the preference
// store.
void GlobalPopupConfigSO::Reflect(engine::TypeBuilder<GlobalPopupConfigSO>& t) {
    t.Base<engine::DataAsset>();
    t.Attribute(WindowMenuItemAttribute("GlobalConfig", "Popup", "Assets/Resources"));
    t.Field("m_AutoRunOnLoadSceneCompleted", &GlobalPopupConfigSO::m_AutoRunOnLoadSceneCompleted).Private();
    t.Field("m_MainMenuSceneName", &GlobalPopupConfigSO::m_MainMenuSceneName).Private();
    t.Field("m_DefaultPromotionalPopupRateLimit", &GlobalPopupConfigSO::m_DefaultPromotionalPopupRateLimit)
        .Private();
    t.Field("m_PredefinedPopupSOs", &GlobalPopupConfigSO::m_PredefinedPopupSOs).Private();
    t.Field("m_OverridePromotionalPopupLimitConfigs",
            &GlobalPopupConfigSO::m_OverridePromotionalPopupLimitConfigs)
        .Private();
}

} // namespace Corvane::PopupManagement
