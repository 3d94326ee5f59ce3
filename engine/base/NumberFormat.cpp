/*
 * Turns integers and floating-point values into text under a format string and a culture. The
 * FormatNumber overloads reduce a value to DecimalDigits, and FormatFinite then picks the general
 * form, a standard one-letter format or a custom pattern. Floating values first pass through
 * FormatFloating, which answers for NaN and infinities and takes the R format aside. Helpers that
 * round work on their own copy, so a caller's digits stay as they were. Rounding comes before the
 * sign is chosen, because a value that rounds to zero is written without one.
 */
#include "engine/base/CustomNumberFormat.h"
#include "engine/base/DecimalDigits.h"
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

constexpr int k_FloatDigits = 7;
constexpr int k_DoubleDigits = 15;
constexpr int k_MaxPrecision = 99;

enum class Width { Int32, Int64, UInt32, UInt64, Float, Double };

bool IsFloating(Width w) {
    return w == Width::Float || w == Width::Double;
}

struct Standard {
    char letter = 0;
    int precision = -1; // -1: none given
};

// "N2", "F", "G7"... : one letter and up to two digits. Anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return std::nullopt;
    Standard s{format[0], -1};
    if (format.size() == 1) return s;
    int precision = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        // The precision limit is tested after the loop, so a string with a non-digit later on is a
        // custom pattern and not an error.
        if (!std::isdigit(static_cast<unsigned char>(format[i]))) return std::nullopt;
        // Held at 1000 so a long digit run cannot overflow the int and still exceeds the limit
        // below.
        precision = std::min(precision * 10 + (format[i] - '0'), 1000);
    }
    if (precision > k_MaxPrecision)
        throw FormatError("Format precision above " + std::to_string(k_MaxPrecision) + ": " +
                          std::string(format));
    s.precision = precision;
    return s;
}

std::string GroupedInteger(const std::string& digits, const Culture& c, bool grouped) {
    const std::string integer = digits.empty() ? "0" : digits;
    // A group size of 0 or less turns grouping off and keeps zero out of the modulo below.
    if (!grouped || c.numberGroupSize <= 0) return integer;
    std::string out;
    const size_t size = integer.size();
    for (size_t i = 0; i < size; ++i) {
        out.push_back(integer[i]);
        // Counts the digits still to come, which places groups from the right: 1234567 with size 3
        // has 6 left after the 1 and 3 left after the 4, giving 1,234,567. Nothing follows the
        // last digit.
        const size_t left = size - 1 - i;
        if (left > 0 && left % static_cast<size_t>(c.numberGroupSize) == 0) out += c.numberGroupSeparator;
    }
    return out;
}

// Fixed-point digits of an already rounded value: integer part, then exactly `decimals` decimals.
std::string FixedDigits(const DecimalDigits& n, int decimals, const Culture& c, bool grouped) {
    std::string out = GroupedInteger(n.IntegerDigits(), c, grouped);
    if (decimals > 0) {
        out += c.numberDecimalSeparator;
        for (int i = 0; i < decimals; ++i)
            out.push_back(n.FractionDigit(i));
    }
    return out;
}

std::string Exponent(int exponent, char letter, int minDigits, bool alwaysSign, const Culture& c) {
    std::string out(1, letter);
    if (exponent < 0)
        out += c.negativeSign;
    else if (alwaysSign)
        out += c.positiveSign;
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return out + digits;
}

std::string Signed(const DecimalDigits& n, std::string body, const Culture& c) {
    // By now -0.001 under F2 has been rounded to zero and reads 0.00, not -0.00.
    return n.negative && !n.IsZero() ? c.negativeSign + body : body;
}

