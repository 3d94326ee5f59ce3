/*
 * Asks the Adjust SDK for tracking authorisation on awake and answers each event with one fixed
 * log line.
 */
#include "live/analytics/AdjustAnalyticsService.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/sdk/AdjustSdk.h"

namespace Corvane::Analytics {

void AdjustAnalyticsService::Awake() {
    // The status is ignored, so nothing in this class depends on what the player answers.
    engine::AdjustSdk::Current().RequestTrackingAuthorizationWithCompletionHandler([](int /*status*/) {},
                                                                                   k_CallbackObjectName);
}

void AdjustAnalyticsService::SendEventLog(const std::string& /*eventKey*/,
                                          const AnalyticsEventData& /*additionData*/) {
    m_Logger.Log("Not actually logging since log event required setup on dashboard");
}

void AdjustAnalyticsService::Reflect(engine::TypeBuilder<AdjustAnalyticsService>& t) {
    t.Base<AnalyticsService>();
}

} // namespace Corvane::Analytics
