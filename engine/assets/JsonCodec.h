#pragma once
// The JSON form of every field type the serialiser knows. A type gets its form from a
// specialisation of JsonCodec<T> with three operations:
//   Read(json, value, ctx)   fills `value` from `json` (errors through ctx.Fail, with the path)
//   Write(value, ctx)        returns the JSON form
//   Copy(source, target, ctx) copies for Instantiate (references remapped through ctx)
// Reflected records (types with a static Reflect) are written field by field by name.
// TypeBuilder.h brings these together with the math and object forms and the registry's templates;
// the .cpp files that define Reflect or register types include that one.
#include "engine/assets/ISerializationCallbackReceiver.h"
#include "engine/assets/SerializationContext.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/assets/TypeInfo.h"
#include "engine/base/Enum.h"
#include "engine/base/Json.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

template <class T>
concept Reflected = requires(TypeBuilder<T>& builder) {
    T::Reflect(builder);
};

// The reflection of a type that cannot hold a static Reflect (the engine's own object types):
// specialise with `static void Reflect(TypeBuilder<T>&)`.
template <class T> struct ExternalReflect;

// The registry entry of T, registering T on first use.
template <class T> const TypeInfo& TypeOf();

template <class T> struct JsonCodec; // no form: a field of this type cannot be reflected

namespace detail {
const char* JsonTypeName(const Json& json);
[[noreturn]] void FailType(const Json& json, const char* expected, JsonPathTracker& ctx);
Json FloatToJson(double value, bool single);
// A number for a float (`single`) or double field. Content (ReadOptions::allowNonFinite false) refuses
// the texts "NaN", "Infinity" and "-Infinity" and numbers beyond the field type's range.
double FloatFromJson(const Json& json, ReadContext& ctx, bool single);
std::int64_t EnumFromJson(const Json& json, const EnumType& type, ReadContext& ctx);
Json EnumToJson(std::int64_t value, const EnumType& type);
} // namespace detail

namespace Serializer {
// Reads the fields of `object` (an object of exactly `type`) from a JSON object by field name;
// missing fields keep their values; unknown fields fail unless the options ignore them; keys
// starting with '$' are the serialiser's own. Then runs the after-read callback.
void ReadFields(const TypeInfo& type, void* object, const Json& json, ReadContext& ctx);
// Runs the before-write callback, then writes every serialised field in layout order.
Json WriteFields(const TypeInfo& type, const void* object, WriteContext& ctx);
// Copies every serialised field (before-write callback on the source, after-read on the copy).
void CopyFields(const TypeInfo& type, const void* source, void* target, CopyContext& ctx);
// The registered dynamic type of a polymorphic object, or `fallback`.
const TypeInfo& DynamicType(const std::type_info& dynamic, const TypeInfo& fallback);
} // namespace Serializer

template <> struct JsonCodec<bool> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, bool& v, ReadContext& ctx) {
        if (!j.is_boolean()) {
            detail::FailType(j, "a boolean", ctx);
        }
        v = j.get<bool>();
    }
    static Json Write(bool v, WriteContext&) { return v; }
    static void Copy(bool s, bool& t, CopyContext&) { t = s; }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonCodec<T> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        if (!j.is_number_integer()) {
            detail::FailType(j, "an integer", ctx);
        }
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                ctx.Fail("integer " + std::to_string(u) + " is out of range");
            }
            v = static_cast<T>(u);
            return;
        }
        const auto s = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (s < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                s > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                ctx.Fail("integer " + std::to_string(s) + " is out of range");
            }
        } else if (s < 0 || static_cast<std::uint64_t>(s) > std::numeric_limits<T>::max()) {
            ctx.Fail("integer " + std::to_string(s) + " is out of range");
        }
        v = static_cast<T>(s);
    }
    static Json Write(T v, WriteContext&) { return v; }
    static void Copy(T s, T& t, CopyContext&) { t = s; }
};

template <class T>
requires std::is_floating_point_v<T>
struct JsonCodec<T> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        v = static_cast<T>(detail::FloatFromJson(j, ctx, std::is_same_v<T, float>));
    }
    static Json Write(T v, WriteContext&) { return detail::FloatToJson(v, std::is_same_v<T, float>); }
    static void Copy(T s, T& t, CopyContext&) { t = s; }
};

