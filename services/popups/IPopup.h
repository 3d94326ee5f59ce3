#pragma once
#include "ui/visibility/SubscriptionEvent.h"

namespace Corvane::PopupManagement {

// A screen the popup queue can show: the show/hide contract plus the priority it queues under (higher
// shows first). Every popup also implements IUIVisibilityController; one override serves both.
class IPopup {
public:
    virtual int GetPriorityOrder() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ShowImmediately() = 0;
    virtual void HideImmediately() = 0;
    virtual SubscriptionEvent& GetOnStartShowEvent() = 0;
    virtual SubscriptionEvent& GetOnEndShowEvent() = 0;
    virtual SubscriptionEvent& GetOnStartHideEvent() = 0;
    virtual SubscriptionEvent& GetOnEndHideEvent() = 0;

protected:
    IPopup() = default;
    IPopup(const IPopup&) = default;
    IPopup& operator=(const IPopup&) = default;
    virtual ~IPopup() = default;
};

} // namespace Corvane::PopupManagement
