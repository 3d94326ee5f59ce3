#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/base/EnumKey.h"

#include <string>
#include <type_traits>

namespace Tessarine::Events {

// A bus key picked by an author, stored as the enum's qualified type name and the value's text, and
// resolved through the enum registry at every use.
class EventCode {
public:
    EventCode() = default;
    EventCode(std::string eventCode, std::string eventType)
        : m_EventType(std::move(eventType)), m_EventCode(std::move(eventCode)) {}
    template <class E>
    requires std::is_enum_v<E> EventCode(E value)
        : m_EventType(engine::EnumType::Of<E>().qualifiedName()), m_EventCode(engine::EnumText(value)) {}

    // The resolved key; an empty key when either text is empty. A type name that no registered enum
    // has, or a text that names no value of it, throws ArgumentError.
    engine::EnumKey eventCode() const;
    operator engine::EnumKey() const { return eventCode(); }

    const std::string& eventType() const noexcept { return m_EventType; }
    const std::string& eventCodeText() const noexcept { return m_EventCode; }

    static void Reflect(engine::TypeBuilder<EventCode>& t);

private:
    std::string m_EventType;
    std::string m_EventCode;
};

// Resolves an enum value from a type name and a value text (a name, or a decimal number); shared with
// SerializedEnum.
engine::EnumKey ResolveEnumKey(const std::string& typeName, const std::string& valueText);

} // namespace Tessarine::Events
