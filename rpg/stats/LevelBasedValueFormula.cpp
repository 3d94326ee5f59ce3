/*
 * Computes a stat value from a level with one of seven formulas. The helpers do the hard functions
 * in double, while the remaining sums and products stay in float.
 */
#include "rpg/stats/LevelBasedValueFormula.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

namespace {

// Powers, logarithms and roots are taken in double and rounded once to float, so every value is the
// correctly rounded float of the exact function of float inputs.
float Pow(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}
float Log(float x) {
    return static_cast<float>(std::log(static_cast<double>(x)));
}
float Sqrt(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}

} // namespace

float LevelBasedValueFormula::GetValueByLevel(int32_t level) const {
    const float b = m_BaseValue;
    const float m = m_Multiplier;
    const float l = static_cast<float>(level);
    // Stands before the switch so that Log never sees 0 or a negative level, and Sqrt no negative
    // one.
    if (l <= 0.0f) return b;
    switch (m_FormulaType) {
    // Level 1 already includes one step: base 10 and multiplier 1 give 11.
    case FormulaType::Linear:
        return b + m * l;
    case FormulaType::Exponential:
        return b * Pow(m, l);
    case FormulaType::Logarithmic:
        // ln(1) is 0, so level 1 gives exactly the base value.
        return b + Log(l) * m;
    case FormulaType::Power:
        return b + m * Pow(l, m_PowerValue);
    case FormulaType::Compound:
        // The rate is a fraction, not a percentage: base 10 and rate 0.1 give about 12.1 at level
        // 2.
        return b * Pow(1.0f + m_GrowthRate, l);
    case FormulaType::Quadratic:
        return b + m * l * l;
    case FormulaType::SquareRoot:
        return b + Sqrt(l) * m;
    }
    // Reached only when the stored type is none of the listed values.
    return b;
}

void LevelBasedValueFormula::Reflect(engine::TypeBuilder<LevelBasedValueFormula>& t) {
    t.Base<LevelBasedValueProvider>();
    t.Field("m_FormulaType", &LevelBasedValueFormula::m_FormulaType).Private();
    t.Field("m_BaseValue", &LevelBasedValueFormula::m_BaseValue).Private();
    t.Field("m_Multiplier", &LevelBasedValueFormula::m_Multiplier).Private();
    t.Field("m_PowerValue", &LevelBasedValueFormula::m_PowerValue).Private();
    t.Field("m_GrowthRate", &LevelBasedValueFormula::m_GrowthRate).Private();
}

} // namespace Corvane::RPG
