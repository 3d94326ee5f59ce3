#pragma once
#include "core/events/ParamEvent.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/DateTime.h"
#include "engine/object/Ref.h"
#include "services/popups/PromotionalPopupLimitConfig.h"
#include "services/scenemanagement/SceneName.h"

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::PopupManagement {

class PopupSO;

// The one global popup configuration asset, at resources/Corvane/GlobalPopupConfig: the popups the
// queue offers, highest priority first, and how many promotional popups one queue run may add. While
// enabled it keeps the moment the game last paused or quit, which promotional popups count time away
// from.
class GlobalPopupConfigSO : public engine::DataAsset {
public:
    static constexpr std::string_view k_ResourcePath = "Corvane/GlobalPopupConfig";
    static constexpr std::string_view k_LastAppPauseTimeTicksKey = "LastAppPauseTimeTicks";

    // The asset, or nullptr when the content has none.
    static GlobalPopupConfigSO* Instance();

    bool autoRunOnLoadSceneCompleted() const noexcept { return m_AutoRunOnLoadSceneCompleted; }
    std::string mainMenuSceneName() const;
    int defaultPromotionalPopupRateLimit() const noexcept { return m_DefaultPromotionalPopupRateLimit; }
    const std::vector<engine::Ref<PopupSO>>& predefinedPopupSOs() const noexcept {
        return m_PredefinedPopupSOs;
    }

    // The limit of the first override record listing the popup, else -1 (none).
    int GetOverridePromotionalPopupRateLimit(const PopupSO* popup) const;
    // Highest priority first; equal priorities keep their listed order.
    void SortPredefinedPopups();

    // Set-up for code-built configurations; the predefined list is sorted again.
    void Configure(std::vector<engine::Ref<PopupSO>> predefined, int defaultRateLimit,
                   std::vector<PromotionalPopupLimitConfig> overrides = {});

    // The last pause or quit as local-clock ticks in decimal text, "0" when none was kept. Kept in
    // the preference store, so promotional popups read it whatever order the assets load in.
    static std::string lastAppPauseTimeTicks();
    static void lastAppPauseTimeTicks(std::string_view ticks);
    // The same moment in local time; a stored text that is no tick count reads as tick 0 (none kept),
    // with one warning.
    static engine::DateTime lastAppPauseTime();
    static void lastAppPauseTime(engine::DateTime moment);

    static void Reflect(engine::TypeBuilder<GlobalPopupConfigSO>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAppPause(const Tessarine::Events::Payload& parameters);
    void OnAppQuit();

    bool m_AutoRunOnLoadSceneCompleted = true;
    SceneName m_MainMenuSceneName = SceneName::LoadingScene;
    int m_DefaultPromotionalPopupRateLimit = -1;
    std::vector<engine::Ref<PopupSO>> m_PredefinedPopupSOs;
    std::vector<PromotionalPopupLimitConfig> m_OverridePromotionalPopupLimitConfigs;
};

} // namespace Corvane::PopupManagement
