#include "services/popups/PromotionalPopupLimitConfig.h"

#include "engine/assets/TypeBuilder.h"
#include "services/popups/PopupSO.h"

namespace Corvane::PopupManagement {

void PromotionalPopupLimitConfig::Reflect(engine::TypeBuilder<PromotionalPopupLimitConfig>& t) {
    t.Name("Corvane::PopupManagement::PromotionalPopupLimitConfig");
    t.Field("m_PromotionalPopupRateLimit", &PromotionalPopupLimitConfig::m_PromotionalPopupRateLimit);
    t.Field("m_ConfiguredPopupSOs", &PromotionalPopupLimitConfig::m_ConfiguredPopupSOs);
}

} // namespace Corvane::PopupManagement
