#pragma once
#include "core/events/ParamEvent.h"
#include "core/runtime/Singleton.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "services/popups/IPopup.h"
#include "services/popups/PopupPriorityQueue.h"
#include "services/popups/PromotionalPopupSO.h"
#include "services/popups/ShowPopupRequest.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Corvane::PopupManagement {

class GlobalPopupConfigSO;

// Shows queued popups one at a time, highest priority first (equal priorities first come, first
// shown): the next one opens when the shown one ends hiding. The queue is static and lives for the
// run. Each show and close is announced on the bus under PopupManagementEventCode with [the request].
// When the configuration says so, reaching the main menu scene runs the queue. The promotional popups
// of the configuration are listed once for the run, however many managers start, and the manager in
// charge ticks their cooldowns every frame. Main thread only.
class PopupManager : public Singleton<PopupManager> {
public:
    using RequestPtr = std::shared_ptr<ShowPopupRequest>;

    static constexpr std::string_view k_DebugTag = "PopupManager";

    static RequestPtr CreateShowRequest(IPopup* popup, bool isShowImmediately);
    static void EnqueuePopup(IPopup* popup, bool isShowImmediately);
    // ArgumentNullError naming "request" or "popup" for a missing request or popup.
    static void EnqueueShowPopupRequest(const RequestPtr& request);
    // Queues every predefined popup whose condition holds, at most the limit of promotional popups
    // (negative: no limit); the first form uses the configuration's default limit.
    static void EnqueueAvailablePopups();
    static void EnqueueAvailablePopups(int promotionalPopupRateLimit);
    static void EnqueueAvailablePopups(const GlobalPopupConfigSO& config, int promotionalPopupRateLimit);
    static void ShowPendingPopups() { ShowPendingPopups(true); }
    static void ShowAvailablePopups();
    static void ShowAvailablePopups(int promotionalPopupRateLimit);
    static bool Contains(const IPopup* popup) { return s_PopupPriorityQueue.Contains(popup); }
    static void Clear() noexcept { s_PopupPriorityQueue.Clear(); }
    static const PopupPriorityQueue& GetPopupPriorityQueue() noexcept { return s_PopupPriorityQueue; }
    // The configuration asset, or nullptr when the content has none.
    static GlobalPopupConfigSO* GetConfigSO();
    // The promotional popups whose cooldowns are ticked, each listed once.
    static const std::vector<engine::Ref<PromotionalPopupSO>>& GetPromotionalPopupSOs() noexcept {
        return s_PromotionalPopupSOs;
    }

    static void Reflect(engine::TypeBuilder<PopupManager>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void ShowPendingPopups(bool isInitialCall);
    static void Announce(int code, const RequestPtr& request);
    static void ListPromotionalPopups();
    void OnLoadSceneCompleted(const Tessarine::Events::Payload& parameters);

    static inline PopupPriorityQueue s_PopupPriorityQueue;
    static inline std::vector<engine::Ref<PromotionalPopupSO>> s_PromotionalPopupSOs;
    // The close handlers of the popups shown and not yet closed.
    static inline std::vector<std::shared_ptr<SubscriptionEvent::Listener>> s_OpenCloseHandlers;
};

} // namespace Corvane::PopupManagement
