#pragma once
// How a C++ value is stored in a save-file entry: its type name and its JSON form.
//
// A specialisation provides
//   static std::string TypeName();              // the entry's "type"
//   static Json ToJson(const T& value);
//   static T FromJson(const Json& json);        // throws (any std::exception) on a bad value
// and may provide
//   static bool Accepts(const std::string& storedTypeName);   // default: equal to TypeName()
// Built in: bool, the integer types ("sbyte", "byte", "short", "ushort", "int", "uint", "long",
// "ulong"; all exact), "float", "double" (bit-exact round trip), "string" and std::vector of any
// of these ("List<int>", "List<List<string>>").
#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/storage/StorageJson.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T> struct SaveValueTraits; // no general form: a type without a specialisation cannot be saved

template <class T>
concept SaveFileValue = requires(const T& value, const Json& json) {
    { SaveValueTraits<T>::TypeName() } -> std::convertible_to<std::string>;
    { SaveValueTraits<T>::ToJson(value) } -> std::convertible_to<Json>;
    { SaveValueTraits<T>::FromJson(json) } -> std::convertible_to<T>;
};

template <> struct SaveValueTraits<bool> {
    static std::string TypeName() { return "bool"; }
    static Json ToJson(bool value) { return value; }
    static bool FromJson(const Json& json) {
        if (!json.is_boolean())
            throw FormatError(std::string("expected true or false, found ") + json.type_name());
        return json.get<bool>();
    }
};

namespace storage {
template <class T>
concept SaveInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

template <class T> std::string IntegerTypeName() {
    constexpr bool s = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1)
        return s ? "sbyte" : "byte";
    else if constexpr (sizeof(T) == 2)
        return s ? "short" : "ushort";
    else if constexpr (sizeof(T) == 4)
        return s ? "int" : "uint";
    else
        return s ? "long" : "ulong";
}
} // namespace storage

template <storage::SaveInteger T> struct SaveValueTraits<T> {
    static std::string TypeName() { return storage::IntegerTypeName<T>(); }
    static Json ToJson(T value) {
        if constexpr (std::is_signed_v<T>)
            return static_cast<std::int64_t>(value);
        else
            return static_cast<std::uint64_t>(value);
    }
    static T FromJson(const Json& json) {
        if (json.is_number_unsigned()) {
            const auto v = json.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
        } else if (json.is_number_integer()) {
            const auto v = json.get<std::int64_t>();
            if (std::in_range<T>(v)) return static_cast<T>(v);
        } else {
            throw FormatError(std::string("expected a whole number, found ") + json.type_name());
        }
        throw FormatError(json.dump() + " is out of range of " + TypeName());
    }
};

template <> struct SaveValueTraits<float> {
    static std::string TypeName() { return "float"; }
    static Json ToJson(float value) { return storage::FloatToJson(value); }
    static float FromJson(const Json& json) { return storage::FloatFromJson(json); }
};

template <> struct SaveValueTraits<double> {
    static std::string TypeName() { return "double"; }
    static Json ToJson(double value) { return storage::DoubleToJson(value); }
    static double FromJson(const Json& json) { return storage::DoubleFromJson(json); }
};

template <> struct SaveValueTraits<std::string> {
    static std::string TypeName() { return "string"; }
    static Json ToJson(const std::string& value) { return value; }
    static std::string FromJson(const Json& json) {
        if (!json.is_string()) throw FormatError(std::string("expected a text, found ") + json.type_name());
        return json.get<std::string>();
    }
};

template <SaveFileValue T> struct SaveValueTraits<std::vector<T>> {
    static std::string TypeName() { return "List<" + SaveValueTraits<T>::TypeName() + ">"; }
    static Json ToJson(const std::vector<T>& values) {
        Json array = Json::array();
        for (const auto& value : values)
            array.push_back(SaveValueTraits<T>::ToJson(value));
        return array;
    }
    static std::vector<T> FromJson(const Json& json) {
        if (!json.is_array()) throw FormatError(std::string("expected a list, found ") + json.type_name());
        std::vector<T> values;
        values.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            try {
                values.push_back(SaveValueTraits<T>::FromJson(json[i]));
            } catch (const std::exception& e) {
                throw FormatError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        return values;
    }
};

} // namespace engine