template <> struct JsonCodec<std::string> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, std::string& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.clear();
            return;
        }
        if (!j.is_string()) {
            detail::FailType(j, "a string", ctx);
        }
        v = j.get_ref<const std::string&>();
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
    static void Copy(const std::string& s, std::string& t, CopyContext&) { t = s; }
};

// Enums by value name (declared with ZR_ENUM); a decimal number is accepted too, and values
// without a name are written as numbers.
template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    static constexpr bool k_PlainCopy = true;
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        v = static_cast<T>(detail::EnumFromJson(j, EnumType::Of<T>(), ctx));
    }
    static Json Write(T v, WriteContext&) {
        return detail::EnumToJson(static_cast<std::int64_t>(v), EnumType::Of<T>());
    }
    static void Copy(T s, T& t, CopyContext&) { t = s; }
};

template <class T> struct JsonCodec<std::optional<T>> {
    static constexpr bool k_PlainCopy = JsonCodec<T>::k_PlainCopy;
    static void Read(const Json& j, std::optional<T>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!v) {
            v.emplace();
        }
        JsonCodec<T>::Read(j, *v, ctx);
    }
    static Json Write(const std::optional<T>& v, WriteContext& ctx) {
        return v ? JsonCodec<T>::Write(*v, ctx) : Json(nullptr);
    }
    static void Copy(const std::optional<T>& s, std::optional<T>& t, CopyContext& ctx) {
        if (!s) {
            t.reset();
            return;
        }
        if (!t) {
            t.emplace();
        }
        JsonCodec<T>::Copy(*s, *t, ctx);
    }
};

template <class T, class A> struct JsonCodec<std::vector<T, A>> {
    static constexpr bool k_PlainCopy = JsonCodec<T>::k_PlainCopy;
    static void Read(const Json& j, std::vector<T, A>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.clear();
            return;
        }
        if (!j.is_array()) {
            detail::FailType(j, "an array", ctx);
        }
        v.clear();
        v.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto scope = ctx.Push(i);
            T item{};
            JsonCodec<T>::Read(j[i], item, ctx);
            v.push_back(std::move(item));
        }
    }
    static Json Write(const std::vector<T, A>& v, WriteContext& ctx) {
        Json out = Json::array();
        for (std::size_t i = 0; i < v.size(); ++i) {
            auto scope = ctx.Push(i);
            out.push_back(JsonCodec<T>::Write(v[i], ctx));
        }
        return out;
    }
    static void Copy(const std::vector<T, A>& s, std::vector<T, A>& t, CopyContext& ctx) {
        if constexpr (k_PlainCopy) {
            t = s;
        } else {
            t.clear();
            t.resize(s.size());
            for (std::size_t i = 0; i < s.size(); ++i) {
                JsonCodec<T>::Copy(s[i], t[i], ctx);
            }
        }
    }
};

// Maps with text keys are objects; maps with other keys are arrays of [key, value] pairs.
template <class Map> struct MapCodec {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static constexpr bool k_TextKeys = std::is_same_v<K, std::string>;
    static constexpr bool k_PlainCopy = JsonCodec<K>::k_PlainCopy && JsonCodec<V>::k_PlainCopy;
    static void Read(const Json& j, Map& v, ReadContext& ctx) {
        v.clear();
        if (j.is_null()) {
            return;
        }
        if constexpr (k_TextKeys) {
            if (!j.is_object()) {
                detail::FailType(j, "an object", ctx);
            }
            for (const auto& [key, value] : j.items()) {
                auto scope = ctx.Push(key);
                V item{};
                JsonCodec<V>::Read(value, item, ctx);
                v.insert_or_assign(key, std::move(item));
            }
        } else {
            if (!j.is_array()) {
                detail::FailType(j, "an array of [key, value] pairs", ctx);
            }
            for (std::size_t i = 0; i < j.size(); ++i) {
                auto scope = ctx.Push(i);
                if (!j[i].is_array() || j[i].size() != 2) {
                    ctx.Fail("expected a [key, value] pair");
                }
                K key{};
                V item{};
                {
                    auto keyScope = ctx.Push(std::size_t{0});
                    JsonCodec<K>::Read(j[i][0], key, ctx);
                }
                {
                    auto valueScope = ctx.Push(std::size_t{1});
                    JsonCodec<V>::Read(j[i][1], item, ctx);
                }
                v.insert_or_assign(std::move(key), std::move(item));
            }
        }
    }
    static Json Write(const Map& v, WriteContext& ctx) {
        Json out = k_TextKeys ? Json::object() : Json::array();
        for (const auto& [key, value] : v) {
            if constexpr (k_TextKeys) {
                auto scope = ctx.Push(key);
                out[key] = JsonCodec<V>::Write(value, ctx);
            } else {
                out.push_back(Json::array({JsonCodec<K>::Write(key, ctx), JsonCodec<V>::Write(value, ctx)}));
            }
        }
        return out;
    }
    static void Copy(const Map& s, Map& t, CopyContext& ctx) {
        if constexpr (k_PlainCopy) {
            t = s;
        } else {
            t.clear();
            for (const auto& [key, value] : s) {
                K k{};
                V item{};
                JsonCodec<K>::Copy(key, k, ctx);
                JsonCodec<V>::Copy(value, item, ctx);
                t.insert_or_assign(std::move(k), std::move(item));
            }
        }
    }
};

