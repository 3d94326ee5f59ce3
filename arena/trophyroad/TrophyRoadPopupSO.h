#pragma once
#include "core/events/ParamEvent.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "services/popups/ManualTriggerPopup.h"
#include "services/popups/PopupSO.h"
#include "services/scenemanagement/SceneName.h"

#include <memory>

namespace Corvane::PvP::TrophyRoad {

class TrophyRoadSO;

// Opens the trophy road when the player comes back from the arena scene with a milestone left to
// unlock. It has no screen of its own: its popup is a code-only one with the asset's priority, and it
// ends when the road is closed (OnTrophyRoadClosed). The origin is learnt from the framework scene
// manager's load-started notification; the flag stays as set until the next load starts.
class TrophyRoadPopupSO : public Corvane::PopupManagement::PopupSO {
public:
    using PopupSO::popup;
    Corvane::PopupManagement::IPopup& popup() override;

    // Back from the arena scene and something to unlock.
    bool EvaluateCondition() override;
    // The popup's show, then the milestones the highest medals reach unlock with notification and the
    // road opens.
    void Show() override;
    void ShowImmediately() override;

    virtual void OnLoadSceneStarted(const Tessarine::Events::Payload& parameters);

    bool isBackFromPvP() const noexcept { return m_IsBackFromPvP; }

    static void Reflect(engine::TypeBuilder<TrophyRoadPopupSO>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenRoad();
    void HandleTrophyRoadClosed() { HideImmediately(); }

    engine::Ref<TrophyRoadSO> m_TrophyRoadSO;
    SceneName m_PvPSceneName = SceneName::LoadingScene;
    bool m_IsBackFromPvP = false; // run time
    std::unique_ptr<Corvane::PopupManagement::ManualTriggerPopup> m_ManualPopup;
};

} // namespace Corvane::PvP::TrophyRoad
