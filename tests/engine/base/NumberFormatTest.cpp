/*
 * Checks the text that numbers get from custom patterns, such as "#,0.00", and from standard
 * formats, such as "N2". Most tests are tables of value, format and expected text that run through
 * one helper with the double overload; floats and integers have calls of their own because their
 * digit limits and allowed formats differ. The rule behind many rows is a two-step rounding: first
 * to the type's digits, fifteen for double and seven for float, then to the format's decimals with
 * halves going away from zero. A seeded random test holds both families of formats to the same
 * results.
 */
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace engine;

namespace {

struct DoubleCase {
    double value;
    const char* format;
    const char* text;
};

// The value field is a double, so whole numbers in the tables do not reach the integer overloads.
// A failed row is reported with its value and format, and the rows after it still run.
void ExpectAll(std::initializer_list<DoubleCase> cases, const Culture& culture = Culture::Invariant()) {
    for (const DoubleCase& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format, culture), c.text) << c.value << " with " << c.format;
}

// The number settings of the value-label asset's defaults: "," decimals, "." groups.
Culture LabelCulture() {
    Culture c;
    c.numberDecimalSeparator = ",";
    c.numberGroupSeparator = ".";
    // Used by "N" without a precision, which then prints no decimals.
    c.numberDecimalDigits = 0;
    return c;
}

} // namespace

TEST(CustomFormat, TwoOptionalDecimalsRoundHalvesAwayAfterFifteenDigits) {
    // A # prints a decimal only where one is needed: 9.999 rounds to 10.00 and is written as "10",
    // while 2.345 keeps both decimals as 2.35.
    ExpectAll({
        {2.345, "0.##", "2.35"},
        {1.235, "0.##", "1.24"},
        {9.999, "0.##", "10"},
        {0.005, "0.##", "0.01"},
        {0.004, "0.##", "0"},
        // Both sit just below the half in binary; the 15-digit step puts them on it.
        {1.005, "0.##", "1.01"},
        {2.675, "0.##", "2.68"},
        {12.34, "0.##", "12.34"},
        {10.5, "0.##", "10.5"},
        {2, "0.##", "2"},
        {-1.5, "0.##", "-1.5"},
        {2147.483647, "0.##", "2147.48"},
    });
}

TEST(CustomFormat, RoundedTextQuotients) {
    // What the suffixed counters divide and print: the kept leading digits over 10^3, 10^6, 10^9.
    ExpectAll({
        {10000 / 1e3, "0.##", "10"},
        {10500 / 1e3, "0.##", "10.5"},
        {12340 / 1e3, "0.##", "12.34"},
        {99990 / 1e3, "0.##", "99.99"},
        {123400 / 1e3, "0.##", "123.4"},
        {999900 / 1e3, "0.##", "999.9"},
        {1000000 / 1e6, "0.##", "1"},
        {1230000 / 1e6, "0.##", "1.23"},
        {1235000 / 1e6, "0.##", "1.24"},
        {9999000 / 1e6, "0.##", "10"},
        {123400000 / 1e6, "0.##", "123.4"},
        {2147000000 / 1e9, "0.##", "2.15"},
        {999, "#,0", "999"},
        {1000, "#,0", "1,000"},
        {9999, "#,0", "9,999"},
        {0, "#,0", "0"},
    });
    // Rounding up can lengthen the number, and the group separator is placed by the rounded
    // digits: 9999.5 becomes 10,000.
    EXPECT_EQ(FormatNumber(9999.5f, "#,0", Culture::Invariant()), "10,000");
    EXPECT_EQ(FormatNumber(0.4f, "#,0", Culture::Invariant()), "0");
    EXPECT_EQ(FormatNumber(0.5f, "#,0", Culture::Invariant()), "1");
    // 12340 is exact in a float, so widening it before the division brings in no float error.
    EXPECT_EQ(FormatNumber(static_cast<double>(12340.0f) / 1e3, "0.##", Culture::Invariant()), "12.34");
}

TEST(CustomFormat, GroupedWholeNumbers) {
    // A comma between digit placeholders groups by thousands, while each comma after the last one
    // divides by 1000: "#,0," turns 1234567 into 1234.567, then 1,235.
    ExpectAll({
        {1234.5, "#,0", "1,235"},
        {2.5, "#,0", "3"},
        {-2.5, "#,0", "-3"},
        {0.4, "#,0", "0"},
        {-0.4, "#,0", "0"},
        {1234567, "#,0", "1,234,567"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.5, "#,##0.00", "0.50"},
        {1234567, "#,0,", "1,235"},
        {1234567890, "#,##0,,", "1,235"},
    });
}

