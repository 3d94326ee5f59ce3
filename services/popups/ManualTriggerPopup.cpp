/*
 * Raises the start event and then the end event within the same call, so listeners run before Show
 * or Hide returns.
 */
#include "services/popups/ManualTriggerPopup.h"

namespace Corvane::PopupManagement {

void ManualTriggerPopup::Show() {
    onStartShow.Invoke();
    onEndShow.Invoke();
}

void ManualTriggerPopup::ShowImmediately() {
    Show();
}

void ManualTriggerPopup::Hide() {
    onStartHide.Invoke();
    onEndHide.Invoke();
}

void ManualTriggerPopup::HideImmediately() {
    Hide();
}

} // namespace Corvane::PopupManagement
