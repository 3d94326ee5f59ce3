#include "engine/storage/PreferenceStoreFile.h"

#include "engine/base/Error.h"
#include "engine/base/JsonFault.h"
#include "engine/storage/StorageJson.h"

#include <cmath>
#include <utility>

namespace engine::storage {
namespace {

constexpr int k_Format = 1;
// Key-sorted documents: a store holds thousands of keys, and the file lists them in order.
using Doc = nlohmann::json;

PreferenceStore::Value ParseValue(const Doc& entry) {
    if (!entry.is_object()) throw FormatError("the entry is not a JSON object");
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    if (type == entry.end() || !type->is_string() || value == entry.end())
        throw FormatError("the entry needs a \"type\" text and a \"value\"");
    const auto& name = type->get_ref<const std::string&>();
    if (name == "int") {
        if (!value->is_number_integer()) throw FormatError("an int entry holds no whole number");
        const bool fits = value->is_number_unsigned()
                              ? value->get<std::uint64_t>() <= 0x7fffffffu
                              : std::in_range<std::int32_t>(value->get<std::int64_t>());
        if (!fits) throw FormatError("an int entry is out of range");
        return static_cast<std::int32_t>(value->get<std::int64_t>());
    }
    if (name == "float") {
        const float read = FloatFromJson(Json(*value));
        // A NaN or an infinity under a balance would stick there for good: no stored float is either.
        if (!std::isfinite(read)) throw FormatError("a float entry is not a finite number");
        return read;
    }
    if (name == "string") {
        if (!value->is_string()) throw FormatError("a string entry holds no text");
        return value->get<std::string>();
    }
    throw FormatError("unknown entry type \"" + name + "\"");
}

Doc DumpValue(const PreferenceStore::Value& value) {
    return std::visit(
        [](const auto& v) -> Doc {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
                return Doc{{"type", "int"}, {"value", v}};
            else if constexpr (std::is_same_v<T, float>)
                return Doc{{"type", "float"}, {"value", Doc(FloatToJson(v))}};
            else
                return Doc{{"type", "string"}, {"value", v}};
        },
        value);
}

// Parses the document; numbers beyond a double, which the JSON reader cannot hold, read as null so
// only their entries fail. A bounded number of them: a file of nothing else is not worth the passes.
Doc ParseNullingOverflows(std::string_view text) {
    constexpr int k_MaxOverflows = 16;
    std::string patched;
    for (int pass = 0;; ++pass) {
        try {
            return ParseSortedDocument(text);
        } catch (const FormatError& e) {
            if (pass == k_MaxOverflows ||
                std::string_view(e.what()).find("number overflow") == std::string::npos)
                throw;
            const auto fault = FindJsonFault(text);
            // The message may quote the text itself, so the fault found need not be a number at all.
            if (!fault || fault->end <= fault->begin || fault->end > text.size()) throw;
            patched =
                std::string(text.substr(0, fault->begin)) + "null" + std::string(text.substr(fault->end));
            text = patched;
        }
    }
}

} // namespace

PreferenceStore::Values ParsePreferenceStore(std::string_view text, std::vector<std::string>* dropped) {
    const Doc root = ParseNullingOverflows(text);
    if (!root.is_object()) throw FormatError("the store is not a JSON object");
    const auto format = root.find("format");
    if (format == root.end() || !format->is_number_integer() || format->get<std::int64_t>() != k_Format)
        throw FormatError("the store has no \"format\": 1");
    const auto entries = root.find("entries");
    if (entries == root.end() || !entries->is_object())
        throw FormatError("the store has no \"entries\" object");
    PreferenceStore::Values values;
    for (const auto& [key, entry] : entries->items()) {
        try {
            values.insert_or_assign(key, ParseValue(entry));
        } catch (const FormatError& e) {
            const std::string why = "key '" + key + "': " + e.what();
            if (!dropped) throw FormatError(why);
            dropped->push_back(why);
        }
    }
    return values;
}

std::string DumpPreferenceStore(const PreferenceStore::Values& values) {
    Doc entries = Doc::object();
    for (const auto& [key, value] : values)
        entries.emplace(key, DumpValue(value));
    // "format" first for a reader's eye; the entries stay sorted.
    Json root = Json::object();
    root["format"] = k_Format;
    root["entries"] = Json(std::move(entries));
    return DumpDocument(root);
}

} // namespace engine::storage
