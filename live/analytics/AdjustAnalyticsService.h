#pragma once
#include "levels/analytics/AnalyticsService.h"

#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Analytics {

// Asks the attribution SDK for the player's tracking authorisation at creation. Events are not sent:
// each one needs its own set-up on the attribution dashboard first, so they are only logged.
class AdjustAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* k_CallbackObjectName = "Adjust";

    void SendEventLog(const std::string& eventKey, const AnalyticsEventData& additionData) override;

    static void Reflect(engine::TypeBuilder<AdjustAnalyticsService>& t);

protected:
    void Awake() override;
};

} // namespace Corvane::Analytics
