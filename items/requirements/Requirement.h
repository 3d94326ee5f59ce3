#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include <memory>
#include <optional>
#include <vector>

class Requirement;
using RequirementList = std::vector<std::shared_ptr<Requirement>>;

// A condition that can be tested and then executed (paid): own enough of a currency and spend it, own
// enough cards and give them up, watch enough ads, or nothing at all. Executing never tests first:
// callers test, then execute. Content authors trees of them; inner nodes are CompositeRequirements.
class Requirement {
public:
    virtual ~Requirement() = default;

    virtual bool IsMeetRequirement() const = 0;
    virtual void ExecuteRequirement() = 0;

    // The leaves the player currently has to satisfy: every leaf below an And, the leaves of an Or's
    // first met child (of its first child when none is met). None for an absent root or a composite
    // without children; otherwise a new, non-empty list.
    static std::optional<RequirementList>
    GetAvailableLeafRequirements(std::shared_ptr<Requirement> requirementRoot);

    static void Reflect(engine::TypeBuilder<Requirement>& t);

protected:
    Requirement() = default;
};
