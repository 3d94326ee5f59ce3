#pragma once
#include "engine/base/TypeName.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

// Declares an enum's qualified type name and its value names. Place it right after the enum, in the
// enum's own namespace (found by argument-dependent lookup), listing value names only; the numbers come
// from the enum itself:
//     namespace Corvane::RPG {
//     enum class StatType { Health, Attack = 5, Defense };
//     ZR_ENUM(StatType, "Corvane::RPG::StatType", Health, Attack, Defense)
//     }
// For an enum nested in a class, place it after the class, naming the enum Outer::Inner.
// Lookup by name at run time needs engine::RegisterEnum<T>() (called from Register<Module>Types()).
#define ZR_ENUM(EnumT, QualifiedName, ...)                                                                   \
    [[maybe_unused]] constexpr std::string_view ZrEnumQualifiedName(EnumT) noexcept {                        \
        return QualifiedName;                                                                                \
    }                                                                                                        \
    [[maybe_unused]] constexpr std::string_view ZrEnumNameList(EnumT) noexcept {                             \
        return #__VA_ARGS__;                                                                                 \
    }                                                                                                        \
    [[maybe_unused]] constexpr auto ZrEnumValueList(EnumT) noexcept {                                        \
        using enum EnumT;                                                                                    \
        return std::array<EnumT, ::engine::detail::CountEnumNames(#__VA_ARGS__)>{__VA_ARGS__};               \
    }

namespace engine {

namespace detail {

constexpr bool IsNameSpace(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr std::string_view TrimName(std::string_view text) noexcept {
    while (!text.empty() && IsNameSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsNameSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Calls fn for every non-empty name of a comma-separated list (an empty list or a trailing comma
// adds no name).
template <class Fn> constexpr void ForEachEnumName(std::string_view list, Fn fn) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= list.size(); ++i) {
        if (i == list.size() || list[i] == ',') {
            const std::string_view name = TrimName(list.substr(start, i - start));
            if (!name.empty()) fn(name);
            start = i + 1;
        }
    }
}

constexpr std::size_t CountEnumNames(std::string_view list) noexcept {
    std::size_t count = 0;
    ForEachEnumName(list, [&count](std::string_view) { ++count; });
    return count;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> SplitEnumNames(std::string_view list) noexcept {
    std::array<std::string_view, N> names{};
    std::size_t index = 0;
    ForEachEnumName(list, [&](std::string_view name) {
        if (index < N) names[index++] = name;
    });
    return names;
}

} // namespace detail

// An enum declared with ZR_ENUM.
template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires {
    { ZrEnumQualifiedName(E{}) } -> std::convertible_to<std::string_view>;
    ZrEnumValueList(E{});
};

// Compile-time facts of a declared enum.
template <DeclaredEnum E> struct EnumTraits {
    static constexpr std::string_view k_QualifiedName = ZrEnumQualifiedName(E{});
    static constexpr auto k_Values = ZrEnumValueList(E{});
    static constexpr std::size_t k_Count = k_Values.size();
    static constexpr std::array<std::string_view, k_Count> k_Names =
        detail::SplitEnumNames<k_Count>(ZrEnumNameList(E{}));

    // The first declared name with the value's number, or none.
    static constexpr std::optional<std::string_view> Name(E value) noexcept {
        for (std::size_t i = 0; i < k_Count; ++i) {
            if (k_Values[i] == value) return k_Names[i];
        }
        return std::nullopt;
    }
    static constexpr std::optional<E> FromName(std::string_view name) noexcept {
        for (std::size_t i = 0; i < k_Count; ++i) {
            if (k_Names[i] == name) return k_Values[i];
        }
        return std::nullopt;
    }
};

// Run-time description of one enum type: its qualified name and its named values. There is one per
// C++ enum type (EnumType::Of<E>()), so types compare by address. Enums without ZR_ENUM get one too,
// named by their C++ name and without value names.
class EnumType {
public:
    struct Entry {
        std::string_view name;
        std::int64_t value;
    };

    template <class E>
    requires std::is_enum_v<E>
    static const EnumType& Of();

    const std::string& qualifiedName() const noexcept { return m_QualifiedName; }
    const std::type_info& type() const noexcept { return *m_Type; }
    // Named values in declaration order (two names may share a number).
    std::span<const Entry> entries() const noexcept { return m_Entries; }

    // The first declared name of the value, or none.
    std::optional<std::string_view> NameOf(std::int64_t value) const noexcept;
    // The value's name, or its decimal number when it has none.
    std::string Text(std::int64_t value) const;
    bool IsDefined(std::int64_t value) const noexcept { return NameOf(value).has_value(); }

    // A value name (case-sensitive) or a decimal number within the enum's underlying range, with
    // surrounding white space ignored. TryParse gives none for anything else; Parse throws
    // ArgumentError naming the type and the text (ArgumentOutOfRangeError for a number out of range).
    std::optional<std::int64_t> TryParse(std::string_view text) const noexcept;
    std::int64_t Parse(std::string_view text) const;

    EnumType(std::string qualifiedName, const std::type_info& type, std::vector<Entry> entries,
             std::int64_t min, std::uint64_t max);
    EnumType(const EnumType&) = delete;
    EnumType& operator=(const EnumType&) = delete;

private:
    std::optional<std::int64_t> ParseNumber(std::string_view text, bool& outOfRange) const noexcept;

    std::string m_QualifiedName;
    const std::type_info* m_Type;
    std::vector<Entry> m_Entries;
    std::int64_t m_Min;
    std::uint64_t m_Max;
};

template <class E>
requires std::is_enum_v<E>
const EnumType& EnumType::Of() {
    using Underlying = std::underlying_type_t<E>;
    static const EnumType type = [] {
        std::vector<Entry> entries;
        std::string name;
        if constexpr (DeclaredEnum<E>) {
            name = std::string(EnumTraits<E>::k_QualifiedName);
            for (std::size_t i = 0; i < EnumTraits<E>::k_Count; ++i) {
                entries.push_back(
                    {EnumTraits<E>::k_Names[i], static_cast<std::int64_t>(EnumTraits<E>::k_Values[i])});
            }
        } else {
            name = DemangledTypeName(typeid(E));
        }
        return EnumType(std::move(name), typeid(E), std::move(entries),
                        static_cast<std::int64_t>(std::numeric_limits<Underlying>::min()),
                        static_cast<std::uint64_t>(std::numeric_limits<Underlying>::max()));
    }();
    return type;
}

// Run-time lookup of enums by qualified name. Registration is explicit and idempotent; registering a
// second C++ enum under a name already taken throws ArgumentError.
void RegisterEnumType(const EnumType& type);
const EnumType* FindEnumType(std::string_view qualifiedName);

template <DeclaredEnum E> const EnumType& RegisterEnum() {
    const EnumType& type = EnumType::Of<E>();
    RegisterEnumType(type);
    RegisterTypeName(typeid(E), type.qualifiedName());
    return type;
}

// Text of an enum value: its name, or its decimal number when it has none.
template <class E>
requires std::is_enum_v<E> std::string EnumText(E value) {
    return EnumType::Of<E>().Text(static_cast<std::int64_t>(value));
}

template <class E>
requires std::is_enum_v<E> E ParseEnum(std::string_view text) {
    return static_cast<E>(EnumType::Of<E>().Parse(text));
}

} // namespace engine
