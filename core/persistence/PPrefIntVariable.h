/*
 * A 32-bit integer kept in the preference store as an int, with the initial value standing in for
 * a missing key.
 */
#pragma once
#include "core/persistence/PPrefVariable.h"
#include "core/variables/ValueVariables.h"

#include <cstdint>

class PPrefIntVariable : public PPrefVariable<IntVariable> {
public:
    static void Reflect(engine::TypeBuilder<PPrefIntVariable>& t);

protected:
    std::int32_t ReadStored() const override;
    void WriteStored(const std::int32_t& v) override;
};
