#pragma once
#include "core/events/EventCode.h"
#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Behaviour.h"

#include <string>
#include <vector>

namespace Tessarine::Events {

// Connects bus keys to editor-wired events: from creation to destruction, each raise of a tuple's key
// fires its event (payloads never reach it).
class GameEventListeners : public engine::Behaviour {
public:
    class EventTuple {
    public:
        EventTuple() = default;
        explicit EventTuple(EventCode eventCode) : m_EventCode(std::move(eventCode)) {}

        const EventCode& eventCode() const noexcept { return m_EventCode; }
        engine::WiredEvent<>& editorEvent() noexcept { return m_EditorEvent; }

        static void Reflect(engine::TypeBuilder<EventTuple>& t);

    private:
        EventCode m_EventCode;
        engine::WiredEvent<> m_EditorEvent;
    };

    // True when some tuple's code resolves to a key whose text is exactly eventCode.
    bool ContainsEvent(const std::string& eventCode) const;

    std::vector<EventTuple>& eventsList() noexcept { return m_EventsList; }

    static void Reflect(engine::TypeBuilder<GameEventListeners>& t);

protected:
    // Registration stops at the first tuple whose code is empty or unknown (the error reaches the
    // engine); the tuples before it stay registered.
    void Awake() override;
    void OnDestroy() override;

private:
    GameEventHandler::Action ListenerFor(std::size_t index);

    std::vector<EventTuple> m_EventsList;
    // One listener per tuple, firing that tuple's event; dead once this component ends.
    std::vector<GameEventHandler::Action> m_Listeners;
};

} // namespace Tessarine::Events
