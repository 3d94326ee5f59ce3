#pragma once
#include "engine/object/Ref.h"

#include <algorithm>
#include <vector>

namespace engine { template <class T> class TypeBuilder; }

namespace Corvane::PopupManagement {

class PopupSO;

// A lower cap on promotional popups per queue run, applied after one of the listed popups is queued.
class PromotionalPopupLimitConfig {
public:
    int m_PromotionalPopupRateLimit = -1;
    std::vector<engine::Ref<PopupSO>> m_ConfiguredPopupSOs;

    bool Lists(const PopupSO* popup) const {
        return std::any_of(m_ConfiguredPopupSOs.begin(), m_ConfiguredPopupSOs.end(),
                           [popup](const engine::Ref<PopupSO>& entry) { return entry.get() == popup; });
    }

    static void Reflect(engine::TypeBuilder<PromotionalPopupLimitConfig>& t);
};

} // namespace Corvane::PopupManagement
