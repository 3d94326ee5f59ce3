#pragma once
#include "ui/visibility/SubscriptionEvent.h"

namespace Corvane {

// How every screen, panel and popup is shown and hidden. The animated forms end later (subscribe to
// the end events to wait); the immediate forms end without animation. The events live as long as the
// controller that hands them out.
class IUIVisibilityController {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ShowImmediately() = 0;
    virtual void HideImmediately() = 0;
    virtual SubscriptionEvent& GetOnStartShowEvent() = 0;
    virtual SubscriptionEvent& GetOnEndShowEvent() = 0;
    virtual SubscriptionEvent& GetOnStartHideEvent() = 0;
    virtual SubscriptionEvent& GetOnEndHideEvent() = 0;

protected:
    IUIVisibilityController() = default;
    IUIVisibilityController(const IUIVisibilityController&) = default;
    IUIVisibilityController& operator=(const IUIVisibilityController&) = default;
    virtual ~IUIVisibilityController() = default;
};

} // namespace Corvane
