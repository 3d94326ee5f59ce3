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
    EnumKey(const EnumType& type, std::int64_t value) noexcept : type_(&type), value_(value) {}
    template <class E>
    requires std::is_enum_v<E> EnumKey(E value)
        : type_(&EnumType::Of<E>()), value_(static_cast<std::int64_t>(value)) {}

    const EnumType* type() const noexcept { return type_; }
    std::int64_t value() const noexcept { return value_; }
    bool empty() const noexcept { return type_ == nullptr; }
    explicit operator bool() const noexcept { return type_ != nullptr; }

    // The value's name, or its decimal number; empty text for an empty key.
    std::string Text() const { return type_ ? type_->Text(value_) : std::string(); }
    std::string ToString() const { return Text(); }

    // The value as E when the key is of enum E.
    template <class E>
    requires std::is_enum_v<E> std::optional<E> As()
    const {
        if (type_ != &EnumType::Of<E>())
            return std::nullopt;
        return static_cast<E>(value_);
    }

    friend bool operator==(const EnumKey& a, const EnumKey& b) noexcept {
        return a.type_ == b.type_ && a.value_ == b.value_;
    }

private:
    const EnumType* type_ = nullptr;
    std::int64_t value_ = 0;
};

} // namespace engine

template <> struct std::hash<engine::EnumKey> {
    std::size_t operator()(const engine::EnumKey& key) const noexcept {
        const std::size_t a = std::hash<const void*>{}(key.type());
        const std::size_t b = std::hash<std::int64_t>{}(key.value());
        return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};
