/*
 * A string kept in the preference store as it is, with the initial value standing in for a missing
 * key.
 */
#pragma once
#include "core/persistence/PPrefVariable.h"
#include "core/variables/ValueVariables.h"

#include <string>

class PPrefStringVariable : public PPrefVariable<StringVariable> {
public:
    static void Reflect(engine::TypeBuilder<PPrefStringVariable>& t);

protected:
    std::string ReadStored() const override;
    void WriteStored(const std::string& v) override;
};
