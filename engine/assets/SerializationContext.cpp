/*
 * Turns the segments a reader has pushed into a JSON path, and puts the file and path in front of
 * an error message before throwing it.
 */
#include "engine/assets/SerializationContext.h"

#include "engine/base/Error.h"

namespace engine {

std::string JsonPathTracker::Path() const {
    // A source wins over a text prefix, and "$" stands in when both are absent. Prefix
    // "$.objects[0]" with segments "fields" and 2 gives "$.objects[0].fields[2]".
    std::string path = m_PrefixSource != nullptr ? m_PrefixSource->JsonPath()
                       : m_Prefix.empty()        ? std::string("$")
                                                 : std::string(m_Prefix);
    for (const auto& segment : m_Path) {
        if (const auto* key = std::get_if<std::string_view>(&segment)) {
            path += '.';
            path += *key;
        } else {
            path += '[' + std::to_string(std::get<std::size_t>(segment)) + ']';
        }
    }
    return path;
}

std::string JsonPathTracker::Describe(std::string_view message) const {
    std::string text;
    if (!m_File.empty()) {
        text = m_File + ": ";
    }
    text += Path();
    text += ": ";
    text += message;
    return text;
}

void JsonPathTracker::Fail(std::string_view message) const {
    throw ContentError(Describe(message));
}

} // namespace engine
