#pragma once
#include "items/requirements/Requirement.h"

#include <string>

// A purchase with real money. No store is wired to requirements, so it is never met and executing it
// does nothing; an item whose only unlock leaf is a purchase never unlocks through its requirements.
class Requirement_IAP : public Requirement {
public:
    std::string bundleID() const { return {}; }

    bool IsMeetRequirement() const override { return false; }
    void ExecuteRequirement() override {}

    static void Reflect(engine::TypeBuilder<Requirement_IAP>& t);
};
