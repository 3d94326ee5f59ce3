#include "core/events/GameEventListeners.h"

namespace Tessarine::Events {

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

void GameEventListeners::OnDestroy() {
    for (std::size_t i = 0; i < m_EventsList.size(); ++i) {
        GameEventHandler::RemoveActionEvent(m_EventsList[i].eventCode(), ListenerFor(i));
    }
}

bool GameEventListeners::ContainsEvent(const std::string& eventCode) const {
    for (const EventTuple& tuple : m_EventsList) {
        const engine::EnumKey key = tuple.eventCode().eventCode();
        if (!key.empty() && key.Text() == eventCode) {
            return true;
        }
    }
    return false;
}

} // namespace Tessarine::Events