// The general form: plain digits, or d.dddE+XX when the exponent is below -4 or not below maxDigits.
std::string GeneralBody(const DecimalDigits& n, int maxDigits, char expLetter, const Culture& c) {
    if (n.IsZero()) return "0";
    const std::string& d = n.digits;
    // The value is 0.ddd times ten to the power of scale, so the written exponent is scale - 1.
    // Digits 12 with scale -3 stay plain as 0.00012; with scale -4 they become 1.2E-05.
    if (n.scale > maxDigits || n.scale < -3) {
        std::string out(1, d[0]);
        if (d.size() > 1) out += c.numberDecimalSeparator + d.substr(1);
        return out + Exponent(n.scale - 1, expLetter, 2, true, c);
    }
    if (n.scale <= 0)
        return "0" + c.numberDecimalSeparator + std::string(static_cast<size_t>(-n.scale), '0') + d;
    std::string out = n.IntegerDigits();
    if (static_cast<int>(d.size()) > n.scale)
        out += c.numberDecimalSeparator + d.substr(static_cast<size_t>(n.scale));
    return out;
}

std::string General(DecimalDigits n, int precision, char expLetter, const Culture& c) {
    // The precision is also the limit for plain notation, so the rounding has to come first: a
    // carry can raise the scale past it. 1234.5 at precision 2 becomes 1.2E+03.
    n.RoundToSignificant(precision);
    return Signed(n, GeneralBody(n, precision, expLetter, c), c);
}

std::string ShortestText(const DecimalDigits& n, int typeDigits, const Culture& c) {
    // More digits than the type's usual count raise the limit too, so a double of 16 digits before
    // the point stays plain, while 1E+15 with its single digit does not.
    const int maxDigits = std::max(static_cast<int>(n.digits.size()), typeDigits);
    std::string body = GeneralBody(n, maxDigits, 'E', c);
    // Negative zero keeps its sign so the text reads back as the same value.
    return n.negative ? c.negativeSign + body : body;
}

std::string Scientific(DecimalDigits n, int decimals, char letter, const Culture& c) {
    // One digit stands before the point, hence the extra one. 1234.5 with two decimals keeps 123
    // and scale 4 and is written 1.23E+003.
    n.RoundToSignificant(decimals + 1);
    const int exponent = n.IsZero() ? 0 : n.scale - 1;
    std::string body(1, n.IsZero() ? '0' : n.digits[0]);
    if (decimals > 0) {
        body += c.numberDecimalSeparator;
        for (int i = 1; i <= decimals; ++i)
            body.push_back(i < static_cast<int>(n.digits.size()) ? n.digits[static_cast<size_t>(i)] : '0');
    }
    return Signed(n, body + Exponent(exponent, letter, 3, true, c), c);
}

std::string ApplyPattern(const std::string& pattern, const std::string& number, const std::string& symbol,
                         const Culture& c) {
    std::string out;
    // One pass over the pattern, so an 'n' or '-' inside the inserted texts is not replaced again.
    // The pattern ($n) with 12.00 and the symbol $ gives ($12.00).
    for (const char ch : pattern) {
        if (ch == 'n')
            out += number;
        else if (ch == '%' || ch == '$')
            out += symbol;
        else if (ch == '-')
            out += c.negativeSign;
        else
            out.push_back(ch);
    }
    return out;
}

std::string Percent(DecimalDigits n, int decimals, const Culture& c) {
    // Raising the scale by two multiplies by 100 without arithmetic on the value. It precedes the
    // rounding so the decimals count in the percentage: 0.12345 with one decimal gives 12.3, not
    // 10.0.
    if (!n.IsZero()) n.scale += 2;
    n.RoundToDecimals(decimals);
    // The digits use the number separators and grouping; the culture's percent settings supply the
    // symbol, the patterns and the default decimals.
    const std::string body = FixedDigits(n, decimals, c, true);
    const bool negative = n.negative && !n.IsZero();
    return ApplyPattern(negative ? c.percentNegativePattern : c.percentPositivePattern, body, c.percentSymbol,
                        c);
}

std::string Currency(DecimalDigits n, int decimals, const Culture& c) {
    n.RoundToDecimals(decimals);
    const std::string body = FixedDigits(n, decimals, c, true);
    // Tested after rounding, so an amount that rounds to zero takes the positive pattern.
    const bool negative = n.negative && !n.IsZero();
    return ApplyPattern(negative ? c.currencyNegativePattern : c.currencyPositivePattern, body,
                        c.currencySymbol, c);
}

