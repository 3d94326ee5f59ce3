#include "engine/storage/StorageJson.h"

#include "engine/base/Error.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine::storage {
namespace {

Json NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

double NonFiniteFromText(const std::string& text) {
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    throw FormatError("expected a number, found the text \"" + text + "\"");
}

// The JSON number for a float: the double nearest to the float's shortest decimal text, so the file
// says 0.1 rather than 0.10000000149011612, unless that double would round back to another float.
double FloatAsDouble(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0;
    std::from_chars(text, end, shortest);
    const float back = static_cast<float>(shortest);
    return std::bit_cast<std::uint32_t>(back) == std::bit_cast<std::uint32_t>(value)
               ? shortest
               : static_cast<double>(value);
}

// The index just past the closing quote of the string whose opening quote is at `open`, or npos.
// Jumps from quote to quote, so long texts (Base64 data) cost a memchr, not a loop per byte.
size_t SkipString(std::string_view text, size_t open) {
    size_t from = open + 1;
    while (from < text.size()) {
        const void* hit = std::memchr(text.data() + from, '"', text.size() - from);
        if (!hit) return std::string_view::npos;
        const size_t quote = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
        size_t backslashes = 0;
        while (quote - backslashes > open + 1 && text[quote - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0) return quote + 1;
        from = quote + 1;
    }
    return std::string_view::npos;
}

// Rejects nesting beyond the limit before the recursive parts of the JSON library see it.
void CheckDepth(std::string_view text) {
    int depth = 0;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            i = SkipString(text, i);
            continue;
        }
        if (c == '[' || c == '{') {
            if (++depth > k_MaxJsonDepth)
                throw FormatError("JSON nested deeper than " + std::to_string(k_MaxJsonDepth));
        } else if (c == ']' || c == '}') {
            --depth;
        }
        ++i;
    }
}

template <class J> J Parse(std::string_view text) {
    CheckDepth(text);
    try {
        return J::parse(text);
    } catch (const typename J::exception& e) {
        throw FormatError(e.what());
    }
}

template <class J> std::string Dump(const J& json) {
    return json.dump(2, ' ', false, J::error_handler_t::replace) + "\n";
}

} // namespace

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return FloatAsDouble(value);
}

Json DoubleToJson(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return value;
}

float FloatFromJson(const Json& json) {
    const double value = DoubleFromJson(json);
    constexpr double k_FloatMax = std::numeric_limits<float>::max();
    // Numbers up to half a step above the largest float still round to it; beyond that the text was
    // not written as a float, and reading it as infinity would hide the damage.
    constexpr double k_RoundsToMax = 0x1.ffffffp127;
    if (std::isfinite(value) && std::fabs(value) > k_FloatMax) {
        if (std::fabs(value) >= k_RoundsToMax) throw FormatError("number out of range of a float");
        return static_cast<float>(std::copysign(k_FloatMax, value));
    }
    return static_cast<float>(value);
}

double DoubleFromJson(const Json& json) {
    if (json.is_number_float()) return json.get<double>();
    if (json.is_number_unsigned()) return static_cast<double>(json.get<std::uint64_t>());
    if (json.is_number_integer()) return static_cast<double>(json.get<std::int64_t>());
    if (json.is_string()) return NonFiniteFromText(json.get_ref<const std::string&>());
    throw FormatError(std::string("expected a number, found ") + json.type_name());
}

Json ParseDocument(std::string_view text) {
    return Parse<Json>(text);
}
nlohmann::json ParseSortedDocument(std::string_view text) {
    return Parse<nlohmann::json>(text);
}
std::string DumpDocument(const Json& json) {
    return Dump(json);
}
std::string DumpDocument(const nlohmann::json& json) {
    return Dump(json);
}

} // namespace engine::storage
