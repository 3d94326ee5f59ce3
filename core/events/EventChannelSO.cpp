/*
 * Bridges the static event bus to the events wired on an asset. OnEnable resolves the stored code
 * and registers two methods under that key, and a raise then reaches Notify and NotifyWithParams,
 * which forward to the wired events.
 */
#include "core/events/EventChannelSO.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"

using Tessarine::Events::GameEventHandler;

void EventChannelSO::Notify() {
    m_OnEventTriggered.Invoke();
}

void EventChannelSO::NotifyWithParams(const Tessarine::Events::Payload& parameters) {
    m_OnEventTriggeredWithParams.Invoke(parameters);
}

// An empty code leaves the channel unconnected; without the early return, AddActionEvent would
// throw. An unknown type name throws from eventCode() before anything is registered.
void EventChannelSO::OnEnable() {
    const engine::EnumKey key = m_EventCode.eventCode();
    if (key.empty()) {
        return;
    }
    GameEventHandler::AddActionEvent(key, this, &EventChannelSO::Notify);
    GameEventHandler::AddActionEvent(key, this, &EventChannelSO::NotifyWithParams);
}

// Resolves the code afresh, so it must still name the key used in OnEnable for the removals to
// find their listeners.
void EventChannelSO::OnDisable() {
    const engine::EnumKey key = m_EventCode.eventCode();
    if (key.empty()) {
        return;
    }
    GameEventHandler::RemoveActionEvent(key, this, &EventChannelSO::Notify);
    GameEventHandler::RemoveActionEvent(key, this, &EventChannelSO::NotifyWithParams);
}

void EventChannelSO::Reflect(engine::TypeBuilder<EventChannelSO>& t) {
    t.Base<engine::DataAsset>();
    t.Field("m_Description", &EventChannelSO::m_Description).Private();
    t.Field("m_EventCode", &EventChannelSO::m_EventCode).Private();
    t.Field("m_OnEventTriggered", &EventChannelSO::m_OnEventTriggered).Private();
    t.Field("m_OnEventTriggeredWithParams", &EventChannelSO::m_OnEventTriggeredWithParams).Private();
}
