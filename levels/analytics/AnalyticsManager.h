#pragma once
#include "core/runtime/InternalLogger.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "levels/analytics/AnalyticsService.h"

#include <functional>
#include <vector>

namespace Corvane::Analytics {

// The one entry point of the game's analytics: fans every event out to its sinks, in list order. The
// first manager created registers itself and is kept across scene loads; a later one, while the first
// lives, destroys its own object at once. A destroyed manager counts as absent.
class AnalyticsManager : public engine::Behaviour {
public:
    // The registered manager, or nullptr.
    static AnalyticsManager* Instance() { return s_Instance.get(); }

    const InternalLogger& logger() const noexcept { return m_Logger; }
    const std::vector<engine::Ref<AnalyticsService>>& services() const noexcept { return m_Services; }
    void services(std::vector<engine::Ref<AnalyticsService>> value) { m_Services = std::move(value); }

    // The fan-out: each enabled sink that `castFunc` views as T gets `callbackWithRequiredService`, any
    // other enabled sink `callbackWithDefaultService` (either may be empty). Sinks no longer alive are
    // skipped. An exception from a callback ends the walk and reaches the caller.
    template <class T>
    void LogEvent(const std::function<T*(AnalyticsService&)>& castFunc,
                  const std::function<void(T&)>& callbackWithRequiredService,
                  const std::function<void(AnalyticsService&)>& callbackWithDefaultService) {
        // A copy: a callback may not change the list under the walk.
        const std::vector<engine::Ref<AnalyticsService>> services = m_Services;
        for (const engine::Ref<AnalyticsService>& ref : services) {
            AnalyticsService* service = ref.get();
            if (service == nullptr || !service->EnableAnalyticsLogging) continue;
            if (T* typed = castFunc ? castFunc(*service) : nullptr) {
                if (callbackWithRequiredService) callbackWithRequiredService(*typed);
            } else if (callbackWithDefaultService) {
                callbackWithDefaultService(*service);
            }
        }
    }

    static void Reflect(engine::TypeBuilder<AnalyticsManager>& t);

protected:
    void Awake() override;

private:
    InternalLogger m_Logger;
    std::vector<engine::Ref<AnalyticsService>> m_Services;

    static inline engine::Ref<AnalyticsManager> s_Instance;
};

} // namespace Corvane::Analytics