TEST(CustomFormat, SevenDigitsFirstForFloats) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(FormatNumber(2.345f, "0.##", inv), "2.35");
    // 1234566.5 is exact in a float: halves go away from zero, not to the even neighbour.
    EXPECT_EQ(FormatNumber(1234566.5f, "#,0", inv), "1,234,567");
    // 16777215 has eight digits: the seventh is rounded first.
    EXPECT_EQ(FormatNumber(16777215.0f, "0", inv), "16777220");
    EXPECT_EQ(FormatNumber(16777215.0, "0", inv), "16777215");
}

TEST(CustomFormat, ZeroPaddingAndFixedDecimals) {
    // Digits fill the placeholders from the right and surplus ones go in front of the first:
    // "##-##" splits 123456 into 1234-56. For 12 the dash is the pattern's literal, not a sign. A
    // zero under a lone # prints nothing.
    ExpectAll({
        {5, "00", "05"},
        {123, "00", "123"},
        {7, "000", "007"},
        {0.05, "0.0", "0.1"},
        {0.25, "0.0", "0.3"},
        {-0.25, "0.0", "-0.3"},
        {1.5, "0.00", "1.50"},
        {1.5, "0", "2"},
        {0.5, "0", "1"},
        {0.49, "0", "0"},
        {1.25, "0.0#", "1.25"},
        {1.2, "0.0#", "1.2"},
        {1.0, "0.0#", "1.0"},
        {0, "#", ""},
        {0.5, "#.##", ".5"},
        {12, "##-##", "-12"},
        {1234, "##-##", "12-34"},
        {123456, "##-##", "1234-56"},
    });
    EXPECT_EQ(FormatNumber(int32_t{-1}, "00", Culture::Invariant()), "-01");
    EXPECT_EQ(FormatNumber(int64_t{5}, "000", Culture::Invariant()), "005");
}

TEST(CustomFormat, ResultsThatRoundToZeroHaveNoSign) {
    // The sign follows the rounded result, not the input. Percent scaling comes before the
    // rounding, so -0.001 under "0.0%" is -0.1 and keeps its sign.
    ExpectAll({
        {-0.001, "0.##", "0"},
        {-0.004, "0.00", "0.00"},
        {-0.0, "0.##", "0"},
        {-0.4, "0", "0"},
        {-0.001, "0.0%", "-0.1%"},
    });
}

TEST(CustomFormat, PercentScientificLiteralsAndSections) {
    // An E with no digit placeholder after it is plain text, and a semicolon inside quotes does
    // not split sections. An empty second section falls back to the first with a minus sign, so
    // "0;" writes -5. A negative value that rounds to zero does not use the negative section, so
    // -0.4 under "0;(0)" gives "0".
    ExpectAll({
        {0.256, "0%", "26%"},
        {0.0005, "0.0%", "0.1%"},
        {0.5, "0 \u2030", "500 \u2030"},
        {1234.5, "0.0E+00", "1.2E+03"},
        {0.00012345, "0.###e-0", "1.235e-4"},
        {1234.5, "0E0", "1E3"},
        {5, "'x'0", "x5"},
        {5, "0 'pts'", "5 pts"},
        {5, "\\#0", "#5"},
        {5, "0\"%\"", "5%"},
        {5, "0 E", "5 E"},
        {5, "0;(0)", "5"},
        {-5, "0;(0)", "(5)"},
        {-0.4, "0;(0)", "0"},
        {0, "0.00;(0.00);zero", "zero"},
        {-0.001, "0.00;(0.00);zero", "zero"},
        {-1234.567, "#,0.00;(#,0.00)", "(1,234.57)"},
        {-5, "0;", "-5"},
        {5, "'a;b'0", "a;b5"},
    });
}

TEST(CustomFormat, CultureSeparators) {
    const Culture c = LabelCulture();
    EXPECT_EQ(FormatNumber(1234.5, "#,0.0", c), "1.234,5");
    EXPECT_EQ(FormatNumber(1234.5f, "#,0.0", c), "1.234,5");
    EXPECT_EQ(FormatNumber(2.345, "0.##", c), "2,35");
    EXPECT_EQ(FormatNumber(1234567.0, "#,0", c), "1.234.567");
    // The dot here is the group separator: 1234.5 with no decimals rounds to 1235.
    EXPECT_EQ(FormatNumber(1234.5, "N", c), "1.235"); // the culture's default decimals
}

