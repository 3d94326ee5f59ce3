#include "items/requirements/Requirement.h"

#include "engine/assets/TypeBuilder.h"
#include "items/requirements/CompositeRequirement.h"

#include <utility>

void Requirement::Reflect(engine::TypeBuilder<Requirement>&) {}

std::optional<RequirementList>
Requirement::GetAvailableLeafRequirements(std::shared_ptr<Requirement> requirementRoot) {
    // A composite that yields nothing hands over to its first child, so this walks down a chain of
    // first children instead of recursing on it.
    while (requirementRoot) {
        const auto composite = std::dynamic_pointer_cast<CompositeRequirement>(requirementRoot);
        if (!composite) return RequirementList{requirementRoot};

        const bool isOr = composite->op() == CompositeRequirement::Operator::Or;
        RequirementList collected;
        for (const auto& child : composite->requirements()) {
            auto leaves = GetAvailableLeafRequirements(child);
            if (!leaves) continue;
            if (isOr && !child->IsMeetRequirement()) continue;
            collected.insert(collected.end(), leaves->begin(), leaves->end());
            if (isOr) break;
        }
        if (!collected.empty()) return collected;
        if (composite->requirements().empty()) return std::nullopt;
        requirementRoot = composite->requirements().front();
    }
    return std::nullopt;
}
