#pragma once
#include "core/events/EventCode.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace Tessarine::Events {

// Raises one bus key with its list of objects as the payload, now or after a delay of scaled time.
// Meant to be bound to editor-wired events such as a button's click.
class GameEventNotifier : public engine::Behaviour {
public:
    // Raised with this notifier just before the bus raise; starts with no handler.
    engine::Event<GameEventNotifier*> onEventRaised;

    // Nothing happens when the code is empty.
    void RaiseEvent();
    // Each call starts its own routine; the code and objects are read when it raises.
    void RaiseEvent(float delayTime);

    EventCode& eventCode() noexcept { return m_EventCode; }
    std::vector<engine::Ref<engine::Object>>& parameterObjects() noexcept { return m_ParameterObjects; }

    static void Reflect(engine::TypeBuilder<GameEventNotifier>& t);

private:
    void RaiseNow() { RaiseEvent(); }
    void RaiseLater(float delayTime) { RaiseEvent(delayTime); }

    EventCode m_EventCode;
    std::vector<engine::Ref<engine::Object>> m_ParameterObjects;
};

} // namespace Tessarine::Events
