/*
 * Turns a stored pair of texts into a bus key through the enum registry. Nothing is cached, so a
 * changed text takes effect at the next call.
 */
#include "core/events/EventCode.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"

namespace Tessarine::Events {

engine::EnumKey ResolveEnumKey(const std::string& typeName, const std::string& valueText) {
    // Half a pair counts as not set and gives an empty key, whereas a full pair with an
    // unregistered type throws.
    if (typeName.empty() || valueText.empty()) {
        return {};
    }
    const engine::EnumType* type = engine::FindEnumType(typeName);
    if (type == nullptr) {
        throw engine::ArgumentError("No enum type named '" + typeName + "' is registered");
    }
    return engine::EnumKey(*type, type->Parse(valueText));
}

engine::EnumKey EventCode::eventCode() const {
    return ResolveEnumKey(m_EventType, m_EventCode);
}

void EventCode::Reflect(engine::TypeBuilder<EventCode>& t) {
    t.Field("m_EventType", &EventCode::m_EventType).Private();
    t.Field("m_EventCode", &EventCode::m_EventCode).Private();
}

} // namespace Tessarine::Events
