#include "engine/assets/ContentJson.h"

#include "engine/base/Error.h"
#include "engine/base/JsonFault.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

namespace {

// "line L, column C" of the byte at `offset` (both from 1; columns count bytes).
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const auto lastBreak = before.find_last_of('\n');
    const std::size_t column = lastBreak == std::string_view::npos ? offset + 1 : offset - lastBreak;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string FilePrefix(std::string_view file) {
    return file.empty() ? std::string() : std::string(file) + ": ";
}

[[noreturn]] void Fail(std::string_view file, std::string_view text, std::size_t offset,
                       std::string_view reason) {
    throw ContentError(FilePrefix(file) + LineAndColumn(text, offset) + ": " + std::string(reason));
}

// The index just past the string whose opening quote is at `open`, or npos when it never closes.
std::size_t SkipString(std::string_view text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

void CheckDepth(std::string_view file, std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            i = SkipString(text, i);
            continue; // npos ends the loop: the parser reports the open string
        }
        if (c == '[' || c == '{') {
            if (++depth > k_MaxContentDepth) {
                Fail(file, text, i,
                     "JSON nested deeper than " + std::to_string(k_MaxContentDepth) + " levels");
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
        ++i;
    }
}

// The parser's reason without its own prefix and position ("syntax error while parsing ...").
std::string ReasonOf(const Json::parse_error& e) {
    const std::string what = e.what();
    const auto column = what.find("column ");
    const auto colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    return ShortenJsonExcerpts(colon == std::string::npos ? what : what.substr(colon + 2));
}

// The parser's reason without its "[json.exception...] " prefix.
std::string ReasonOf(const Json::exception& e) {
    const std::string what = e.what();
    const auto close = what.find("] ");
    return ShortenJsonExcerpts(close == std::string::npos ? what : what.substr(close + 2));
}

} // namespace

Json ParseContentJson(std::string_view file, std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        throw ContentError(FilePrefix(file) +
                           "$: " + (file.empty() ? "the text is empty" : "the file is empty"));
    }
    CheckDepth(file, text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The parser counts from 1 the byte it stopped at.
        Fail(file, text, e.byte == 0 ? 0 : e.byte - 1, "malformed JSON: " + ReasonOf(e));
    } catch (const Json::exception& e) {
        // A number beyond a double: the parser gives no position, a second reading finds it.
        if (const auto fault = FindJsonFault(text)) {
            Fail(file, text, fault->begin, "malformed JSON: " + ReasonOf(e));
        }
        throw ContentError(FilePrefix(file) + "$: malformed JSON: " + ReasonOf(e));
    }
}

} // namespace engine
