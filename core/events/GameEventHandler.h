#pragma once
#include "core/events/ParamEvent.h"
#include "engine/base/Delegate.h"
#include "engine/base/EnumKey.h"
#include "engine/base/WiredEvent.h"

#include <type_traits>
#include <unordered_map>

namespace Tessarine::Events {

// The global, synchronous event bus. Keys are enum values (type and number). A raise calls the
// parameterless listeners of the key, then its payload listeners; a failing listener ends the raise,
// which is logged with the key and never reaches the raiser. A key's entry lives from its first
// registration until ClearAllActionEvents. Main thread only; listeners may raise keys themselves.
class GameEventHandler {
public:
    using Action = engine::Delegate<void()>;
    using ParamAction = engine::Delegate<void(const Payload&)>;

    GameEventHandler() = delete;

    // Throws ArgumentNullError for an empty key; nothing is registered then.
    static void AddActionEvent(const engine::EnumKey& eventID, const Action& callback);
    static void AddActionEvent(const engine::EnumKey& eventID, const ParamAction& callback);
    template <class T, class Method>
    static void AddActionEvent(const engine::EnumKey& eventID, T* receiver, Method method) {
        AddActionEvent(eventID, MakeListener(receiver, method));
    }

    // Removes every registration of the listener; a failure (an empty key) is logged, not thrown.
    static void RemoveActionEvent(const engine::EnumKey& eventID, const Action& callback);
    static void RemoveActionEvent(const engine::EnumKey& eventID, const ParamAction& callback);
    template <class T, class Method>
    static void RemoveActionEvent(const engine::EnumKey& eventID, T* receiver, Method method) {
        RemoveActionEvent(eventID, MakeListener(receiver, method));
    }
    // Removes every listener of the key from both tables; the entries stay.
    static void RemoveActionEvent(const engine::EnumKey& eventID);

    static void Invoke(const engine::EnumKey& eventID, const Payload& param);
    static void Invoke(const engine::EnumKey& eventID) { Invoke(eventID, EmptyPayload()); }

    static bool IsEventExists(const engine::EnumKey& eventID);
    static void ClearAllActionEvents();

private:
    template <class T, class Method> static auto MakeListener(T* receiver, Method method) {
        if constexpr (std::is_invocable_v<Method, T*>) {
            return Action(receiver, method);
        } else {
            return ParamAction(receiver, method);
        }
    }
    static const Payload& EmptyPayload() noexcept;
    static void Dispatch(const engine::EnumKey& eventID, const Payload& param);

    using ActionTable = std::unordered_map<engine::EnumKey, engine::WiredEvent<>>;
    using ParamTable = std::unordered_map<engine::EnumKey, ParamEvent>;
    static ActionTable& s_ActionEventDictionary();
    static ParamTable& s_ParamActionEventDictionary();
};

} // namespace Tessarine::Events
