#pragma once
#include "engine/base/Culture.h"
#include "engine/base/DecimalDigits.h"

#include <string>
#include <string_view>

namespace engine {

// Writes a finite value with a custom numeric pattern ("0.##", "#,0", "00", "0.0%", "0;(0);zero").
// The value must already carry the precision of its type (15 significant digits for a double, 7 for a
// float, exact for integers); rounding to the pattern's decimals is half away from zero.
std::string FormatCustomNumber(const DecimalDigits& value, std::string_view pattern, const Culture& culture);

} // namespace engine
