#pragma once
#include "core/persistence/PPrefVariable.h"
#include "core/variables/ValueVariables.h"
#include "engine/math/Vector3.h"

#include <string>

// Stored as "(x, y, z)" with each component in the shortest invariant text that reads back exactly.
class PPrefVector3Variable : public PPrefVariable<Vector3Variable> {
public:
    static std::string ToStoredText(const engine::Vector3& v);
    // Blanks and parentheses are ignored and parts after the third too. Fewer than three parts is
    // IndexOutOfRangeError, a part that is not a number FormatError.
    static engine::Vector3 FromStoredText(const std::string& text);

    static void Reflect(engine::TypeBuilder<PPrefVector3Variable>& t);

protected:
    engine::Vector3 ReadStored() const override;
    void WriteStored(const engine::Vector3& v) override;
};
