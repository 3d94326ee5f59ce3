/*
 * Implements the bus with two static tables, one for listeners without parameters and one for
 * those taking a payload. Adding creates a key's entry on demand, and Invoke wraps Dispatch, which
 * looks the key up in one table after the other. Adding reports an empty key by throwing, while
 * removing and raising log it.
 */
#include "core/events/GameEventHandler.h"

#include "engine/base/Error.h"
#include "engine/log/Log.h"

#include <exception>

namespace Tessarine::Events {

namespace {

void ThrowIfEmpty(const engine::EnumKey& eventID) {
    if (eventID.empty()) {
        throw engine::ArgumentNullError("Value cannot be null. (Parameter 'key')");
    }
}

// Serves both tables. The lookup uses find, not operator[], so removing from an unknown key
// creates no entry.
template <class Table, class Listener>
void RemoveGuarded(Table& table, const engine::EnumKey& eventID, const Listener& callback) {
    try {
        ThrowIfEmpty(eventID);
        const auto found = table.find(eventID);
        if (found != table.end()) {
            found->second.RemoveListener(callback);
        }
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

// The dispatch holds its own share of the entry's listener lists (WiredEvent::Invoke snapshots them),
// so it runs to its end even when a listener clears the tables and the entry goes. No copy of the entry
// on top: a copy and its snapshot in one scope have GCC's optimiser suspect a use after free.
template <class Table, class... Args>
void DispatchEntry(const Table& table, const engine::EnumKey& eventID, Args&... args) {
    const auto found = table.find(eventID);
    if (found == table.end()) {
        return;
    }
    found->second.Invoke(args...);
}

} // namespace

// The table is built on first use, so registering during static initialization doesn't depend on
// the order of translation units.
GameEventHandler::ActionTable& GameEventHandler::s_ActionEventDictionary() {
    static ActionTable table;
    return table;
}

GameEventHandler::ParamTable& GameEventHandler::s_ParamActionEventDictionary() {
    static ParamTable table;
    return table;
}

const Payload& GameEventHandler::EmptyPayload() noexcept {
    static const Payload k_Empty;
    return k_Empty;
}

void GameEventHandler::AddActionEvent(const engine::EnumKey& eventID, const Action& callback) {
    ThrowIfEmpty(eventID);
    // operator[] creates a missing entry, and from then on IsEventExists is true for the key.
    s_ActionEventDictionary()[eventID].AddListener(callback);
}

void GameEventHandler::AddActionEvent(const engine::EnumKey& eventID, const ParamAction& callback) {
    ThrowIfEmpty(eventID);
    s_ParamActionEventDictionary()[eventID].AddListener(callback);
}

void GameEventHandler::RemoveActionEvent(const engine::EnumKey& eventID, const Action& callback) {
    RemoveGuarded(s_ActionEventDictionary(), eventID, callback);
}

void GameEventHandler::RemoveActionEvent(const engine::EnumKey& eventID, const ParamAction& callback) {
    RemoveGuarded(s_ParamActionEventDictionary(), eventID, callback);
}

void GameEventHandler::RemoveActionEvent(const engine::EnumKey& eventID) {
    try {
        ThrowIfEmpty(eventID);
        if (const auto found = s_ActionEventDictionary().find(eventID);
            found != s_ActionEventDictionary().end()) {
            found->second.RemoveAllListeners();
        }
        if (const auto found = s_ParamActionEventDictionary().find(eventID);
            found != s_ParamActionEventDictionary().end()) {
            found->second.RemoveAllListeners();
        }
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

// An exception from the first table's listeners leaves here at once, so the payload listeners are
// skipped.
void GameEventHandler::Dispatch(const engine::EnumKey& eventID, const Payload& param) {
    ThrowIfEmpty(eventID);
    DispatchEntry(s_ActionEventDictionary(), eventID);
    // This lookup happens after the parameterless listeners have run. A payload listener they add
    // for the key is called in this same raise, and if they clear the tables none is called.
    DispatchEntry(s_ParamActionEventDictionary(), eventID, param);
}

void GameEventHandler::Invoke(const engine::EnumKey& eventID, const Payload& param) {
    try {
        Dispatch(eventID, param);
    } catch (...) {
        // An empty key has no value to print, so "Null" stands in. The key is logged first, then
        // the exception itself.
        engine::Log::Error(eventID.empty() ? std::string("Null") : eventID.Text());
        engine::Log::Exception(std::current_exception());
    }
}

// Tells whether an entry exists, not whether anyone listens: after one add and one remove it still
// returns true.
bool GameEventHandler::IsEventExists(const engine::EnumKey& eventID) {
    return s_ActionEventDictionary().contains(eventID) || s_ParamActionEventDictionary().contains(eventID);
}

void GameEventHandler::ClearAllActionEvents() {
    s_ActionEventDictionary().clear();
    s_ParamActionEventDictionary().clear();
}

} // namespace Tessarine::Events