TEST(StandardFormat, FixedAndGrouped) {
    ExpectAll({
        {1234567.5, "N0", "1,234,568"},
        {1234.5, "N0", "1,235"},
        {999.5, "N2", "999.50"},
        {1234.567, "N", "1,234.57"},
        {-0.04, "N1", "0.0"},
        {-1234.5, "N1", "-1,234.5"},
        {0.125, "F2", "0.13"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {1234.5, "F", "1234.50"},
        {0.001, "f2", "0.00"},
    });
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(FormatNumber(int32_t{5}, "F2", inv), "5.00");
    EXPECT_EQ(FormatNumber(int32_t{1234567}, "N0", inv), "1,234,567");
    EXPECT_EQ(FormatNumber(int32_t{-1234}, "N0", inv), "-1,234");
    // The magnitude of this value is one more than the largest int64_t, so it cannot be formatted
    // by negating it in the same type.
    EXPECT_EQ(FormatNumber(std::numeric_limits<int64_t>::min(), "N0", inv), "-9,223,372,036,854,775,808");
}

TEST(StandardFormat, PercentCurrencyScientificGeneral) {
    // "E" without a precision gives six decimals and at least three exponent digits. "G3" turns to
    // scientific form because 1234.5 has more integer digits than the precision. "G" rounds the
    // binary error of the sum away, while "R" and "G17" show it.
    ExpectAll({
        {0.5, "P", "50.00 %"},
        {-0.125, "P1", "-12.5 %"},
        {0.12345, "P0", "12 %"},
        {1.5, "C", "\u00a41.50"},
        {-1.5, "C", "(\u00a41.50)"},
        {1234.5, "E", "1.234500E+003"},
        {1234.5, "e2", "1.23e+003"},
        {0, "E2", "0.00E+000"},
        {-0.00012, "E1", "-1.2E-004"},
        {1234.5, "G3", "1.23E+03"},
        {1234.5, "g3", "1.23e+03"},
        {0.1 + 0.2, "G", "0.3"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {0.1 + 0.2, "G17", "0.30000000000000004"},
    });
    // The same formats follow the culture in their layout too: the percent sign loses its space,
    // and negative money gets a minus sign in place of parentheses.
    const Culture us = Culture::EnglishUS();
    EXPECT_EQ(FormatNumber(0.5, "P0", us), "50%");
    EXPECT_EQ(FormatNumber(-1.5, "C", us), "-$1.50");
    EXPECT_EQ(FormatNumber(1.0f / 3.0f, "G", Culture::Invariant()), "0.3333333");
    // "R" prints as many digits as are needed to read the same float back, here eight, while "G"
    // stops at seven.
    EXPECT_EQ(FormatNumber(1.0f / 3.0f, "R", Culture::Invariant()), "0.33333334");
    EXPECT_EQ(FormatNumber(1.0f / 3.0f, "", Culture::Invariant()), "0.3333333");
}

TEST(StandardFormat, IntegerOnlyFormats) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(FormatNumber(int32_t{5}, "D3", inv), "005");
    // The precision of D counts digits and not the sign, so the result has four characters.
    EXPECT_EQ(FormatNumber(int32_t{-5}, "D3", inv), "-005");
    EXPECT_EQ(FormatNumber(int32_t{1234}, "D", inv), "1234");
    EXPECT_EQ(FormatNumber(int32_t{255}, "X", inv), "FF");
    EXPECT_EQ(FormatNumber(int32_t{255}, "x4", inv), "00ff");
    // Negative values are written in two's complement at the width of their type: eight hex digits
    // for 32 bits and sixteen for 64.
    EXPECT_EQ(FormatNumber(int32_t{-1}, "X", inv), "FFFFFFFF");
    EXPECT_EQ(FormatNumber(int64_t{-1}, "X", inv), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(FormatNumber(uint64_t{18446744073709551615u}, "N0", inv), "18,446,744,073,709,551,615");
    EXPECT_EQ(FormatNumber(int32_t{1234}, "G", inv), "1234");
    // Four integer digits do not fit a precision of two, so even an integer goes to scientific
    // form.
    EXPECT_EQ(FormatNumber(int32_t{1234}, "G2", inv), "1.2E+03");
}

// D and X take integers only, and R is refused for integers. Unknown letters and a precision of
// 100 also throw, so a bad format does not quietly fall back to default text.
TEST(StandardFormat, BadFormatsFail) {
    const Culture& inv = Culture::Invariant();
    EXPECT_THROW((void)FormatNumber(1.5, "D2", inv), FormatError);
    EXPECT_THROW((void)FormatNumber(1.5f, "X", inv), FormatError);
    EXPECT_THROW((void)FormatNumber(1.5, "Q", inv), FormatError);
    EXPECT_THROW((void)FormatNumber(1.5, "N100", inv), FormatError);
    EXPECT_THROW((void)FormatNumber(int32_t{1}, "R", inv), FormatError);
    EXPECT_THROW((void)FormatNumber(int32_t{1}, "Z", inv), FormatError);
}

// These values have no digits to lay out, so the same symbol appears under custom, standard and
// empty formats.
TEST(StandardFormat, NotANumberAndInfinityUseTheCultureSymbols) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(FormatNumber(std::nan(""), "0.##", inv), "NaN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::infinity(), "N2", inv), "Infinity");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "", inv), "-Infinity");
    Culture c;
    c.nanSymbol = "n/a";
    EXPECT_EQ(FormatNumber(std::nanf(""), "F2", c), "n/a");
}

TEST(StandardFormat, TypeDigitsFirstThenHalvesAwayFromZero) {
    // Each of these sits just below a half in binary; the type's digits put it on the half.
    ExpectAll({
        {1.005, "N2", "1.01"},
        {1.005, "F2", "1.01"},
        {2.675, "F2", "2.68"},
        {1234.565, "N2", "1,234.57"},
        {0.015, "P0", "2 %"},
        {1.005, "C", "\u00a41.01"},
        {1.005, "E2", "1.01E+000"},
        {1.005, "G3", "1.01"},
        {-2.675, "N2", "-2.68"},
        {1234567.5, "N0", "1,234,568"},
        {0.1, "F20", "0.10000000000000000000"},
        {0.1, "E20", "1.00000000000000000000E-001"},
        {0.1 + 0.2, "F17", "0.30000000000000000"},
        {123456789012345678.0, "F0", "123456789012346000"},
        {1e20, "N0", "100,000,000,000,000,000,000"},
    });
    struct FloatCase {
        float value;
        const char* format;
        const char* text;
    };
    // For 99.95f the seven-digit step restores 99.95, whose half then carries through to 100.0.
    // Rounding the binary value directly would give 99.9.
    const FloatCase floats[] = {
        {99.95f, "F1", "100.0"}, // 99.9499969... in binary
        {1.005f, "N2", "1.01"},
        {2.675f, "F2", "2.68"},
        {0.1f, "F10", "0.1000000000"},
        {0.1f, "E", "1.000000E-001"},
        {16777215.0f, "F2", "16777220.00"},
        {0.015f, "P0", "2 %"},
    };
    for (const FloatCase& c : floats)
        EXPECT_EQ(FormatNumber(c.value, c.format, Culture::Invariant()), c.text)
            << c.value << " with " << c.format;
}

// A precision above the type's digits skips the first rounding step. So 2.675 shows
// 2.6749999999999998 under "G17", while "G3" still goes through fifteen digits and rounds the half
// up to 2.68.
TEST(StandardFormat, RoundTripAndLongGeneralFormsStayExact) {
    ExpectAll({
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {0.1 + 0.2, "G17", "0.30000000000000004"},
        {0.1, "G17", "0.10000000000000001"},
        {0.1, "G16", "0.1"},
        {2.675, "G16", "2.675"},
        {2.675, "G17", "2.6749999999999998"},
        {2.675, "G15", "2.675"},
        {2.675, "G3", "2.68"},
    });
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(FormatNumber(0.1f, "G9", inv), "0.100000001");
    EXPECT_EQ(FormatNumber(0.1f, "G7", inv), "0.1");
    EXPECT_EQ(FormatNumber(0.1f, "R", inv), "0.1");
    // FormatGeneral takes the number of digits as an argument and must follow the same two rules
    // as the G formats.
    EXPECT_EQ(FormatGeneral(1.005, 3), "1.01");
    EXPECT_EQ(FormatGeneral(0.1, 17), "0.10000000000000001");
    EXPECT_EQ(FormatGeneral(2.675f, 3), "2.68");
    EXPECT_EQ(FormatGeneral(0.1f, 9), "0.100000001");
}

TEST(StandardFormat, AgreesWithTheMatchingCustomPattern) {
    struct Pair {
        const char* standard;
        const char* custom;
    };
    const Pair pairs[] = {{"F2", "0.00"}, {"N2", "#,0.00"}, {"N0", "#,0"}, {"F1", "0.0"}, {"F3", "0.000"}};
    // The fixed seed makes a run repeatable, so a failing value turns up again.
    std::mt19937 rng(2026);
    // Divided by 1000 below, so the values lie between -10000 and 10000 with three decimals. Odd
    // passes add 0.0005 to put a 5 in the fourth decimal, which is a half for "F3".
    std::uniform_int_distribution<int> cents(-10'000'000, 10'000'000);
    const Culture& inv = Culture::Invariant();
    for (int i = 0; i < 3000; ++i) {
        // Prices and stats with a few decimals: the values that sit next to a half in binary.
        const double value = cents(rng) / 1000.0 + (i % 2 ? 0.0005 : 0.0);
        const float single = static_cast<float>(value);
        for (const Pair& p : pairs) {
            // ASSERT ends the test at the first mismatch; one broken rule could otherwise print
            // thousands of lines.
            ASSERT_EQ(FormatNumber(value, p.standard, inv), FormatNumber(value, p.custom, inv))
                << value << " with " << p.standard;
            ASSERT_EQ(FormatNumber(single, p.standard, inv), FormatNumber(single, p.custom, inv))
                << single << " with " << p.standard;
        }
    }
}

TEST(CustomFormat, ValueRoundedToZeroIsWrittenAsZeroByTheZeroSection) {
    // The section is chosen again after rounding. 0.04 rounds to zero under "0", so the third
    // section takes over and writes zero itself: "0.00", not "0.04". Likewise 0.05 gives "0.0" and
    // not "0.1". A result other than zero, such as 13 from 12.5, stays with the section of its
    // sign.
    ExpectAll({
        {0.04, "0;-0;0.00", "0.00"},
        {-0.04, "0;-0;0.00", "0.00"},
        {0.05, "0;-0;0.0", "0.0"},
        {0.4, "0;-0;#.#", ""},
        {-0.004, "0.0;-0.0;0.00##", "0.00"},
        {0.004, "0.00;(0.00);zero", "zero"},
        {-0.04, "0.0;;zero", "zero"},
        {-0.04, "0.0;(0.0)", "0.0"},
        {0.0004, "0%;-0%;0.0%", "0.0%"},
        {12.5, "0;-0;0.00", "13"},
        {-12.5, "0;-0;0.00", "-13"},
        {0, "0;-0;0.00", "0.00"},
    });
    EXPECT_EQ(FormatNumber(0.04f, "0;-0;0.00", Culture::Invariant()), "0.00");
    EXPECT_EQ(FormatNumber(int32_t{0}, "0;-0;'none'", Culture::Invariant()), "none");
}

TEST(StandardFormat, ValueRoundedToZeroHasNoSign) {
    // A negative value that rounds to zero also loses the parentheses of the currency format, and
    // negative zero is written like zero.
    ExpectAll({
        {-0.4, "F0", "0"},
        {-0.04, "N1", "0.0"},
        {-0.001, "F2", "0.00"},
        {-0.00001, "P0", "0 %"},
        {-0.4, "C0", "\u00a40"},
        {-0.0, "N2", "0.00"},
        {-0.0, "E1", "0.0E+000"},
    });
    EXPECT_EQ(FormatNumber(-0.004f, "F2", Culture::Invariant()), "0.00");
    EXPECT_EQ(FormatNumber(-0.4, "C0", Culture::EnglishUS()), "$0");
}

TEST(CustomFormat, ScientificMantissaFillsEveryIntegerPlaceholder) {
    // The number of integer placeholders sets how many digits stand before the point, and the
    // exponent makes up for it. With three, 1234 is 123.4E+1 and 1.5 is 150.0E-2. With none,
    // 1234.5 is .12E+4. For zero, "##0.0" and "#0.0" fill each integer place with a 0, and the
    // exponent stays at 0.
    ExpectAll({
        {0.65, ".00E+0", ".65E+0"},
        {-0.65, ".00E+0", "-.65E+0"},
        {1234.5, ".00E+0", ".12E+4"},
        {0.00123, ".0E-00", ".1E-02"},
        {0, ".00E+0", ".00E+0"},
        {0, "##0.0E+0", "000.0E+0"},
        {0, "#0.0E+0", "00.0E+0"},
        {0, "0.0E+0", "0.0E+0"},
        {0, "#.##E+0", "0E+0"},
        {1234, "##0.0E+0", "123.4E+1"},
        {1.5, "##0.0E+0", "150.0E-2"},
        {1.5, "#.##E+0", "1.5E+0"},
    });
    EXPECT_EQ(FormatNumber(0.65f, ".00E+0", Culture::Invariant()), ".65E+0");
    EXPECT_EQ(FormatNumber(int32_t{0}, "##0.0E+0", Culture::Invariant()), "000.0E+0");
}
