/*
 * Names the growth formulas that LevelBasedValueFormula switches over; ZR_ENUM lists the names
 * again, so both lists change together.
 */
#pragma once
#include "engine/base/Enum.h"

namespace Corvane::RPG {

enum class FormulaType {
    Linear = 0,
    Exponential = 1,
    Logarithmic = 2,
    Power = 3,
    Compound = 4,
    Quadratic = 5,
    SquareRoot = 6
};
ZR_ENUM(FormulaType, "Corvane::RPG::FormulaType", Linear, Exponential, Logarithmic, Power, Compound,
        Quadratic, SquareRoot)

} // namespace Corvane::RPG
