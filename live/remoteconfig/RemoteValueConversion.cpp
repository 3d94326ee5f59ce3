/*
 * Turns the text of a remote setting into a typed value, choosing the reader by the field's kind.
 * ConvertRemoteValue is the entry; the small readers above it answer nullopt when a text does not
 * read, and the switch wraps that answer as Converted, Unparsable or NotFinite. No state is kept
 * between calls. A failure carries a default-made value, so a caller must look at the result
 * before the value.
 */
#include "live/remoteconfig/RemoteValueConversion.h"

#include "engine/base/Culture.h"
#include "engine/base/NumberText.h"
#include "live/remoteconfig/RemoteText.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::RemoteConfigManagement {

namespace {

// The pieces are views into the given text and must not outlive it. There is at least one piece
// whatever the text: an empty text gives one empty piece, and "1;2;" gives "1", "2" and an empty
// third.
std::vector<std::string_view> SplitPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(';', start);
        pieces.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::optional<int32_t> ReadInt(std::string_view text) {
    return engine::TryParseInt(text, engine::Culture::Invariant(), engine::NumberStyles::Integer);
}

// Any float, the non-finite ones included: the caller tells those apart.
std::optional<float> ReadFloat(std::string_view text) {
    return engine::TryParseFloat(text, engine::Culture::Invariant(), engine::NumberStyles::Float);
}

// Stricter than the single Bool kind: "1" and "0" do not read here.
std::optional<bool> ReadBoolPiece(std::string_view text) {
    const std::string lower = Lower(Trim(text));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

std::optional<int64_t> ReadEnum(const engine::EnumType& type, std::string_view text) {
    const std::string wanted = Lower(Trim(text));
    // Names go before numbers, and the first entry that matches wins. TryParse sees the text,
    // untrimmed, only when no name fits.
    for (const engine::EnumType::Entry& entry : type.entries()) {
        if (Lower(entry.name) == wanted) return entry.value;
    }
    return type.TryParse(text);
}

RemoteConversion Converted(RemoteConfigValue value) {
    return {RemoteConversionResult::Converted, std::move(value)};
}

RemoteConversion Unparsable() {
    return {RemoteConversionResult::Unparsable, {}};
}

RemoteConversion NotFinite() {
    return {RemoteConversionResult::NotFinite, {}};
}

} // namespace

RemoteConversion ConvertRemoteValue(RemoteConfigFieldType type, const engine::EnumType* enumType,
                                    std::string_view text) {
    switch (type) {
    case RemoteConfigFieldType::Bool: {
        // The text is not trimmed, so "true" after a blank is false; this kind never reports a
        // failure.
        const std::string lower = Lower(text);
        return Converted(lower == "1" || lower == "1f" || lower == "1.0" || lower == "true");
    }
    case RemoteConfigFieldType::Int: {
        const auto value = ReadInt(text);
        return value ? Converted(*value) : Unparsable();
    }
    case RemoteConfigFieldType::Float: {
        const auto value = ReadFloat(text);
        if (!value) return Unparsable();
        return std::isfinite(*value) ? Converted(*value) : NotFinite();
    }
    case RemoteConfigFieldType::Enum: {
        // Without an enum type there are no names to match, so the text is Unparsable.
        const auto value = enumType != nullptr ? ReadEnum(*enumType, text) : std::nullopt;
        return value ? Converted(*value) : Unparsable();
    }
    case RemoteConfigFieldType::String:
        return Converted(std::string(text));
    case RemoteConfigFieldType::IntList: {
        std::vector<int32_t> list;
        for (std::string_view piece : SplitPieces(text)) {
            const auto value = ReadInt(piece);
            if (!value) return Unparsable();
            list.push_back(*value);
        }
        return Converted(std::move(list));
    }
    case RemoteConfigFieldType::FloatList: {
        std::vector<float> list;
        // The loop goes on after a non-finite piece so that a later unreadable one still decides
        // the result: a NaN piece followed by "x" is Unparsable, followed by "1" it is NotFinite.
        bool finite = true;
        for (std::string_view piece : SplitPieces(text)) {
            const auto value = ReadFloat(piece);
            if (!value) return Unparsable();
            finite = finite && std::isfinite(*value);
            list.push_back(*value);
        }
        return finite ? Converted(std::move(list)) : NotFinite();
    }
    case RemoteConfigFieldType::StringList: {
        std::vector<std::string> list;
        for (std::string_view piece : SplitPieces(text))
            list.emplace_back(piece);
        return Converted(std::move(list));
    }
    case RemoteConfigFieldType::BoolList: {
        std::vector<bool> list;
        for (std::string_view piece : SplitPieces(text)) {
            const auto value = ReadBoolPiece(piece);
            if (!value) return Unparsable();
            list.push_back(*value);
        }
        return Converted(std::move(list));
    }
    }
    // Reached only by a type value that no case names.
    return Unparsable();
}

} // namespace Corvane::RemoteConfigManagement
