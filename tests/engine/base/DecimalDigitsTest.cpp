/*
 * Checks exact digits against std::to_chars over random bit patterns and chosen doubles, then
 * rounding and scale against worked values. Digit strings are compared whole, so both sides must
 * leave out sign, point and trailing zeros. A value reads as 0.digits times ten to the power
 * scale: 1234.5 is 12345 with scale 4.
 */
#include "engine/base/DecimalDigits.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>

using namespace engine;

namespace {

// The full expansion, digits only, trailing zeros dropped.
std::string Reference(double value) {
    char buffer[800];
    // 767 places after the point make 768 digits, enough to write any finite double exactly, and
    // the text still fits the buffer.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 767);
    std::string digits;
    for (const char* p = buffer; p != result.ptr && *p != 'e'; ++p)
        if (*p != '.') digits.push_back(*p);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

} // namespace

TEST(DecimalDigits, ExactExpansionHasEveryDigit) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 5000; ++i) {
        const double d = std::bit_cast<double>(rng());
        if (!std::isfinite(d) || d == 0) continue;
        ASSERT_EQ(DecimalDigits::Exact(d).digits, Reference(d)) << d;
        const float f = std::bit_cast<float>(static_cast<uint32_t>(rng()));
        if (std::isfinite(f) && f != 0) {
            ASSERT_EQ(DecimalDigits::Exact(f).digits, Reference(f)) << f;
        }
    }
    for (const double d :
         {1.0, 1e22, 1e23, 0.1, 5e-324, 1.7976931348623157e308, 1234.5678, 1e-300, 9007199254740993.0})
        EXPECT_EQ(DecimalDigits::Exact(d).digits, Reference(d)) << d;
}

TEST(DecimalDigits, FormAndRounding) {
    DecimalDigits n = DecimalDigits::Exact(1234.5);
    EXPECT_EQ(n.digits, "12345");
    EXPECT_EQ(n.scale, 4);
    EXPECT_EQ(n.IntegerDigits(), "1234");
    EXPECT_EQ(n.FractionDigit(0), '5');
    EXPECT_EQ(n.FractionDigit(1), '0');
    // A tie moves away from zero: 1234.5 becomes 1235, where half-to-even would keep 1234.
    n.RoundToDecimals(0);
    EXPECT_EQ(n.digits, "1235");

    DecimalDigits nines = DecimalDigits::FromInteger(-9995);
    // The carry runs through every digit: 999|5 rounds up to 1000, its zeros are dropped, and
    // scale grows from 4 to 5.
    nines.RoundToSignificant(3);
    EXPECT_EQ(nines.digits, "1");
    EXPECT_EQ(nines.scale, 5);
    EXPECT_TRUE(nines.negative);

    DecimalDigits small = DecimalDigits::Exact(0.004);
    small.RoundToDecimals(2);
    EXPECT_TRUE(small.IsZero());
    DecimalDigits half = DecimalDigits::Exact(0.5);
    half.RoundToDecimals(0);
    EXPECT_EQ(half.digits, "1");
    EXPECT_EQ(half.scale, 1);

    EXPECT_TRUE(DecimalDigits::Exact(-0.0).negative);
    EXPECT_TRUE(DecimalDigits::Exact(-0.0).IsZero());
    // This magnitude is one above INT64_MAX, so negating the int64_t could not produce it.
    EXPECT_EQ(DecimalDigits::FromInteger(INT64_MIN).digits, "9223372036854775808");
    EXPECT_EQ(DecimalDigits::Shortest(0.1f).digits, "1");
    EXPECT_EQ(DecimalDigits::Shortest(0.1f).scale, 0);
}
