#include "core/events/EventCode.h"

#include "engine/base/Error.h"

namespace Tessarine::Events {

engine::EnumKey ResolveEnumKey(const std::string& typeName, const std::string& valueText) {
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

} // namespace Tessarine::Events
