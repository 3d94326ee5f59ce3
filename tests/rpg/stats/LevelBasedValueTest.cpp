/*
 * Checks the three ways of turning a level into a float: a formula, a list of values and a curve.
 * The formula cases form one parameterized test that sets type, base and multiplier, leaves power
 * and growth at their defaults and compares the result bit for bit. The table and curve tests look
 * mainly at levels outside the covered range, and the last test reads two providers from JSON
 * through their common base type.
 */
#include "engine/assets/JsonUtility.h"
#include "engine/math/AnimationCurve.h"
#include "rpg/RpgTypes.h"
#include "rpg/stats/LevelBasedValueCurve.h"
#include "rpg/stats/LevelBasedValueFormula.h"
#include "rpg/stats/LevelBasedValueTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using Corvane::RPG::FormulaType;
using Corvane::RPG::LevelBasedValueCurve;
using Corvane::RPG::LevelBasedValueFormula;
using Corvane::RPG::LevelBasedValueTable;

namespace {

// The linear case at this level shows that the sum is not formed in int32_t, where adding 10 would
// overflow. As a float, 2147483657 rounds to 2147483648.
constexpr int32_t k_MaxLevel = std::numeric_limits<int32_t>::max();
constexpr int32_t k_MinLevel = std::numeric_limits<int32_t>::min();
// Expected where the result exceeds the float range of about 3.4e38, as 10 * 2^1000 does.
constexpr float k_Infinity = std::numeric_limits<float>::infinity();

// With level n the cases follow: Linear b + m*n, Exponential b * m^n, Logarithmic b + m*ln(n),
// Power b + m*n^p, Compound b * (1+g)^n, Quadratic b + m*n^2, SquareRoot b + m*sqrt(n). For
// example, Quadratic with m 3 at level 2 is 10 + 3*4 = 22, and Exponential with m 2 at level 3 is
// 10 * 8 = 80.
struct FormulaCase {
    // Also becomes the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* name;
    FormulaType type;
    float base;
    float multiplier;
    int32_t level;
    float expected; // exact bits
};

// Defaults unless named: b 10, m 1, p 2, g 0.1.
const std::vector<FormulaCase> k_FormulaCases = {
    {"LinearLevel1", FormulaType::Linear, 10, 1, 1, 11.0f},
    {"LinearLevel2", FormulaType::Linear, 10, 1, 2, 12.0f},
    {"LinearLevel10", FormulaType::Linear, 10, 1, 10, 20.0f},
    {"LinearLevelMax", FormulaType::Linear, 10, 1, k_MaxLevel, 2147483648.0f},
    {"LinearLevel0GivesBase", FormulaType::Linear, 10, 1, 0, 10.0f},
    {"LinearNegativeGivesBase", FormulaType::Linear, 10, 1, k_MinLevel, 10.0f},
    {"ExponentialLevel0", FormulaType::Exponential, 10, 2, 0, 10.0f},
    {"ExponentialLevel1", FormulaType::Exponential, 10, 2, 1, 20.0f},
    {"ExponentialLevel2", FormulaType::Exponential, 10, 2, 2, 40.0f},
    {"ExponentialLevel3", FormulaType::Exponential, 10, 2, 3, 80.0f},
    {"ExponentialLevel100", FormulaType::Exponential, 10, 2, 100, 0x1.4p+103f},
    {"ExponentialOverflowsFloat", FormulaType::Exponential, 10, 2, 1000, k_Infinity},
    {"LogarithmicLevel1IsBase", FormulaType::Logarithmic, 10, 3.5f, 1, 10.0f},
    {"LogarithmicLevel2", FormulaType::Logarithmic, 10, 1, 2, 0x1.562e44p+3f},
    {"LogarithmicLevel1000000", FormulaType::Logarithmic, 10, 1, 1000000, 0x1.7d0c54p+4f},
    {"PowerLevel1", FormulaType::Power, 10, 1, 1, 11.0f},
    {"PowerLevel2", FormulaType::Power, 10, 1, 2, 14.0f},
    {"PowerLevel1000", FormulaType::Power, 10, 1, 1000, 1000010.0f},
    {"CompoundLevel1", FormulaType::Compound, 10, 1, 1, 11.0f},
    {"CompoundLevel2", FormulaType::Compound, 10, 1, 2, 0x1.833334p+3f},
    // 1 + g is a float: 1.1f, not 1.1, so level 100 gives 137806.42 rather than 137806.12.
    {"CompoundLevel100", FormulaType::Compound, 10, 1, 100, 0x1.0d2736p+17f},
    {"CompoundOverflowsFloat", FormulaType::Compound, 10, 1, 1000, k_Infinity},
    {"QuadraticLevel1", FormulaType::Quadratic, 10, 3, 1, 13.0f},
    {"QuadraticLevel2", FormulaType::Quadratic, 10, 3, 2, 22.0f},
    {"QuadraticLevel1000", FormulaType::Quadratic, 10, 1, 1000, 1000010.0f},
    {"SquareRootLevel1", FormulaType::SquareRoot, 10, 1, 1, 11.0f},
    {"SquareRootLevel2", FormulaType::SquareRoot, 10, 1, 2, 0x1.6d413cp+3f},
    {"SquareRootLevel1000000", FormulaType::SquareRoot, 10, 1, 1000000, 1010.0f},
    {"UnknownTypeGivesBase", static_cast<FormulaType>(42), 10, 5, 7, 10.0f},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormulaCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const FormulaCase& c, std::ostream* os) {
    *os << c.name;
}

class Formula : public ::testing::TestWithParam<FormulaCase> {};

} // namespace

