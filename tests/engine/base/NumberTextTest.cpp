/*
 * Checks the text that numbers turn into and the numbers that text turns into, mostly as tables of
 * input and expected result. RoundTrip gives the shortest text that reads back as the same bits,
 * FormatGeneral and ToText give a rounded text for display, and the Parse and TryParse functions
 * go the other way. A culture comes in as an argument or through the current one. A test that sets
 * the current culture resets it before it ends, because ToText reads it and later tests in the run
 * would see the change.
 */
#include "engine/base/NumberText.h"
#include "engine/base/Error.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

using namespace engine;

namespace {

constexpr float k_FloatInf = std::numeric_limits<float>::infinity();
constexpr double k_DoubleInf = std::numeric_limits<double>::infinity();

// The two separators trade places here, so "1.234,5" is 1234.5. A mix-up with the invariant
// culture then shows as a wrong number or a failure.
Culture Comma() {
    Culture c;
    c.numberDecimalSeparator = ",";
    c.numberGroupSeparator = ".";
    return c;
}

} // namespace

// Both 1e7 and 16777216 have eight integer digits, yet only the first takes an exponent: it needs
// one significant digit, while 16777216 needs all eight to be told from its neighbours. On the
// small side the change comes between 0.0001 and 1e-5. Negative zero keeps its sign, because the
// text must restore the bits.
TEST(RoundTrip, FloatShortestText) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {1e20f, "1E+20"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {1.5f, "1.5"},
        {-2.0f, "-2"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {123456.789f, "123456.79"},
        {std::nanf(""), "NaN"},
        {k_FloatInf, "Infinity"},
        {-k_FloatInf, "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundTrip(c.value), c.text) << c.text;
}

// Doubles stay plain up to 1e14 and take an exponent from 1e15, where floats change at 1e7. The
// sum 0.1 + 0.2 needs 17 digits, since fewer would read back as another double.
TEST(RoundTrip, DoubleShortestText) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {-0.0, "-0"},
        {-60.0, "-60"},
        {std::nan(""), "NaN"},
        {-k_DoubleInf, "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundTrip(c.value), c.text) << c.text;
}

TEST(RoundTrip, TextReadsBackAsTheSameBits) {
    // The fixed seed makes a failure come back with the same values on the next run.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<uint32_t> bits32;
    std::uniform_int_distribution<uint64_t> bits64;
    for (int i = 0; i < 20000; ++i) {
        // Random bits, unlike random values, reach all exponents, both signs and the subnormals.
        // NaN and infinity are skipped below: "NaN" cannot carry the payload bits that this
        // comparison would need.
        const float f = std::bit_cast<float>(bits32(rng));
        if (std::isfinite(f)) {
            // Compared as integers, because 0.0f == -0.0f would hide a lost sign.
            ASSERT_EQ(std::bit_cast<uint32_t>(ParseFloat(RoundTrip(f))), std::bit_cast<uint32_t>(f))
                << RoundTrip(f);
        }
        const double d = std::bit_cast<double>(bits64(rng));
        if (std::isfinite(d)) {
            ASSERT_EQ(std::bit_cast<uint64_t>(ParseDouble(RoundTrip(d))), std::bit_cast<uint64_t>(d))
                << RoundTrip(d);
        }
    }
}

// Seven digits decide both the rounding and the form: 16777216 has eight integer digits, so it
// becomes 1.677722E+07. The largest float ends in 823 because its value, about 3.40282347E+38, is
// what gets rounded; rounding its shortest text 3.4028235 would give 824. Unlike RoundTrip,
// negative zero loses its sign.
TEST(FormatGeneral, SevenDigitFloatDefault) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f + 0.2f, "0.3"},
        {1.0f / 3.0f, "0.3333333"},
        {1234567.8f, "1234568"},
        {16777216.0f, "1.677722E+07"},
        {1e-7f, "1E-07"},
        {0.0001f, "0.0001"},
        {12.5f, "12.5"},
        {-0.25f, "-0.25"},
        {-0.0f, "0"},
        {1234566.5f, "1234567"}, // halves away from zero, not to even
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {k_FloatInf, "Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, 7), c.text) << c.text;
        // ToText shares the table, which ties its float default to seven digits.
        EXPECT_EQ(ToText(c.value), c.text) << c.text;
    }
}

// Fifteen digits hide the binary error of 0.1 + 0.2. The value 1e14 has fifteen integer digits and
// stays plain; 1e15 has sixteen and takes an exponent.
TEST(FormatGeneral, FifteenDigitDoubleDefault) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1 + 0.2, "0.3"}, {1.0 / 3.0, "0.333333333333333"}, {123456789012345680.0, "1.23456789012346E+17"},
        {1e15, "1E+15"},    {1e14, "100000000000000"},        {2.5, "2.5"},
        {-1e-5, "-1E-05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, 15), c.text) << c.text;
        EXPECT_EQ(ToText(c.value), c.text) << c.text;
    }
}

