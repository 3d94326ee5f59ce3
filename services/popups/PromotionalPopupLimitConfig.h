#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"

#include <vector>

namespace Corvane::PopupManagement {

class PopupSO;

// A lower cap on promotional popups per queue run, applied after one of the listed popups is queued.
class PromotionalPopupLimitConfig {
public:
    int m_PromotionalPopupRateLimit = -1;
    std::vector<engine::Ref<PopupSO>> m_ConfiguredPopupSOs;

    bool Lists(const PopupSO* popup) const;

    static void Reflect(engine::TypeBuilder<PromotionalPopupLimitConfig>& t);
};

} // namespace Corvane::PopupManagement
