#pragma once
#include "engine/base/DateTime.h"

#include <string>
#include <string_view>

// Local wall-clock moments kept in the preference store as their tick count in decimal text. A text
// that is not an integer, or lies outside the date range, reads as tick 0 (the earliest moment) with
// one warning per key, so a damaged preference never fails on every frame.
namespace LocalTicksText {

std::string Write(engine::DateTime moment);
engine::DateTime Read(std::string_view text, const std::string& key);
// Forgets which keys were already warned about (a fresh process starts empty).
void ResetWarnings();

} // namespace LocalTicksText
