#pragma once
#include "engine/base/Enum.h"
#include "items/requirements/Requirement.h"

// An inner node of a requirement tree: And needs every child, Or needs one. Children are tested and
// executed in list order; a missing child (a null entry in content) counts for nothing either way.
class CompositeRequirement : public Requirement {
public:
    enum class Operator { And = 0, Or = 1 };

    CompositeRequirement() = default;
    CompositeRequirement(Operator op, RequirementList requirements);

    Operator op() const noexcept { return m_Operator; }
    const RequirementList& requirements() const noexcept { return m_Requirements; }
    RequirementList& requirements() noexcept { return m_Requirements; }

    // And: every child is met (no children: met). Or: some child is met (no children: not met).
    bool IsMeetRequirement() const override;
    // And: every child, in order. Or: the first met child; with none met, an error log and nothing else.
    void ExecuteRequirement() override;

    static void Reflect(engine::TypeBuilder<CompositeRequirement>& t);

protected:
    Operator m_Operator = Operator::And;
    RequirementList m_Requirements;
};

ZR_ENUM(CompositeRequirement::Operator, "CompositeRequirement::Operator", And, Or)
