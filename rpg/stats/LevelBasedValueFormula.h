#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "rpg/stats/FormulaType.h"
#include "rpg/stats/LevelBasedValueProvider.h"

namespace Corvane::RPG {

// A closed formula of the level L, in single precision, with b the base value and m the multiplier:
// Linear b + mL, Exponential b m^L, Logarithmic b + ln(L) m, Power b + m L^p, Compound b (1 + g)^L,
// Quadratic b + m L L, SquareRoot b + sqrt(L) m. Levels of 0 and below give b.
class LevelBasedValueFormula : public LevelBasedValueProvider {
public:
    FormulaType formulaType() const noexcept { return m_FormulaType; }
    void formulaType(FormulaType value) noexcept { m_FormulaType = value; }
    float baseValue() const noexcept { return m_BaseValue; }
    void baseValue(float value) noexcept { m_BaseValue = value; }
    float multiplier() const noexcept { return m_Multiplier; }
    void multiplier(float value) noexcept { m_Multiplier = value; }
    float powerValue() const noexcept { return m_PowerValue; }
    void powerValue(float value) noexcept { m_PowerValue = value; }
    float growthRate() const noexcept { return m_GrowthRate; }
    void growthRate(float value) noexcept { m_GrowthRate = value; }

    float GetValueByLevel(int32_t level) const override;

    static void Reflect(engine::TypeBuilder<LevelBasedValueFormula>& t);

private:
    FormulaType m_FormulaType = FormulaType::Linear;
    float m_BaseValue = 10.0f;
    float m_Multiplier = 1.0f;
    float m_PowerValue = 2.0f;
    float m_GrowthRate = 0.1f;
};

} // namespace Corvane::RPG
