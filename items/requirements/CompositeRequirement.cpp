/*
 * Tests and executes one node of a requirement tree by passing the call on to its children, which
 * may be composites themselves. Executing an And tests nothing, while an Or has to test again to
 * find the child to execute.
 */
#include "items/requirements/CompositeRequirement.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <utility>

namespace {

// A null child is not met here, so an Or passes over it; the And below has its own lambda, in
// which null passes.
bool IsMet(const std::shared_ptr<Requirement>& child) {
    return child && child->IsMeetRequirement();
}

} // namespace

CompositeRequirement::CompositeRequirement(Operator op, RequirementList requirements)
    : m_Operator(op), m_Requirements(std::move(requirements)) {}

bool CompositeRequirement::IsMeetRequirement() const {
    if (m_Operator == Operator::Or) return std::any_of(m_Requirements.begin(), m_Requirements.end(), IsMet);
    return std::all_of(
        m_Requirements.begin(), m_Requirements.end(),
        [](const std::shared_ptr<Requirement>& child) { return !child || child->IsMeetRequirement(); });
}

void CompositeRequirement::ExecuteRequirement() {
    if (m_Operator == Operator::And) {
        for (const auto& child : m_Requirements) {
            if (child) child->ExecuteRequirement();
        }
        return;
    }
    // Searches in the same order as the test, so of three children where the second and third are
    // met, only the second is executed.
    const auto met = std::find_if(m_Requirements.begin(), m_Requirements.end(), IsMet);
    if (met == m_Requirements.end()) {
        engine::Log::Error("Bruhhh???");
        return;
    }
    (*met)->ExecuteRequirement();
}

void CompositeRequirement::Reflect(engine::TypeBuilder<CompositeRequirement>& t) {
    t.Base<Requirement>();
    t.Field("m_Operator", &CompositeRequirement::m_Operator).Protected();
    t.Field("m_Requirements", &CompositeRequirement::m_Requirements).Protected();
}
