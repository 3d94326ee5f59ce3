#pragma once
#include "core/runtime/InternalLogger.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Boxed.h"
#include "engine/object/Behaviour.h"

#include <map>
#include <string>

namespace Corvane::Analytics {

// The generic record of an event for a sink that has no typed operation for it.
using AnalyticsEventData = std::map<std::string, engine::Boxed>;

// A sink of the analytics hub: one per outside analytics service. A sink takes an event through its
// typed operation when it implements the event's interface, else as a key and a record here.
class AnalyticsService : public engine::Behaviour {
public:
    bool EnableAnalyticsLogging = true; // false: the hub sends this sink nothing

    virtual void SendEventLog(const std::string& eventKey, const AnalyticsEventData& additionData) = 0;

    const InternalLogger& logger() const noexcept { return m_Logger; }

    static void Reflect(engine::TypeBuilder<AnalyticsService>& t);

protected:
    AnalyticsService() = default;

    InternalLogger m_Logger;
};

} // namespace Corvane::Analytics
