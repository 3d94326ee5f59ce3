/*
 * Tells whether a popup is among the configured ones, and hands both settings to the type builder
 * under the names of their members.
 */
#include "services/popups/PromotionalPopupLimitConfig.h"

#include "engine/assets/TypeBuilder.h"
#include "services/popups/PopupSO.h"

#include <algorithm>

namespace Corvane::PopupManagement {

bool PromotionalPopupLimitConfig::Lists(const PopupSO* popup) const {
    // Entries match by address, so another asset with equal contents does not count; an empty list
    // matches nothing.
    return std::any_of(m_ConfiguredPopupSOs.begin(), m_ConfiguredPopupSOs.end(),
                       [popup](const engine::Ref<PopupSO>& entry) { return entry.get() == popup; });
}

void PromotionalPopupLimitConfig::Reflect(engine::TypeBuilder<PromotionalPopupLimitConfig>& t) {
    t.Field("m_PromotionalPopupRateLimit", &PromotionalPopupLimitConfig::m_PromotionalPopupRateLimit);
    t.Field("m_ConfiguredPopupSOs", &PromotionalPopupLimitConfig::m_ConfiguredPopupSOs);
}

} // namespace Corvane::PopupManagement