TEST_P(Formula, GivesTheSinglePrecisionValue) {
    const FormulaCase& c = GetParam();
    LevelBasedValueFormula formula;
    formula.formulaType(c.type);
    formula.baseValue(c.base);
    formula.multiplier(c.multiplier);
    const float value = formula.GetValueByLevel(c.level);
    // Comparing bits is stricter than comparing floats: a result one step off fails, and so would
    // -0 in place of 0. A change in the order of operations or a detour through double can be
    // enough to break a case.
    EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(c.expected))
        << value << " expected " << c.expected;
}

// The prefix makes this suite "Cases/Formula", which keeps it apart from the plain tests named
// Formula below.
INSTANTIATE_TEST_SUITE_P(Cases, Formula, ::testing::ValuesIn(k_FormulaCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The case table depends on power 2 and growth 0.1, since the parameterized test does not set
// them.
TEST(Formula, StartsWithItsDefaults) {
    const LevelBasedValueFormula formula;
    EXPECT_EQ(formula.formulaType(), FormulaType::Linear);
    EXPECT_EQ(formula.baseValue(), 10.0f);
    EXPECT_EQ(formula.multiplier(), 1.0f);
    EXPECT_EQ(formula.powerValue(), 2.0f);
    EXPECT_EQ(formula.growthRate(), 0.1f);
}

// Power 3 at level 2 gives 10 + 2^3 = 18. Growth 1 doubles the value per level, so level 3 gives
// 10 * 2^3 = 80; the power of 3 set before has no part in Compound.
TEST(Formula, PowerAndGrowthTakePart) {
    LevelBasedValueFormula formula;
    formula.formulaType(FormulaType::Power);
    formula.powerValue(3.0f);
    EXPECT_EQ(formula.GetValueByLevel(2), 18.0f);
    formula.formulaType(FormulaType::Compound);
    formula.growthRate(1.0f);
    EXPECT_EQ(formula.GetValueByLevel(3), 80.0f);
}

// Levels count from 1, so level 2 reads index 1, which is 7. Levels below 1 read the first entry
// and levels past the end the last. The smallest int32_t is included because subtracting 1 from it
// would overflow.
TEST(Table, ReadsTheLevelsEntryClampedToTheEnds) {
    const LevelBasedValueTable table({5.0f, 7.0f, 9.0f});
    const std::vector<std::pair<int32_t, float>> cases = {
        {k_MinLevel, 5.0f}, {-1, 5.0f}, {0, 5.0f},   {1, 5.0f},         {2, 7.0f},
        {3, 9.0f},          {4, 9.0f},  {100, 9.0f}, {k_MaxLevel, 9.0f}};
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(table.GetValueByLevel(level), expected);
    }
}

// An empty table has no end to clamp to, so -1 is returned for whatever level is asked.
TEST(Table, EmptyReadsMinusOne) {
    const LevelBasedValueTable table;
    for (int32_t level : {0, 1, 2, k_MaxLevel})
        EXPECT_EQ(table.GetValueByLevel(level), -1.0f);
}

TEST(Curve, ReadsTheCurveAtTheLevelWithItsWrapModes) {
    // Runs from 10 at level 1 to 110 at level 11, so 10 per level. Outside that range the value
    // stays at the nearer end.
    LevelBasedValueCurve curve(engine::AnimationCurve::Linear(1.0f, 10.0f, 11.0f, 110.0f));
    const std::vector<std::pair<int32_t, float>> clamped = {
        {0, 10.0f}, {1, 10.0f}, {2, 20.0f}, {11, 110.0f}, {k_MaxLevel, 110.0f}};
    for (const auto& [level, expected] : clamped) {
        SCOPED_TRACE(level);
        EXPECT_FLOAT_EQ(curve.GetValueByLevel(level), expected);
    }
    // The wrap mode is changed on a copy, which takes effect only once it is set back. The loop is
    // 10 levels long, so level 12 wraps to level 2 and reads 20.
    engine::AnimationCurve looped = curve.curve();
    looped.postWrapMode(engine::WrapMode::Loop);
    curve.curve(looped);
    EXPECT_FLOAT_EQ(curve.GetValueByLevel(12), 20.0f);
}

TEST(Providers, ReadFromContentByTheirConcreteType) {
    // Has to come before the reads, since "$type" names a concrete class that must be registered
    // to be created behind the base pointer.
    RegisterRpgTypes();
    const auto formula =
        engine::JsonUtility::FromJson<std::shared_ptr<Corvane::RPG::LevelBasedValueProvider>>(
            R"({"$type": "Corvane::RPG::LevelBasedValueFormula", "m_FormulaType": "Exponential",
          "m_BaseValue": 10, "m_Multiplier": 2})");
    ASSERT_NE(formula, nullptr);
    // The multiplier of 2 raised to level 3, times the base of 10, proves that the enum name and
    // both numbers were read: the defaults would have given 13.
    EXPECT_EQ(formula->GetValueByLevel(3), 80.0f);
    const auto table = engine::JsonUtility::FromJson<std::shared_ptr<Corvane::RPG::LevelBasedValueProvider>>(
        R"({"$type": "Corvane::RPG::LevelBasedValueTable", "m_Values": [5, 7, 9]})");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetValueByLevel(2), 7.0f);
}
