#pragma once
#include "engine/base/Enum.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace engine {

// One value of some enum, with its enum type: the key of the event bus. Keys of two different enums
// never compare equal; two names of one enum with the same number are the same key. A default key is
// empty ("no key").
class EnumKey {
public:
    EnumKey() noexcept = default;
    EnumKey(const EnumType& type, std::int64_t value) noexcept : m_Type(&type), m_Value(value) {}
    template <class E>
    requires std::is_enum_v<E> EnumKey(E value)
        : m_Type(&EnumType::Of<E>()), m_Value(static_cast<std::int64_t>(value)) {}

    const EnumType* type() const noexcept { return m_Type; }
    std::int64_t value() const noexcept { return m_Value; }
    bool empty() const noexcept { return m_Type == nullptr; }
    explicit operator bool() const noexcept { return m_Type != nullptr; }

    // The value's name, or its decimal number; empty text for an empty key.
    std::string Text() const { return m_Type ? m_Type->Text(m_Value) : std::string(); }
    std::string ToString() const { return Text(); }

    // The value as E when the key is of enum E.
    template <class E>
    requires std::is_enum_v<E> std::optional<E> As()
    const {
        if (m_Type != &EnumType::Of<E>()) return std::nullopt;
        return static_cast<E>(m_Value);
    }

    friend bool operator==(const EnumKey& a, const EnumKey& b) noexcept {
        return a.m_Type == b.m_Type && a.m_Value == b.m_Value;
    }

private:
    const EnumType* m_Type = nullptr;
    std::int64_t m_Value = 0;
};

} // namespace engine

template <> struct std::hash<engine::EnumKey> {
    std::size_t operator()(const engine::EnumKey& key) const noexcept {
        const std::size_t a = std::hash<const void*>{}(key.type());
        const std::size_t b = std::hash<std::int64_t>{}(key.value());
        return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};
