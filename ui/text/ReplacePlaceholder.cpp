/*
 * Copies the text in one pass, swapping each placeholder for the value.
 */
#include "ui/text/ReplacePlaceholder.h"

std::string ReplacePlaceholder(std::string_view text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder would match at every position without advancing, and the loop would
    // never end.
    if (placeholder.empty()) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(placeholder); at != std::string_view::npos;
         at = text.find(placeholder, from)) {
        result.append(text.substr(from, at - from));
        result.append(value);
        from = at + placeholder.size();
    }
    result.append(text.substr(from));
    return result;
}
