#pragma once
#include "items/requirements/Requirement.h"

// Nothing at all: always met, and executing it costs nothing (a free unlock or claim).
class Requirement_Empty : public Requirement {
public:
    bool IsMeetRequirement() const override { return true; }
    void ExecuteRequirement() override {}

    static void Reflect(engine::TypeBuilder<Requirement_Empty>& t);
};
