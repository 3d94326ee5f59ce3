#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A finite number as decimal digits: value = 0.d1d2d3... x 10^scale, sign apart. `digits` has no leading
// or trailing zeros; it is empty for zero (whose sign is kept, so -0 stays known). The formatters work
// on this form so that every rounding is decimal and exact.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }

    // The exact decimal expansion of the binary value (a float widens to double exactly).
    static DecimalDigits Exact(double value);
    // The shortest digits that read back as the same value.
    static DecimalDigits Shortest(double value);
    static DecimalDigits Shortest(float value);
    static DecimalDigits FromInteger(int64_t value);
    static DecimalDigits FromUnsigned(uint64_t value);

    // Keeps the first `count` significant digits, halves away from zero.
    void RoundToSignificant(int count);
    // Keeps `decimals` digits after the decimal point (negative: rounds to tens, hundreds...), halves away
    // from zero.
    void RoundToDecimals(int decimals);
    // Digits before the decimal point ("" when |value| < 1) and the digit at a position after the point.
    std::string IntegerDigits() const;
    char FractionDigit(int index) const; // index 0 = first decimal; '0' beyond the digits

private:
    void RoundAt(int keep);
    void Trim();
};

} // namespace engine
