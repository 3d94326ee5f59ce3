/*
 * Builds a payload from the configured objects and raises it on the bus, either directly or from a
 * routine that waits first. Both forms end in the parameterless RaiseEvent.
 */
#include "core/events/GameEventNotifier.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Waits.h"

namespace Tessarine::Events {

namespace {

engine::Routine RaiseAfter(GameEventNotifier& notifier, float delayTime) {
    co_yield engine::WaitForSeconds(delayTime);
    notifier.RaiseEvent();
}

} // namespace

void GameEventNotifier::RaiseEvent() {
    if (m_EventCode.eventCode().empty()) {
        return;
    }
    // The payload is filled before onEventRaised runs, so a handler's change to the object list
    // misses this raise. A change to the code does count, because it is resolved again below.
    Payload payload;
    payload.reserve(m_ParameterObjects.size());
    for (const auto& object : m_ParameterObjects) {
        payload.emplace_back(object);
    }
    onEventRaised.Invoke(this);
    GameEventHandler::Invoke(m_EventCode.eventCode(), payload);
}

void GameEventNotifier::RaiseEvent(float delayTime) {
    StartRoutine(RaiseAfter(*this, delayTime));
}

// RaiseEvent is overloaded, so the private wrappers give each form an unambiguous address.
void GameEventNotifier::Reflect(engine::TypeBuilder<GameEventNotifier>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_EventCode", &GameEventNotifier::m_EventCode).Private();
    t.Field("m_ParameterObjects", &GameEventNotifier::m_ParameterObjects).Private();
    // Content wires these by name; the delayed form takes its seconds as the one argument.
    t.Method("RaiseEvent", &GameEventNotifier::RaiseNow);
    t.Method("RaiseEventDelayed", &GameEventNotifier::RaiseLater);
}

} // namespace Tessarine::Events
