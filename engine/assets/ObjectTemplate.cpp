#include "engine/assets/ObjectTemplate.h"

namespace engine {

const TypeInfo* ObjectTemplate::FindRootComponentType(const TypeInfo& wanted) const {
    for (const auto& component : m_Plan->nodes().front().components) {
        if (component.type->IsA(wanted)) {
            return component.type;
        }
    }
    return nullptr;
}

} // namespace engine
