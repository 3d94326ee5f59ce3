#pragma once
// Reflected values to and from JSON text, for game code that keeps JSON records.
#include "engine/assets/ContentJson.h"
#include "engine/assets/TypeBuilder.h"

#include <string>
#include <string_view>

namespace engine::JsonUtility {

template <class T> Json ToJsonValue(const T& value, WriteContext& ctx) {
    return JsonCodec<T>::Write(value, ctx);
}

template <class T> void FromJsonValue(const Json& json, T& value, ReadContext& ctx) {
    JsonCodec<T>::Read(json, value, ctx);
}

// The JSON text of a value (pretty-printed with indent >= 0).
template <class T> std::string ToJson(const T& value, int indent = -1) {
    WriteContext ctx;
    return ToJsonValue(value, ctx).dump(indent);
}

// Reads `text` over `value`: fields the text names are replaced, others keep their values.
// Throws ContentError on malformed text (with its line and column) or a wrong field type (with the
// JSON path).
template <class T>
void FromJsonOverwrite(std::string_view text, T& value, ReadOptions options = {.allowNonFinite = true}) {
    ReadContext ctx({}, options);
    const Json json = ParseContentJson({}, text);
    FromJsonValue(json, value, ctx);
}

template <class T> T FromJson(std::string_view text, ReadOptions options = {.allowNonFinite = true}) {
    T value{};
    FromJsonOverwrite(text, value, options);
    return value;
}

} // namespace engine::JsonUtility