TEST(FormatGeneral, RoundsHalvesAwayFromZeroAndUsesTheCulture) {
    // 0.125 and 2.5 are exact in binary, so these are true ties; rounding to even would give 0.12
    // and 2.
    EXPECT_EQ(FormatGeneral(0.125, 2), "0.13");
    EXPECT_EQ(FormatGeneral(2.5, 1), "3");
    EXPECT_EQ(FormatGeneral(-2.5, 1), "-3");
    // Four integer digits do not fit a precision of three, so the exponent form is used.
    EXPECT_EQ(FormatGeneral(1234.5, 3), "1.23E+03");
    EXPECT_EQ(FormatGeneral(1.5, 7, Comma()), "1,5");
    EXPECT_THROW((void)FormatGeneral(1.0, 0), ArgumentOutOfRangeError);
}

TEST(ToText, IntegersBoolsAndTheCurrentCulture) {
    EXPECT_EQ(ToText(int64_t{-42}), "-42");
    EXPECT_EQ(ToText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToText(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(ToText(int64_t{1234567}), "1234567");
    EXPECT_EQ(ToText(42), "42");
    EXPECT_EQ(ToText(short{-7}), "-7");
    EXPECT_EQ(ToText(12345678901LL), "12345678901");
    // The short is widened with its sign to 32 bits before it is written in hex, hence eight
    // digits and not four.
    EXPECT_EQ(FormatNumber(short{-1}, "X", Culture::Invariant()), "FFFFFFFF");
    EXPECT_EQ(FormatNumber(1234567LL, "N0", Culture::Invariant()), "1,234,567");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
    // From here to the reset, ToText writes a decimal comma without being handed a culture.
    Culture::SetCurrent(Comma());
    EXPECT_EQ(ToText(2.5f), "2,5");
    EXPECT_EQ(ToText(2.5), "2,5");
    EXPECT_EQ(RoundTrip(2.5f), "2.5"); // stored texts stay invariant
    Culture::ResetCurrent();
    EXPECT_EQ(ToText(2.5f), "2.5");
}

// The default style takes outer white space, a leading sign, group separators, an exponent, and a
// point with digits on one side only.
TEST(Parse, InvariantFloats) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1.5", 1.5},    {" -2.5e3 ", -2500}, {"+1", 1},    {".5", 0.5}, {"5.", 5},     {"1,234.5", 1234.5},
        {"1E-05", 1e-5}, {"0.1", 0.1},        {"-0", -0.0}, {"007", 7},  {"1e+2", 100}, {"\t3\n", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDouble(c.text), c.value) << c.text;
        EXPECT_EQ(ParseFloat(c.text), static_cast<float>(c.value)) << c.text;
    }
    // The table cannot see this, because -0.0 and 0.0 compare equal.
    EXPECT_TRUE(std::signbit(ParseDouble("-0")));
    EXPECT_EQ(ParseFloat("0.1"), 0.1f); // read as float directly, not through double
    // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218; the tie goes to the
    // even one.
    EXPECT_EQ(ParseFloat("16777217"), 16777216.0f);
}

// Names of non-finite values are read in any of these letter cases and with spaces around them. A
// number too large for the type becomes infinity and one too small becomes zero; neither is an
// error.
TEST(Parse, NonFiniteAndOutOfRangeFloats) {
    EXPECT_TRUE(std::isnan(ParseFloat("NaN")));
    EXPECT_TRUE(std::isnan(ParseDouble(" nan ")));
    EXPECT_EQ(ParseFloat("Infinity"), k_FloatInf);
    EXPECT_EQ(ParseFloat("-Infinity"), -k_FloatInf);
    EXPECT_EQ(ParseDouble("-infinity"), -k_DoubleInf);
    EXPECT_EQ(ParseFloat("1e40"), k_FloatInf);
    EXPECT_EQ(ParseDouble("-1e400"), -k_DoubleInf);
    EXPECT_EQ(ParseFloat("1e-50"), 0.0f);
}

// Some of these are bad only under the default style: a trailing sign is accepted with
// NumberStyles::Number and parentheses with NumberStyles::Any. The lone comma fails because a
// separator without digits is no number.
TEST(Parse, BadTextFailsWithFormatError) {
    for (const char* bad :
         {"", " ", "abc", "1.2.3", "1e", "1e+", "--1", "1 2", "1-", "0x10", "1.5f", "(1)", ","}) {
        EXPECT_THROW((void)ParseFloat(bad), FormatError) << bad;
        EXPECT_THROW((void)ParseDouble(bad), FormatError) << bad;
        EXPECT_FALSE(TryParseDouble(bad).has_value()) << bad;
    }
    // Thousands separators are refused where the style does not allow them.
    EXPECT_THROW((void)ParseFloat("1,000", Culture::Invariant(), NumberStyles::Float), FormatError);
    EXPECT_EQ(ParseFloat("1,000"), 1000.0f);
}

