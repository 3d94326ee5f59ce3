#pragma once
#include "services/popups/Popup.h"
#include "services/popups/PopupSO.h"

namespace Corvane::PopupManagement {

// The screen of a promotional asset of type T, which the screen reads its offer from.
template <class T> class PromotionalPopup : public Popup {
public:
    // The asset as a T; nullptr when there is none or it is of another type.
    T* GetPromotionalPopupSO() const { return dynamic_cast<T*>(popupSO()); }
};

} // namespace Corvane::PopupManagement
