/*
 * A float kept in the preference store as a float, with the initial value standing in for a
 * missing key.
 */
#pragma once
#include "core/persistence/PPrefVariable.h"
#include "core/variables/ValueVariables.h"

class PPrefFloatVariable : public PPrefVariable<FloatVariable> {
public:
    static void Reflect(engine::TypeBuilder<PPrefFloatVariable>& t);

protected:
    float ReadStored() const override;
    void WriteStored(const float& v) override;
};
