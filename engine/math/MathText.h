#pragma once
#include <string>

namespace engine {

// Invariant fixed-point text of a float with the given number of decimals, as the math types'
// ToString uses it. Like the runtime's float text, the value is first taken to 7 significant
// digits, then rounded to the decimals with halves away from zero (0.125 gives "0.13"); a result
// that rounds to zero has no minus sign. "NaN", "Infinity" and "-Infinity" for the special values.
std::string FormatFixed(float value, int decimals);

} // namespace engine
