#pragma once
#include "engine/base/Enum.h"

namespace Corvane::PopupManagement {

// Bus keys of the popup queue; every raise carries [the request, as std::shared_ptr<ShowPopupRequest>].
enum class PopupManagementEventCode {
    OnPopupShowed = 0,
    OnPopupClosed = 1,
    OnFirstPopupShowed = 2,
    OnLastPopupClosed = 3,
};
ZR_ENUM(PopupManagementEventCode, "Corvane::PopupManagement::PopupManagementEventCode", OnPopupShowed,
        OnPopupClosed, OnFirstPopupShowed, OnLastPopupClosed)

} // namespace Corvane::PopupManagement