// The default integer style takes outer spaces and a leading sign but no point, group or exponent,
// so even "1.0" fails. Overflow is a FormatError too, where the float parsers return infinity.
TEST(Parse, Integers) {
    struct Case {
        const char* text;
        int64_t value;
    };
    const Case ints[] = {
        {"42", 42}, {" -17 ", -17}, {"+3", 3}, {"2147483647", 2147483647}, {"-2147483648", -2147483648LL},
        {"000", 0}};
    for (const Case& c : ints) {
        EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
        EXPECT_EQ(ParseLong(c.text), c.value) << c.text;
    }
    // Both ends of the range must parse; the lower one has no positive counterpart in 64 bits.
    EXPECT_EQ(ParseLong("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ParseLong("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    for (const char* bad : {"2147483648", "-2147483649", "1.5", "1,000", "1e3", "", "- 1", "12a", "1.0"})
        EXPECT_THROW((void)ParseInt(bad), FormatError) << bad;
    EXPECT_THROW((void)ParseLong("9223372036854775808"), FormatError);
    EXPECT_THROW((void)ParseLong("-9223372036854775809"), FormatError);
    EXPECT_FALSE(TryParseInt("x").has_value());
    EXPECT_EQ(TryParseInt("-5"), -5);
}

TEST(Parse, IntegerStyles) {
    const Culture& inv = Culture::Invariant();
    // A fraction is accepted for an integer when it is all zeros; "1.5" below fails instead of
    // being cut to 1.
    EXPECT_EQ(ParseInt("1,000.00", inv, NumberStyles::Number), 1000);
    EXPECT_EQ(ParseInt("5-", inv, NumberStyles::Number), -5);
    EXPECT_THROW((void)ParseInt("1.5", inv, NumberStyles::Number), FormatError);
    // Parentheses mean a negative number, and both are needed: "(5" is refused.
    EXPECT_EQ(ParseInt("(5)", inv, NumberStyles::Any), -5);
    EXPECT_EQ(ParseInt("1e3", inv, NumberStyles::Any), 1000);
    EXPECT_EQ(ParseDouble("(1.5)", inv, NumberStyles::Any), -1.5);
    EXPECT_THROW((void)ParseInt("(5", inv, NumberStyles::Any), FormatError);
    // U+00A4 is the generic currency sign, which the invariant culture uses as its symbol.
    EXPECT_EQ(ParseDouble("\u00a43.25", inv, NumberStyles::Any), 3.25);
    EXPECT_EQ(ParseDouble("1,234.5 -", inv, NumberStyles::Number), -1234.5);
}

TEST(Parse, CultureAware) {
    const Culture comma = Comma();
    EXPECT_EQ(ParseDouble("1.234,5", comma), 1234.5);
    EXPECT_EQ(ParseDouble("1,5", comma), 1.5);
    EXPECT_EQ(ParseFloat("-0,25", comma), -0.25f);
    // The comma is the decimal separator here, and a number may hold only one.
    EXPECT_THROW((void)ParseDouble("1,2,3", comma), FormatError);
    // Setting the current culture changes ToText but not the default of the parsers, so a caller
    // who wants it must pass it.
    Culture::SetCurrent(comma);
    EXPECT_EQ(ParseDouble("2,5", *Culture::Current()), 2.5);
    EXPECT_EQ(ParseDouble("2.5"), 2.5); // the default stays invariant
    Culture::ResetCurrent();
}

TEST(Parse, PlainSpaceStandsForANoBreakSpaceSeparator) {
    // Two cultures that differ only in the group separator, U+00A0 and U+202F; a typed plain space
    // must match either one.
    Culture french;
    french.numberDecimalSeparator = ",";
    french.numberGroupSeparator = "\u00a0";
    Culture narrow = french;
    narrow.numberGroupSeparator = "\u202f";
    struct Case {
        const Culture* culture;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {&french, "1 234,5", 1234.5},  {&french, "1\u00a0234,5", 1234.5}, {&french, "1 234 567", 1234567},
        {&french, " -1 234 ", -1234},  {&french, "12,5", 12.5},           {&narrow, "1 234", 1234},
        {&narrow, "1\u202f234", 1234},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDouble(c.text, *c.culture), c.value) << c.text;
        EXPECT_EQ(ParseFloat(c.text, *c.culture), static_cast<float>(c.value)) << c.text;
    }
    EXPECT_EQ(ParseInt("1 000", french, NumberStyles::Number), 1000);
    EXPECT_EQ(ParseLong("-2 000 000", french, NumberStyles::Number), -2000000);
    // Only a no-break space stands in for a space: other separators stay strict.
    EXPECT_THROW((void)ParseDouble("1 234.5"), FormatError);
    EXPECT_THROW((void)ParseDouble("1 234,5", Comma()), FormatError);
    // The space counts only as a group separator, so it is refused wherever the style allows no
    // groups, as in the default integer style below.
    EXPECT_THROW((void)ParseDouble("1 234,5", french, NumberStyles::Float), FormatError);
    EXPECT_THROW((void)ParseInt("1 000", french), FormatError);
}
