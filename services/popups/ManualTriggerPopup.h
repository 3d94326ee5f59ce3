#pragma once
#include "services/popups/IPopup.h"
#include "ui/visibility/IUIVisibilityController.h"

namespace Corvane::PopupManagement {

// A popup made in code, with no screen of its own: showing and hiding only raise its events, so the
// owner draws whatever it wants from them. Both forms of each operation behave the same.
class ManualTriggerPopup : public IPopup, public IUIVisibilityController {
public:
    int priority = 0;
    SubscriptionEvent onStartShow;
    SubscriptionEvent onEndShow;
    SubscriptionEvent onStartHide;
    SubscriptionEvent onEndHide;

    ManualTriggerPopup() = default;
    explicit ManualTriggerPopup(int priorityOrder) : priority(priorityOrder) {}

    int GetPriorityOrder() override { return priority; }
    void Show() override;
    void Hide() override;
    void ShowImmediately() override;
    void HideImmediately() override;
    SubscriptionEvent& GetOnStartShowEvent() override { return onStartShow; }
    SubscriptionEvent& GetOnEndShowEvent() override { return onEndShow; }
    SubscriptionEvent& GetOnStartHideEvent() override { return onStartHide; }
    SubscriptionEvent& GetOnEndHideEvent() override { return onEndHide; }
};

} // namespace Corvane::PopupManagement
