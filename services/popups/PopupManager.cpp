/*
 * Runs the popup queue as a chain of events. Popups enter it one by one or from the configuration
 * list, and ShowPendingPopups takes out the first, shows it and subscribes to its end-hide event.
 * That handler announces the close and calls ShowPendingPopups again, until the queue is empty.
 * The queue, the open handlers and the promotional list are static, so they are shared by all
 * managers; an instance only adds the per-frame cooldown tick and the start of a run when the main
 * menu scene has loaded.
 */
#include "services/popups/PopupManager.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "services/popups/GlobalPopupConfigSO.h"
#include "services/popups/PopupManagementEventCode.h"
#include "services/popups/PopupSO.h"
#include "services/scenemanagement/SceneManagementEventCode.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace Corvane::PopupManagement {

using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

// Accepts a null popup; the check is made when the request is enqueued.
PopupManager::RequestPtr PopupManager::CreateShowRequest(IPopup* popup, bool isShowImmediately) {
    return std::make_shared<ShowPopupRequest>(ShowPopupRequest{popup, isShowImmediately});
}

void PopupManager::EnqueuePopup(IPopup* popup, bool isShowImmediately) {
    EnqueueShowPopupRequest(CreateShowRequest(popup, isShowImmediately));
}

void PopupManager::EnqueueShowPopupRequest(const RequestPtr& request) {
    if (!request) {
        throw engine::ArgumentNullError("request");
    }
    if (request->popup == nullptr) {
        throw engine::ArgumentNullError("popup");
    }
    // The priority is read once, here. Changing it later does not move a request that is already
    // waiting.
    s_PopupPriorityQueue.Enqueue(request, request->popup->GetPriorityOrder());
}

GlobalPopupConfigSO* PopupManager::GetConfigSO() {
    return GlobalPopupConfigSO::Instance();
}

void PopupManager::EnqueueAvailablePopups() {
    if (const GlobalPopupConfigSO* config = GetConfigSO()) {
        EnqueueAvailablePopups(*config, config->defaultPromotionalPopupRateLimit());
    }
}

void PopupManager::EnqueueAvailablePopups(int promotionalPopupRateLimit) {
    if (const GlobalPopupConfigSO* config = GetConfigSO()) {
        EnqueueAvailablePopups(*config, promotionalPopupRateLimit);
    }
}

// Walks the list in its sorted order, so when the limit is tight the higher-priority promotional
// popups get the places. A limit of 0 admits none.
void PopupManager::EnqueueAvailablePopups(const GlobalPopupConfigSO& config, int limit) {
    int promotionalCount = 0;
    for (const engine::Ref<PopupSO>& entry : config.predefinedPopupSOs()) {
        PopupSO* popup = entry.get();
        if (popup == nullptr || !popup->EvaluateCondition()) {
            continue;
        }
        if (popup->isPromotional()) {
            if (limit >= 0 && promotionalCount >= limit) {
                // Goes on instead of stopping, because popups that are not promotional may still
                // follow and are not limited.
                continue;
            }
            ++promotionalCount;
        }
        // A listed popup lowers the cap for the popups after it.
        const int override = config.GetOverridePromotionalPopupRateLimit(popup);
        if (override >= 0) {
            // Example: with limit 3, a first promotional popup whose override is 1 is queued, the
            // count is 1 and the limit becomes min(3, 1) = 1, so the next promotional popup is
            // skipped. With no limit (-1) the override becomes the limit. A skipped popup never
            // gets here and lowers nothing.
            limit = limit < 0 ? override : std::min(limit, override);
        }
        EnqueuePopup(popup, popup->isShowImmediately());
    }
}

// Without a configuration nothing is added, but requests queued earlier are still shown.
void PopupManager::ShowAvailablePopups() {
    EnqueueAvailablePopups();
    ShowPendingPopups();
}

void PopupManager::ShowAvailablePopups(int promotionalPopupRateLimit) {
    EnqueueAvailablePopups(promotionalPopupRateLimit);
    ShowPendingPopups();
}

void PopupManager::Announce(int code, const RequestPtr& request) {
    GameEventHandler::Invoke(static_cast<PopupManagementEventCode>(code), Payload{engine::Boxed(request)});
}

