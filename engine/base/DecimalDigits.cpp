/*
 * Holds a number as a string of decimal digits with a sign and a scale, read as 0.digits x
 * 10^scale, and converts, rounds and reads it in that form. The factories take their digits from
 * the standard library and finish with Trim, which leaves no zeros at either end and makes zero an
 * empty string with scale 0. Rounding and digit access count positions from the first digit and
 * rely on that trimmed form.
 */
#include "engine/base/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

// Reads to_chars' scientific output "d.ddde+XX" (sign already removed).
DecimalDigits FromScientific(const char* first, const char* last, bool negative) {
    DecimalDigits n;
    n.negative = negative;
    int exponent = 0;
    for (const char* p = first; p != last; ++p) {
        if (*p == 'e') {
            // from_chars does not accept a plus sign, so it is skipped; a minus sign is read.
            // "1.25e+02" becomes digits "125" with scale 3.
            std::from_chars(p[1] == '+' ? p + 2 : p + 1, last, exponent);
            break;
        }
        if (*p != '.') n.digits.push_back(*p);
    }
    n.scale = exponent + 1;
    return n;
}

// Significant digits of the exact expansion (plus a margin): a double is odd x 2^k, which needs -k
// decimals when k < 0. Asking for no more than that keeps the common case short.
int ExactPrecision(double magnitude) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    int k = exponent - 53;
    // Moves trailing zero bits into k until the mantissa is odd. For 2^-30, k ends at -30, the
    // decimal exponent is -10 and the precision is 30 - 10 + 2 = 22, enough for its 21 digits.
    while (mantissa != 0 && (mantissa & 1) == 0) {
        mantissa >>= 1;
        ++k;
    }
    const int decimalExponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int precision = (k < 0 ? -k : 0) + decimalExponent + 2;
    // The upper bound also keeps the text, with its point and exponent, inside the buffer of
    // Exact.
    return std::clamp(precision, 17, 767);
}

// Digits of |value| as to_chars writes them in scientific form: shortest, or with the given precision.
// Not yet trimmed.
template <class F, class... Precision>
DecimalDigits ScientificDigits(F value, char* buffer, std::size_t size, Precision... precision) {
    const F magnitude = std::fabs(value);
    if (magnitude == F(0)) {
        DecimalDigits zero;
        // signbit also sees the sign of -0.0, which a comparison with zero would miss.
        zero.negative = std::signbit(value);
        return zero;
    }
    const auto result =
        std::to_chars(buffer, buffer + size, magnitude, std::chars_format::scientific, precision...);
    return FromScientific(buffer, result.ptr, std::signbit(value));
}

} // namespace

DecimalDigits DecimalDigits::Exact(double value) {
    // 767 significant digits hold the longest exact expansion of a double.
    char buffer[800];
    const double magnitude = std::fabs(value);
    // Zero must not reach ExactPrecision, where log10 would give minus infinity.
    DecimalDigits n = magnitude == 0.0
                          ? ScientificDigits(value, buffer, sizeof buffer)
                          : ScientificDigits(value, buffer, sizeof buffer, ExactPrecision(magnitude));
    n.Trim();
    return n;
}

DecimalDigits DecimalDigits::Shortest(double value) {
    char buffer[64];
    DecimalDigits n = ScientificDigits(value, buffer, sizeof buffer);
    n.Trim();
    return n;
}

// Stays in float throughout, since the shortest digits depend on the type: 0.1f gives "1", but
// widened to double it would need many more.
DecimalDigits DecimalDigits::Shortest(float value) {
    char buffer[64];
    DecimalDigits n = ScientificDigits(value, buffer, sizeof buffer);
    n.Trim();
    return n;
}

DecimalDigits DecimalDigits::FromInteger(int64_t value) {
    // The magnitude of INT64_MIN does not fit an int64: go through unsigned arithmetic.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    DecimalDigits n = FromUnsigned(magnitude);
    n.negative = value < 0;
    return n;
}

DecimalDigits DecimalDigits::FromUnsigned(uint64_t value) {
    DecimalDigits n;
    if (value == 0) return n;
    n.digits = std::to_string(value);
    // Set before Trim, which drops trailing zeros without touching the scale: 1200 becomes "12"
    // with scale 4.
    n.scale = static_cast<int>(n.digits.size());
    n.Trim();
    return n;
}

void DecimalDigits::RoundToSignificant(int count) {
    RoundAt(count);
}

void DecimalDigits::RoundToDecimals(int decimals) {
    RoundAt(scale + decimals);
}

// Keeps the first `keep` digits and rounds the magnitude, halves away from zero. 9.96 to one
// decimal is "996", scale 1, keep 2: both nines turn to zero, a 1 goes in front, the scale becomes
// 2, and Trim leaves "1", which is 10.
void DecimalDigits::RoundAt(int keep) {
    const int size = static_cast<int>(digits.size());
    if (keep >= size) return;
    // The first dropped place lies left of the first digit and is a zero, so the result is zero:
    // 0.06 to no decimals has keep -1.
    if (keep < 0) {
        digits.clear();
        scale = 0;
        return;
    }
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
            digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++scale;
        }
    }
    Trim();
}

void DecimalDigits::Trim() {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0')
        ++lead;
    if (lead > 0) {
        digits.erase(0, lead);
        // Each leading zero removed moves the point: "012" with scale 2 becomes "12" with scale 1,
        // still 1.2.
        scale -= static_cast<int>(lead);
    }
    if (digits.empty()) scale = 0;
}

std::string DecimalDigits::IntegerDigits() const {
    // Below 1 there are no integer digits, not even "0"; the caller writes that zero if it wants
    // one.
    if (scale <= 0) return {};
    std::string result = digits.substr(0, static_cast<size_t>(scale));
    result.append(static_cast<size_t>(scale) - result.size(), '0');
    return result;
}

char DecimalDigits::FractionDigit(int index) const {
    // Index 0 is the first decimal. 0.05 is "5" with scale -1, so index 0 falls before the digits
    // and reads '0', and index 1 reads '5'.
    const int position = scale + index;
    if (position < 0 || position >= static_cast<int>(digits.size())) return '0';
    return digits[static_cast<size_t>(position)];
}

} // namespace engine
