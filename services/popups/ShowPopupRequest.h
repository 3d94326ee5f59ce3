#pragma once
#include "services/popups/IPopup.h"

namespace Corvane::PopupManagement {

// One entry of the show queue. The popup is not owned: it must outlive its request.
struct ShowPopupRequest {
    IPopup* popup = nullptr;
    bool isShowImmediately = false;
};

} // namespace Corvane::PopupManagement
