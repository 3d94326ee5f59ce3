/*
 * Answers questions about a template's root from the first node of its plan, so the plan must hold
 * at least one node.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/ObjectTreePlan.h"

namespace engine {

const std::string& ObjectTemplate::rootName() const {
    return m_Plan->nodes().front().name;
}

const TypeInfo* ObjectTemplate::FindRootComponentType(const TypeInfo& wanted) const {
    // Follows plan order, so the earliest matching component wins.
    for (const auto& component : m_Plan->nodes().front().components) {
        if (component.type->IsA(wanted)) {
            return component.type;
        }
    }
    return nullptr;
}

} // namespace engine
