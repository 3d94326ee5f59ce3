/*
 * Checks how ExtensionMethods turns int and float values into short texts such as 12.34K, and how
 * RoundToInt rounds and caps. One table drives both text overloads, and further tests cover small
 * fractions, huge and non-finite floats and other separators. The fixture sets the current culture
 * before each text test and resets it afterwards, so a test that swaps the culture does not affect
 * the next one.
 */
#include "core/helpers/ExtensionMethods.h"

#include "engine/base/Culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The texts below are written with "." decimals and "," groups.
class RoundedTextTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Culture::SetCurrent(engine::Culture::EnglishUS()); }
    void TearDown() override { engine::Culture::ResetCurrent(); }
};

struct Row {
    double input;
    const char* intText; // nullptr: no int form
    const char* floatText;
};

// The shortened rows fit two steps: cut to four significant digits, then round to at most two
// decimals. So 12345 becomes 12.34K, while 1235000 gives 1.235 and then 1.24M, and 9999999 gives
// 9.999 and then 10M. Suffixes start at 10000 of the unrounded value, which is why 9999.5 prints
// 10,000 and not 10K.
const Row k_Rows[] = {
    {-5, "0", "0"},
    {0, "0", "0"},
    {999, "999", "999"},
    {1000, "1,000", "1,000"},
    {9999, "9,999", "9,999"},
    {9999.5, nullptr, "10,000"},
    {10000, "10K", "10K"},
    {10500, "10.5K", "10.5K"},
    {12345, "12.34K", "12.34K"},
    {99999, "99.99K", "99.99K"},
    {123456, "123.4K", "123.4K"},
    {999999, "999.9K", "999.9K"},
    {1000000, "1M", "1M"},
    {1234567, "1.23M", "1.23M"},
    {1235000, "1.24M", "1.24M"},
    {9999999, "10M", "10M"},
    {123456789, "123.4M", "123.4M"},
    {2147483647, "2.15B", "2.15B"},
};

} // namespace

TEST_F(RoundedTextTest, EveryRowOfTheTableInBothForms) {
    for (const auto& row : k_Rows) {
        // The int form is skipped where the cast would lose the fraction: 9999.5 would become
        // 9999.
        if (row.intText != nullptr) {
            EXPECT_EQ(ExtensionMethods::ToRoundedText(static_cast<int32_t>(row.input)), row.intText)
                << row.input;
        }
        EXPECT_EQ(ExtensionMethods::ToRoundedText(static_cast<float>(row.input)), row.floatText) << row.input;
    }
}

TEST_F(RoundedTextTest, FloatFormRoundsSmallFractionsHalfAwayFromZero) {
    EXPECT_EQ(ExtensionMethods::ToRoundedText(-0.5f), "0");
    EXPECT_EQ(ExtensionMethods::ToRoundedText(0.4f), "0");
    // Rounding half to even would give 0 here; 1.5 gives 2 under either rule.
    EXPECT_EQ(ExtensionMethods::ToRoundedText(0.5f), "1");
    EXPECT_EQ(ExtensionMethods::ToRoundedText(1.5f), "2");
}

TEST_F(RoundedTextTest, FloatFormReachesTrillionsAndQuadrillions) {
    EXPECT_EQ(ExtensionMethods::ToRoundedText(1.5e12f), "1.5T");
    EXPECT_EQ(ExtensionMethods::ToRoundedText(2.5e15f), "2.5Q");
    // The single-precision 10^15 is just below 10^15: it still takes the Q suffix.
    EXPECT_EQ(ExtensionMethods::ToRoundedText(1e15f), "1Q");
    EXPECT_EQ(ExtensionMethods::ToRoundedText(1e12f), "1T");
}

TEST_F(RoundedTextTest, FloatFormBeyondTheUnsignedRangeAndNonFiniteInput) {
    EXPECT_EQ(ExtensionMethods::ToRoundedText(3e23f), "299900000Q");  // 3e23f is 2.99999993e23
    EXPECT_EQ(ExtensionMethods::ToRoundedText(1e25f), "9999000000Q"); // 1e25f is 9.9999996e24
    EXPECT_EQ(ExtensionMethods::ToRoundedText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(ExtensionMethods::ToRoundedText(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST_F(RoundedTextTest, SeparatorsComeFromTheCurrentCulture) {
    engine::Culture culture = engine::Culture::EnglishUS();
    culture.numberDecimalSeparator = ",";
    culture.numberGroupSeparator = ".";
    engine::Culture::SetCurrent(culture);
    EXPECT_EQ(ExtensionMethods::ToRoundedText(12345), "12,34K");
    EXPECT_EQ(ExtensionMethods::ToRoundedText(9999), "9.999");
    EXPECT_EQ(ExtensionMethods::ToRoundedText(1234567.0f), "1,23M");
}

// Needs no culture, as no text is made. NaN yields the cap, and values outside the int32 range
// must be caught before the conversion: 2147483647.0f is really 2147483648, one above the largest
// int32.
TEST(RoundToInt, RoundsHalvesToEvenUnderTheCap) {
    struct Case {
        float value;
        int32_t cap;
        int32_t expected;
    };
    const Case cases[] = {
        {3.7f, 2, 2},
        {1e10f, 2147483647, 2147483647},
        {2147483647.0f, 2147483647, 2147483647}, // the cap is not exactly representable
        {0.5f, 10, 0},
        {1.5f, 10, 2},
        {2.5f, 10, 2},
        {3.5f, 10, 4},
        {-2.5f, 10, -2},
        {9.6f, 10, 10},
        {std::numeric_limits<float>::quiet_NaN(), 7, 7},
        {-1e20f, 7, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtensionMethods::RoundToInt(c.value, c.cap), c.expected) << c.value << " cap " << c.cap;
}