template <class K, class V, class C, class A>
struct JsonCodec<std::map<K, V, C, A>> : MapCodec<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct JsonCodec<std::unordered_map<K, V, H, E, A>> : MapCodec<std::unordered_map<K, V, H, E, A>> {};

// A reflected record held by value: a JSON object of its fields.
template <class T>
requires(Reflected<T> && !std::is_abstract_v<T> && !std::is_base_of_v<Object, T>) struct JsonCodec<T> {
    static constexpr bool k_PlainCopy = false;
    static void Read(const Json& j, T& v, ReadContext& ctx) {
        if (!j.is_object()) {
            detail::FailType(j, "an object", ctx);
        }
        Serializer::ReadFields(TypeOf<T>(), &v, j, ctx);
    }
    static Json Write(const T& v, WriteContext& ctx) { return Serializer::WriteFields(TypeOf<T>(), &v, ctx); }
    static void Copy(const T& s, T& t, CopyContext& ctx) { Serializer::CopyFields(TypeOf<T>(), &s, &t, ctx); }
};

namespace detail {
// A new record of the type named by "$type" (or `declared` itself), read from `j`, as a pointer
// to the declared type.
std::shared_ptr<void> ReadPolymorphic(const Json& j, const TypeInfo& declared, ReadContext& ctx,
                                      void*& asDeclared);
Json WritePolymorphic(const TypeInfo& dynamic, const void* mostDerived, WriteContext& ctx);
std::shared_ptr<void> CopyPolymorphic(const TypeInfo& dynamic, const void* mostDerived,
                                      const TypeInfo& declared, CopyContext& ctx, void*& asDeclared);
} // namespace detail

// A record held by shared pointer, polymorphic when T has virtual functions: an object whose
// "$type" names the concrete type (written whenever T is polymorphic), or null.
template <class T>
requires Reflected<T>
struct JsonCodec<std::shared_ptr<T>> {
    static constexpr bool k_PlainCopy = false;
    static void Read(const Json& j, std::shared_ptr<T>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        void* asDeclared = nullptr;
        auto created = detail::ReadPolymorphic(j, TypeOf<T>(), ctx, asDeclared);
        v = std::shared_ptr<T>(std::move(created), static_cast<T*>(asDeclared));
    }
    static const TypeInfo& Dynamic(const T& value) {
        if constexpr (std::is_polymorphic_v<T>) {
            return Serializer::DynamicType(typeid(value), TypeOf<T>());
        } else {
            return TypeOf<T>();
        }
    }
    static const void* MostDerived(const T& value) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(&value);
        } else {
            return &value;
        }
    }
    static Json Write(const std::shared_ptr<T>& v, WriteContext& ctx) {
        if (!v) {
            return nullptr;
        }
        const TypeInfo& dynamic = Dynamic(*v);
        if constexpr (std::is_polymorphic_v<T>) {
            return detail::WritePolymorphic(dynamic, MostDerived(*v), ctx);
        } else {
            return Serializer::WriteFields(dynamic, v.get(), ctx);
        }
    }
    static void Copy(const std::shared_ptr<T>& s, std::shared_ptr<T>& t, CopyContext& ctx) {
        if (!s) {
            t.reset();
            return;
        }
        void* asDeclared = nullptr;
        auto created = detail::CopyPolymorphic(Dynamic(*s), MostDerived(*s), TypeOf<T>(), ctx, asDeclared);
        t = std::shared_ptr<T>(std::move(created), static_cast<T*>(asDeclared));
    }
};

} // namespace engine