// The flag is true for a run started from outside and false when the close handler continues it,
// so OnFirstPopupShowed is raised only for the popup that opens a run.
void PopupManager::ShowPendingPopups(bool isInitialCall) {
    if (s_PopupPriorityQueue.empty()) {
        return;
    }
    RequestPtr request = s_PopupPriorityQueue.Dequeue();
    IPopup& popup = *request->popup;
    if (request->isShowImmediately) {
        popup.ShowImmediately();
    } else {
        popup.Show();
    }
    // The handler removes itself on its first call, so a popup shown again is not closed twice. Its
    // own delegate is kept in the open list, not in its closure, so no cycle outlives a popup.
    auto handle = std::make_shared<SubscriptionEvent::Listener>();
    // The address is taken once, because a PopupSO finds its event through popup(), which makes a
    // new screen when none is alive. Unsubscribing must reach the event subscribed to here.
    SubscriptionEvent* endHide = &popup.GetOnEndHideEvent();
    *handle = endHide->Subscribe([request, endHide, weak = std::weak_ptr(handle)] {
        // The locked pointer keeps the listener object alive while the list drops its own
        // reference.
        if (const std::shared_ptr<SubscriptionEvent::Listener> self = weak.lock()) {
            endHide->Unsubscribe(*self);
            std::erase(s_OpenCloseHandlers, self);
        }
        Announce(static_cast<int>(PopupManagementEventCode::OnPopupClosed), request);
        // Checked after OnPopupClosed, so a listener that enqueues another popup there keeps the
        // run going and OnLastPopupClosed waits.
        if (s_PopupPriorityQueue.empty()) {
            Announce(static_cast<int>(PopupManagementEventCode::OnLastPopupClosed), request);
        }
        ShowPendingPopups(false);
    });
    s_OpenCloseHandlers.push_back(std::move(handle));
    Announce(static_cast<int>(PopupManagementEventCode::OnPopupShowed), request);
    if (isInitialCall) {
        Announce(static_cast<int>(PopupManagementEventCode::OnFirstPopupShowed), request);
    }
}

void PopupManager::ListPromotionalPopups() {
    // Unloaded assets leave the list; one already listed is not added again, or every manager that
    // starts in the run would make its cooldown tick once more per frame.
    std::erase_if(s_PromotionalPopupSOs,
                  [](const engine::Ref<PromotionalPopupSO>& listed) { return !listed; });
    const GlobalPopupConfigSO* config = GetConfigSO();
    if (config == nullptr) {
        return;
    }
    for (const engine::Ref<PopupSO>& entry : config->predefinedPopupSOs()) {
        auto* promotional = dynamic_cast<PromotionalPopupSO*>(entry.get());
        // An entry that is not promotional casts to null and is dropped by the test below.
        const bool listed = std::any_of(s_PromotionalPopupSOs.begin(), s_PromotionalPopupSOs.end(),
                                        [&](const auto& other) { return other.get() == promotional; });
        if (promotional != nullptr && !listed) {
            s_PromotionalPopupSOs.emplace_back(promotional);
        }
    }
}

void PopupManager::Start() {
    ListPromotionalPopups();
    GameEventHandler::AddActionEvent(SceneManagementEventCode::OnLoadSceneCompleted, this,
                                     &PopupManager::OnLoadSceneCompleted);
}

void PopupManager::Update() {
    // With duplicates allowed two managers can be alive: only the one in charge ticks.
    if (Instance() != this) {
        return;
    }
    // The size is read again on each pass, so the loop stays valid if an Update call changes the
    // list. Entries unloaded since the last listing are skipped.
    for (std::size_t i = 0; i < s_PromotionalPopupSOs.size(); ++i) {
        if (PromotionalPopupSO* popup = s_PromotionalPopupSOs[i].get()) {
            popup->Update();
        }
    }
}

void PopupManager::OnDestroy() {
    GameEventHandler::RemoveActionEvent(SceneManagementEventCode::OnLoadSceneCompleted, this,
                                        &PopupManager::OnLoadSceneCompleted);
}

void PopupManager::OnLoadSceneCompleted(const Payload& parameters) {
    // The first parameter must be the scene name as a std::string; any other payload starts no
    // run.
    if (parameters.empty()) {
        return;
    }
    const GlobalPopupConfigSO* config = GetConfigSO();
    if (config == nullptr || !config->autoRunOnLoadSceneCompleted() || !parameters[0].Is<std::string>()) {
        return;
    }
    if (parameters[0].Get<std::string>() == config->mainMenuSceneName()) {
        ShowAvailablePopups();
    }
}

void PopupManager::Reflect(engine::TypeBuilder<PopupManager>& t) {
    t.Base<Singleton<PopupManager>>();
}

} // namespace Corvane::PopupManagement
