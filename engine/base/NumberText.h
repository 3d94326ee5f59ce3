#pragma once
#include "engine/base/Culture.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// --- Number to text ------------------------------------------------------------------------------
//
// Which call prints what (see engine/README.md, "Date-time and number text"):
// - RoundTrip(v): the shortest text that reads back as the same float/double, invariant ("0.1", "1E+20",
//   "1E-05", "-0", "NaN", "Infinity"). For stored values (vectors in preferences, "R" format).
// - FormatGeneral(v, precision): at most `precision` significant digits rounded as "G<precision>", no
//   grouping, scientific ("1E-07") when the exponent is below -4 or not below `precision`.
// - ToText(v): the default text of a number, what "{0}" prints: ints in plain decimal, floats with
//   FormatGeneral(v, 7), doubles with FormatGeneral(v, 15), in the current culture.
// - FormatNumber(v, format, culture): standard ("N0", "F2", "P", "E", "G7", "R", "D2", "X", "C") and custom
//   ("0.##", "#,0", "00", "0.0%", sections with ';') formats. Both take a float's first 7 significant
//   digits and a double's first 15, then round halves away from zero, so "F2" and "0.00" agree; "R" and
//   "G" with more digits than the type holds ("G17") work on the exact value and read back.

std::string RoundTrip(float value);
std::string RoundTrip(double value);

std::string FormatGeneral(float value, int precision, const Culture& culture = Culture::Invariant());
std::string FormatGeneral(double value, int precision, const Culture& culture = Culture::Invariant());

std::string ToText(float value);
std::string ToText(double value);
std::string ToText(int64_t value);
std::string ToText(uint64_t value);
std::string ToText(bool value); // "True" / "False"
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, int64_t> && !std::same_as<T, uint64_t>) std::string
    ToText(T value) {
    if constexpr (std::is_signed_v<T>)
        return ToText(static_cast<int64_t>(value));
    else
        return ToText(static_cast<uint64_t>(value));
}

// Throws FormatError for a standard format that does not apply to the type ("D" of a float, an unknown
// letter, a precision above 99).
std::string FormatNumber(int64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(uint64_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(float value, std::string_view format, const Culture& culture);
std::string FormatNumber(double value, std::string_view format, const Culture& culture);
// Narrower integer types keep their width for hexadecimal ("X" of -1 as int32 is FFFFFFFF).
std::string FormatNumber(int32_t value, std::string_view format, const Culture& culture);
std::string FormatNumber(uint32_t value, std::string_view format, const Culture& culture);
// Other integer types (short, long long...) go to the overload of their width.
template <std::integral T>
requires(!std::same_as<T, bool>) std::string
    FormatNumber(T value, std::string_view format, const Culture& culture) {
    if constexpr (std::is_signed_v<T> && sizeof(T) <= 4)
        return FormatNumber(static_cast<int32_t>(value), format, culture);
    else if constexpr (std::is_signed_v<T>)
        return FormatNumber(static_cast<int64_t>(value), format, culture);
    else if constexpr (sizeof(T) <= 4)
        return FormatNumber(static_cast<uint32_t>(value), format, culture);
    else
        return FormatNumber(static_cast<uint64_t>(value), format, culture);
}

// --- Text to number ------------------------------------------------------------------------------

enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowCurrencySymbol = 256,
    Integer = 1 | 2 | 4,
    Float = 1 | 2 | 4 | 32 | 128,
    Number = 1 | 2 | 4 | 8 | 32 | 64,
    Any = 1 | 2 | 4 | 8 | 16 | 32 | 64 | 128 | 256,
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

constexpr NumberStyles k_FloatStyles = NumberStyles::Float | NumberStyles::AllowThousands;

// Parse failures (bad text, out of range for an integer type) throw FormatError; the Try forms return
// nothing instead. Floating parse accepts the culture's NaN and infinity symbols (any case) and gives
// infinity for values beyond the type's range.
float ParseFloat(std::string_view text, const Culture& culture = Culture::Invariant(),
                 NumberStyles styles = k_FloatStyles);
double ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant(),
                   NumberStyles styles = k_FloatStyles);
int32_t ParseInt(std::string_view text, const Culture& culture = Culture::Invariant(),
                 NumberStyles styles = NumberStyles::Integer);
int64_t ParseLong(std::string_view text, const Culture& culture = Culture::Invariant(),
                  NumberStyles styles = NumberStyles::Integer);

std::optional<float> TryParseFloat(std::string_view text, const Culture& culture = Culture::Invariant(),
                                   NumberStyles styles = k_FloatStyles);
std::optional<double> TryParseDouble(std::string_view text, const Culture& culture = Culture::Invariant(),
                                     NumberStyles styles = k_FloatStyles);
std::optional<int32_t> TryParseInt(std::string_view text, const Culture& culture = Culture::Invariant(),
                                   NumberStyles styles = NumberStyles::Integer);
std::optional<int64_t> TryParseLong(std::string_view text, const Culture& culture = Culture::Invariant(),
                                    NumberStyles styles = NumberStyles::Integer);

} // namespace engine