std::string Hex(uint64_t bits, int digits, bool upper) {
    static const char* const k_Upper = "0123456789ABCDEF";
    static const char* const k_Lower = "0123456789abcdef";
    const char* const table = upper ? k_Upper : k_Lower;
    std::string out;
    // Runs at least once so that 0 gives one digit. Padding comes later and nothing is cut, so 255
    // with one digit asked is still FF.
    do {
        out.insert(out.begin(), table[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(out.size()) < digits) out.insert(0, static_cast<size_t>(digits) - out.size(), '0');
    return out;
}

[[noreturn]] void BadFormat(std::string_view format, Width width) {
    throw FormatError("Format '" + std::string(format) + "' is not valid for " +
                      (IsFloating(width) ? "a floating-point number" : "an integer"));
}

// Integers get the double's count as well, so callers look at IsFloating before they rely on it.
int TypeDigits(Width width) {
    return width == Width::Float ? k_FloatDigits : k_DoubleDigits;
}

// The digits a format works on: a float's first 7 significant digits, a double's first 15 (zeros
// beyond), an integer exactly. So "F2" and "0.00" agree: 2.675 (2.67499999... in binary) is 2.68.
DecimalDigits TypedDigits(const DecimalDigits& exact, Width width) {
    DecimalDigits n = exact;
    if (IsFloating(width)) n.RoundToSignificant(TypeDigits(width));
    return n;
}

// n: the typed digits; exact: the binary value, for "G" asked for more digits than the type holds
// ("G17" of a double, "G9" of a float), which keeps those texts reading back as the same value.
std::string FormatStandard(const DecimalDigits& n, const DecimalDigits& exact, const Standard& s, Width width,
                           uint64_t bits, std::string_view format, const Culture& c) {
    const int typeDigits = TypeDigits(width);
    // The letter's case does not select the format; it only reaches the output through E, G and X.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(s.letter)));
    switch (upper) {
    case 'F':
    case 'N': {
        const int decimals = s.precision < 0 ? c.numberDecimalDigits : s.precision;
        DecimalDigits r = n;
        r.RoundToDecimals(decimals);
        return Signed(r, FixedDigits(r, decimals, c, upper == 'N'), c);
    }
    case 'P':
        return Percent(n, s.precision < 0 ? c.percentDecimalDigits : s.precision, c);
    case 'C':
        return Currency(n, s.precision < 0 ? c.currencyDecimalDigits : s.precision, c);
    case 'E':
        return Scientific(n, s.precision < 0 ? 6 : s.precision, s.letter, c);
    case 'G': {
        const char letter = s.letter == 'g' ? 'e' : 'E';
        if (s.precision > typeDigits && IsFloating(width)) return General(exact, s.precision, letter, c);
        // G0 falls through and acts like a plain G.
        if (s.precision > 0) return General(n, s.precision, letter, c);
        // A 64-bit integer has at most 20 digits, so a limit of 1000 keeps it out of exponent
        // form.
        if (!IsFloating(width)) return Signed(n, GeneralBody(n, 1000, letter, c), c);
        return General(n, typeDigits, letter, c);
    }
    case 'R':
        if (!IsFloating(width)) BadFormat(format, width);
        return ShortestText(n, typeDigits, c);
    case 'D': {
        if (IsFloating(width)) BadFormat(format, width);
        std::string digits = n.IntegerDigits();
        if (digits.empty()) digits = "0";
        // The precision counts digits without the sign: -5 under D3 gives -005.
        if (static_cast<int>(digits.size()) < s.precision)
            digits.insert(0, static_cast<size_t>(s.precision) - digits.size(), '0');
        return Signed(n, digits, c);
    }
    case 'X':
        if (IsFloating(width)) BadFormat(format, width);
        return Hex(bits, std::max(s.precision, 0), s.letter == 'X');
    default:
        BadFormat(format, width);
    }
}

std::string FormatFinite(const DecimalDigits& exact, Width width, uint64_t bits, std::string_view format,
                         const Culture& c) {
    const DecimalDigits typed = TypedDigits(exact, width);
    if (format.empty()) {
        if (IsFloating(width)) return General(typed, TypeDigits(width), 'E', c);
        return Signed(typed, GeneralBody(typed, 1000, 'E', c), c);
    }
    // A lone letter, or one followed only by digits, is taken as a standard format even when the
    // letter is unknown, and then FormatStandard throws instead of falling back to a custom
    // pattern.
    if (const auto standard = ParseStandard(format))
        return FormatStandard(typed, exact, *standard, width, bits, format, c);
    return FormatCustomNumber(typed, format, c);
}

std::optional<std::string> NonFinite(double value, const Culture& c) {
    if (std::isnan(value)) return c.nanSymbol;
    if (std::isinf(value)) return value > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol;
    return std::nullopt;
}

std::string FormatFloating(double value, Width width, std::string_view format, const Culture& c) {
    // Answered before the format is read, so even an invalid format gives the symbol here and no
    // error.
    if (auto special = NonFinite(value, c)) return *special;
    if (!format.empty()) {
        const auto standard = ParseStandard(format);
        const bool roundTrip = standard && (standard->letter == 'R' || standard->letter == 'r');
        if (roundTrip) {
            // The shortest digits depend on the type. A float widened to double would otherwise
            // show the digits of its binary expansion, 0.1 turning into 0.10000000149011612.
            const DecimalDigits shortest = width == Width::Float
                                               ? DecimalDigits::Shortest(static_cast<float>(value))
                                               : DecimalDigits::Shortest(value);
            return ShortestText(shortest, width == Width::Float ? k_FloatDigits : k_DoubleDigits, c);
        }
    }
    // The bits are only used by X, which refuses floating values, so 0 is passed.
    return FormatFinite(DecimalDigits::Exact(value), width, 0, format, c);
}

// FormatGeneral with the rounding of "G<precision>".
std::string GeneralText(double value, Width width, int precision, const Culture& c) {
    // Checked before the value, so a precision of 0 throws for NaN too.
    if (precision < 1) throw ArgumentOutOfRangeError("FormatGeneral precision must be at least 1");
    if (auto special = NonFinite(value, c)) return *special;
    const DecimalDigits exact = DecimalDigits::Exact(value);
    return General(precision > TypeDigits(width) ? exact : TypedDigits(exact, width), precision, 'E', c);
}

} // namespace

std::string RoundTrip(float value) {
    // The invariant culture keeps this text independent of the current one, so it can be stored
    // and read back under the same culture.
    return FormatFloating(value, Width::Float, "R", Culture::Invariant());
}

std::string RoundTrip(double value) {
    return FormatFloating(value, Width::Double, "R", Culture::Invariant());
}

std::string FormatGeneral(float value, int precision, const Culture& culture) {
    return GeneralText(value, Width::Float, precision, culture);
}

std::string FormatGeneral(double value, int precision, const Culture& culture) {
    return GeneralText(value, Width::Double, precision, culture);
}

std::string ToText(float value) {
    return FormatGeneral(value, k_FloatDigits, *Culture::Current());
}

std::string ToText(double value) {
    return FormatGeneral(value, k_DoubleDigits, *Culture::Current());
}

std::string ToText(int64_t value) {
    return FormatNumber(value, "", *Culture::Current());
}

std::string ToText(uint64_t value) {
    return FormatNumber(value, "", *Culture::Current());
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string FormatNumber(int64_t value, std::string_view format, const Culture& culture) {
    return FormatFinite(DecimalDigits::FromInteger(value), Width::Int64, static_cast<uint64_t>(value), format,
                        culture);
}

std::string FormatNumber(uint64_t value, std::string_view format, const Culture& culture) {
    return FormatFinite(DecimalDigits::FromUnsigned(value), Width::UInt64, value, format, culture);
}

std::string FormatNumber(int32_t value, std::string_view format, const Culture& culture) {
    // The cast to 32 bits first keeps X at the value's own width: -1 gives FFFFFFFF and not
    // sixteen digits.
    return FormatFinite(DecimalDigits::FromInteger(value), Width::Int32, static_cast<uint32_t>(value), format,
                        culture);
}

std::string FormatNumber(uint32_t value, std::string_view format, const Culture& culture) {
    return FormatFinite(DecimalDigits::FromUnsigned(value), Width::UInt32, value, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
    return FormatFloating(value, Width::Float, format, culture);
}

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    return FormatFloating(value, Width::Double, format, culture);
}

} // namespace engine
