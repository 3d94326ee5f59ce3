/*
 * Builds fixed-point text by working on decimal digits as characters. SignificantDigits reduces
 * the value to seven digits and an exponent; FormatFixed then places the decimal point, rounds by
 * hand and adds the sign last.
 */
#include "engine/math/MathText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

// The 7 significant digits of |value| and the power of ten of the first one.
void SignificantDigits(float value, std::string& digits, int& exponent) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 6);
    const std::string text(buffer, result.ptr); // d.dddddde+XX
    // 123.456 prints as 1.234560e+02, giving digits 1234560 and exponent 2.
    digits = text.substr(0, 1) + text.substr(2, 6);
    exponent = std::atoi(text.c_str() + text.find('e') + 1);
}

} // namespace

std::string FormatFixed(float value, int decimals) {
    // The special values have no digits to cut up, so they must leave before SignificantDigits.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    std::string digits;
    int exponent = 0;
    SignificantDigits(value, digits, exponent);
    // Split into integer and fraction digits.
    std::string whole, fraction;
    if (exponent >= 0) {
        const auto count = static_cast<size_t>(exponent + 1);
        whole = count <= digits.size() ? digits.substr(0, count)
                                       : digits + std::string(count - digits.size(), '0');
        fraction = count < digits.size() ? digits.substr(count) : "";
    } else {
        whole = "0";
        // 0.05 has exponent -2, so one zero goes before its digits.
        fraction = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    const auto keep = static_cast<size_t>(decimals);
    // Padding to one digit more than is kept guarantees that fraction[keep] exists for the
    // rounding test.
    if (fraction.size() <= keep) fraction += std::string(keep + 1 - fraction.size(), '0');
    const bool roundUp = fraction[keep] >= '5';
    std::string number = whole + fraction.substr(0, keep);
    if (roundUp) {
        // The carry runs left over nines. 9.996 with two decimals holds 999, turns to 000 and
        // gains a leading 1, which reads as 10.00.
        size_t i = number.size();
        while (i > 0 && number[i - 1] == '9')
            number[--i] = '0';
        if (i == 0) {
            number.insert(number.begin(), '1');
        } else {
            ++number[i - 1];
        }
    }
    // Counted from the right, because a carry may have added a digit to the whole part.
    const size_t wholeCount = number.size() - keep;
    std::string text = number.substr(0, wholeCount);
    // Drop leading zeros of the whole part, keeping one.
    const size_t firstNonZero = text.find_first_not_of('0');
    text = firstNonZero == std::string::npos ? "0" : text.substr(firstNonZero);
    if (keep > 0) text += "." + number.substr(wholeCount);
    // Tests the rounded digits, not value, so -0.0004 with three decimals gives 0.000 without a
    // sign.
    const bool isZero = number.find_first_not_of('0') == std::string::npos;
    return (value < 0.0f && !isZero) ? "-" + text : text;
}

} // namespace engine
