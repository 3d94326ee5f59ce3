#pragma once
#include <cctype>
#include <string>
#include <string_view>

namespace Corvane::RemoteConfigManagement {

// Remote keys and values are compared in ASCII lower case.
inline std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The text without white space at either end.
inline std::string_view Trim(std::string_view text) {
    constexpr std::string_view k_WhiteSpace = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(k_WhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(k_WhiteSpace) - first + 1);
}

} // namespace Corvane::RemoteConfigManagement
