#pragma once
// Save-file entries of reflected types: records are written field by field by name, so a later
// version that adds or drops fields still reads older files (unknown fields are skipped, missing
// ones keep their constructed values). Include this header where such values are saved or loaded.
#include "engine/assets/TypeBuilder.h"
#include "engine/storage/SaveValueTraits.h"

#include <memory>
#include <string>

namespace engine {

namespace detail {
template <class T> Json SaveFileWrite(const T& value) {
    WriteContext ctx;
    return JsonCodec<T>::Write(value, ctx);
}
template <class T> T SaveFileRead(const Json& json) {
    ReadContext ctx({}, ReadOptions{.ignoreUnknownFields = true, .allowNonFinite = true});
    T value{};
    JsonCodec<T>::Read(json, value, ctx);
    return value;
}
} // namespace detail

// A reflected record by value: its registered type name and its fields.
template <class T>
requires(Reflected<T> && !std::is_abstract_v<T> && !std::is_base_of_v<Object, T>) struct SaveValueTraits<T> {
    static std::string TypeName() { return TypeOf<T>().name(); }
    static Json ToJson(const T& value) { return detail::SaveFileWrite(value); }
    static T FromJson(const Json& json) { return detail::SaveFileRead<T>(json); }
};

// A record by shared pointer (polymorphic values carry "$type"); null is none.
template <class T>
requires Reflected<T>
struct SaveValueTraits<std::shared_ptr<T>> {
    static std::string TypeName() { return TypeOf<T>().name(); }
    static Json ToJson(const std::shared_ptr<T>& value) { return detail::SaveFileWrite(value); }
    static std::shared_ptr<T> FromJson(const Json& json) {
        return detail::SaveFileRead<std::shared_ptr<T>>(json);
    }
};

// An enum declared with ZR_ENUM: its qualified name and the value's name.
template <DeclaredEnum T> struct SaveValueTraits<T> {
    static std::string TypeName() { return std::string(EnumTraits<T>::k_QualifiedName); }
    static Json ToJson(T value) { return detail::SaveFileWrite(value); }
    static T FromJson(const Json& json) { return detail::SaveFileRead<T>(json); }
};

} // namespace engine
