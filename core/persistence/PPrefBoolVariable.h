#pragma once
#include "core/persistence/PPrefVariable.h"
#include "core/variables/ValueVariables.h"

// Stored as int 1 or 0; only a stored 1 reads as true.
class PPrefBoolVariable : public PPrefVariable<BoolVariable> {
public:
    static void Reflect(engine::TypeBuilder<PPrefBoolVariable>& t);

protected:
    bool ReadStored() const override;
    void WriteStored(const bool& v) override;
};
