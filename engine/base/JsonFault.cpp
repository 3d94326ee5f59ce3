/*
 * Locates the first fault in a JSON text and shortens the text that parser messages quote.
 * FindJsonFault runs the parser in event mode over a FaultFinder, which ignores the content and
 * stores the error it is told about, so the caller gets a byte range and a message.
 * ShortenJsonExcerpts works on a message alone and needs no earlier scan.
 */
#include "engine/base/JsonFault.h"

#include "engine/base/Json.h"

namespace engine {
namespace {

// Accepts everything and keeps only the first error.
struct FaultFinder {
    using Number = Json::number_integer_t;
    using Unsigned = Json::number_unsigned_t;
    using Float = Json::number_float_t;
    using String = Json::string_t;
    using Binary = Json::binary_t;

    std::optional<JsonFault> fault;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Number) { return true; }
    bool number_unsigned(Unsigned) { return true; }
    bool number_float(Float, const String&) { return true; }
    bool string(String&) { return true; }
    bool binary(Binary&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(String&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        // `position` counts the bytes read, the token's last one included.
        const std::size_t end = position;
        // With 5 bytes read and a one-byte token, the fault spans 4 to 5. A token string longer
        // than the bytes read would wrap the subtraction, so begin falls back to 0.
        fault = JsonFault{end >= token.size() ? end - token.size() : 0, end, e.what()};
        // False stops the parse, which is what keeps this the first error.
        return false;
    }
};

constexpr std::size_t k_ExcerptWindow = 40;

// Moves `at` back to the start of the UTF-8 sequence it is inside.
std::size_t SequenceStart(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

} // namespace

std::optional<JsonFault> FindJsonFault(std::string_view text) {
    FaultFinder finder;
    try {
        Json::sax_parse(text, &finder);
    } catch (const Json::exception& e) {
        // An exception that escapes the parser brings no position, so both ends stay 0.
        return JsonFault{0, 0, e.what()};
    }
    return finder.fault;
}

std::string ShortenJsonExcerpts(std::string_view message) {
    std::size_t begin = std::string_view::npos;
    for (const std::string_view marker : {std::string_view("last read: '"), std::string_view("parsing '")}) {
        if (const std::size_t at = message.find(marker); at != std::string_view::npos) {
            begin = at + marker.size();
            break;
        }
    }
    if (begin == std::string_view::npos) return std::string(message);
    // The excerpt ends at its closing quote: the last one, or the one before "; expected".
    std::size_t close = message.find("'; expected", begin);
    // The last quote is second choice because the expected part may itself contain quotes.
    if (close == std::string_view::npos) close = message.rfind('\'');
    if (close == std::string_view::npos || close < begin || close - begin <= 2 * k_ExcerptWindow)
        return std::string(message);
    const std::string_view excerpt = message.substr(begin, close - begin);
    const std::size_t headEnd = SequenceStart(excerpt, k_ExcerptWindow);
    // Both cuts move back, never forward, so the tail cannot start before the head ends. An ASCII
    // excerpt of 200 bytes keeps 40 at each end and reports 120 bytes.
    const std::size_t tailBegin = SequenceStart(excerpt, excerpt.size() - k_ExcerptWindow);
    return std::string(message.substr(0, begin)) + std::string(excerpt.substr(0, headEnd)) + "...(" +
           std::to_string(excerpt.size() - headEnd - (excerpt.size() - tailBegin)) + " bytes)..." +
           std::string(excerpt.substr(tailBegin)) + std::string(message.substr(close));
}

} // namespace engine
