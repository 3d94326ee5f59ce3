#pragma once

namespace Corvane::Monetization {

// Settings shared by every rewarded-video button.
struct RVButtonBehaviorConfigs {
    // Tickets spent per use, and needed to use one.
    static constexpr float RV_TICKET_CONVERSION_RATE = 1.0f;
    static constexpr bool IS_CHECK_INTERNET = true;
    static constexpr bool IS_SHOW_DEFAULT_RV_NOT_AVAILABLE_NOTICE = true;
};

} // namespace Corvane::Monetization
