/*
 * Ties scene loading, the popup system and the trophy road together through events. A load-started
 * event sets the return flag, EvaluateCondition joins that flag with a search for reached but
 * still locked milestones, and both ways of showing end in OpenRoad. The handlers are registered
 * from OnEnable to OnDisable, so the flag follows scene loads just in that span.
 */
#include "arena/trophyroad/TrophyRoadPopupSO.h"

#include "arena/trophyroad/TrophyRoadEventCode.h"
#include "arena/trophyroad/TrophyRoadSO.h"
#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "services/scenemanagement/SceneManagementEventCode.h"

#include <string>

namespace Corvane::PvP::TrophyRoad {

using Tessarine::Events::GameEventHandler;

Corvane::PopupManagement::IPopup& TrophyRoadPopupSO::popup() {
    if (!IsPopupNull()) return PopupSO::popup();
    if (!m_ManualPopup) m_ManualPopup = std::make_unique<Corvane::PopupManagement::ManualTriggerPopup>();
    // Written on each call, so a changed priority order reaches the popup that was created
    // earlier.
    m_ManualPopup->priority = GetPriorityOrder();
    return *m_ManualPopup;
}

bool TrophyRoadPopupSO::EvaluateCondition() {
    return m_IsBackFromPvP && m_TrophyRoadSO && m_TrophyRoadSO->ExistsUnlockable();
}

void TrophyRoadPopupSO::Show() {
    PopupSO::Show();
    OpenRoad();
}

void TrophyRoadPopupSO::ShowImmediately() {
    PopupSO::ShowImmediately();
    OpenRoad();
}

void TrophyRoadPopupSO::OpenRoad() {
    // Unlocking comes before the event, so listeners find the milestones already unlocked. It also
    // makes ExistsUnlockable false until the medals reach a further milestone.
    if (m_TrophyRoadSO) m_TrophyRoadSO->TryUnlockMilestones(/*notify=*/true);
    GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened);
}

void TrophyRoadPopupSO::OnLoadSceneStarted(const Tessarine::Events::Payload& parameters) {
    if (parameters.empty()) return;
    // An empty payload keeps the old flag. With any other payload the flag is cleared first, so
    // one with a single entry, or with a second entry that is not a string, ends as false.
    m_IsBackFromPvP = false;
    if (parameters.size() > 1 && parameters[1].Is<std::string>())
        m_IsBackFromPvP = parameters[1].Get<std::string>() == engine::EnumText(m_PvPSceneName);
}

void TrophyRoadPopupSO::OnEnable() {
    PopupSO::OnEnable();
    GameEventHandler::AddActionEvent(SceneManagementEventCode::OnLoadSceneStarted, this,
                                     &TrophyRoadPopupSO::OnLoadSceneStarted);
    GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this,
                                     &TrophyRoadPopupSO::HandleTrophyRoadClosed);
}

void TrophyRoadPopupSO::OnDisable() {
    GameEventHandler::RemoveActionEvent(SceneManagementEventCode::OnLoadSceneStarted, this,
                                        &TrophyRoadPopupSO::OnLoadSceneStarted);
    GameEventHandler::RemoveActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this,
                                        &TrophyRoadPopupSO::HandleTrophyRoadClosed);
    PopupSO::OnDisable();
}

void TrophyRoadPopupSO::Reflect(engine::TypeBuilder<TrophyRoadPopupSO>& t) {
    t.Base<PopupSO>();
    t.Field("m_TrophyRoadSO", &TrophyRoadPopupSO::m_TrophyRoadSO).Private();
    t.Field("m_PvPSceneName", &TrophyRoadPopupSO::m_PvPSceneName).Private();
}

} // namespace Corvane::PvP::TrophyRoad
