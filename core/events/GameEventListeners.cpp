/*
 * Registers one bus listener per tuple in Awake and removes them in OnDestroy. ListenerFor builds
 * and keeps the delegates, so both methods pass the same one for an index.
 */
#include "core/events/GameEventListeners.h"

#include "engine/assets/TypeBuilder.h"

namespace Tessarine::Events {

// Fills the cache up to the index: with none built, index 2 creates listeners 0, 1 and 2. Each
// captures a raw pointer into m_EventsList, so the list must not reallocate or reorder once
// listeners exist.
GameEventHandler::Action GameEventListeners::ListenerFor(std::size_t index) {
    while (m_Listeners.size() <= index) {
        engine::WiredEvent<>* event = &m_EventsList[m_Listeners.size()].editorEvent();
        m_Listeners.push_back(GameEventHandler::Action::Bound(*this, [event] { event->Invoke(); }));
    }
    return m_Listeners[index];
}

void GameEventListeners::Awake() {
    for (std::size_t i = 0; i < m_EventsList.size(); ++i) {
        GameEventHandler::AddActionEvent(m_EventsList[i].eventCode(), ListenerFor(i));
    }
}

// An empty code is logged by the bus and the loop goes on.
void GameEventListeners::OnDestroy() {
    for (std::size_t i = 0; i < m_EventsList.size(); ++i) {
        GameEventHandler::RemoveActionEvent(m_EventsList[i].eventCode(), ListenerFor(i));
    }
}

bool GameEventListeners::ContainsEvent(const std::string& eventCode) const {
    for (const EventTuple& tuple : m_EventsList) {
        // Compares only the value's text, so equally named values of different enums both match.
        const engine::EnumKey key = tuple.eventCode().eventCode();
        if (!key.empty() && key.Text() == eventCode) {
            return true;
        }
    }
    return false;
}

void GameEventListeners::EventTuple::Reflect(engine::TypeBuilder<EventTuple>& t) {
    t.Field("m_EventCode", &EventTuple::m_EventCode).Private();
    t.Field("m_EditorEvent", &EventTuple::m_EditorEvent).Private();
}

void GameEventListeners::Reflect(engine::TypeBuilder<GameEventListeners>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_EventsList", &GameEventListeners::m_EventsList).Private();
}

} // namespace Tessarine::Events
