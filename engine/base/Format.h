#pragma once
#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"
#include "engine/base/NumberText.h"
#include "engine/base/TimeSpan.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// Types that write themselves: `ToString(format, culture)` receives the item's format ("" when none),
// a plain `ToString()` ignores it.
template <typename T>
concept FormattableWithSpec = requires(const T& t, std::string_view format, const Culture& culture) {
    { t.ToString(format, culture) } -> std::convertible_to<std::string>;
};
template <typename T>
concept FormattableByToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};

// One argument of a composite format. Built implicitly from numbers, bools, characters, texts, DateTime,
// TimeSpan and any type with a ToString; Custom() takes any writer. Owns what it holds, so a list of them
// may outlive its sources.
class FormatArg {
public:
    using Writer = std::function<std::string(std::string_view format, const Culture& culture)>;

    FormatArg(bool value) : m_Value(value) {}
    FormatArg(char value) : m_Value(std::string(1, value)) {}
    FormatArg(const char* value) : m_Value(std::string(value ? value : "")) {}
    FormatArg(std::string_view value) : m_Value(std::string(value)) {}
    FormatArg(const std::string& value) : m_Value(value) {}
    FormatArg(std::string&& value) : m_Value(std::move(value)) {}
    FormatArg(float value) : m_Value(value) {}
    FormatArg(double value) : m_Value(value) {}
    FormatArg(DateTime value) : m_Value(value) {}
    FormatArg(TimeSpan value) : m_Value(value) {}

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= 4)
            m_Value = static_cast<int32_t>(value);
        else if constexpr (std::is_signed_v<T>)
            m_Value = static_cast<int64_t>(value);
        else if constexpr (sizeof(T) <= 4)
            m_Value = static_cast<uint32_t>(value);
        else
            m_Value = static_cast<uint64_t>(value);
    }

    template <typename T>
    requires(FormattableWithSpec<T> && !std::same_as<T, DateTime> && !std::same_as<T, TimeSpan>)
        FormatArg(const T& value)
        : m_Value(Writer([copy = value](std::string_view format, const Culture& culture) {
              return std::string(copy.ToString(format, culture));
          })) {}

    template <typename T>
    requires(FormattableByToString<T> && !FormattableWithSpec<T>) FormatArg(const T& value)
        : m_Value(Writer(
              [copy = value](std::string_view, const Culture&) { return std::string(copy.ToString()); })) {}

    static FormatArg Custom(Writer writer) { return FormatArg(std::move(writer)); }

    // The argument's text for one format item; throws FormatError when the format does not suit it.
    std::string Write(std::string_view format, const Culture& culture) const;

private:
    explicit FormatArg(Writer writer) : m_Value(std::move(writer)) {}

    std::variant<bool, int32_t, int64_t, uint32_t, uint64_t, float, double, std::string, DateTime, TimeSpan,
                 Writer>
        m_Value;
};

// The length of a UTF-8 text in UTF-16 units, the count text lengths use across the game: a character
// beyond the basic plane (an emoji) is two, a byte that is not UTF-8 is one.
size_t Utf16Length(std::string_view text);

// Composite formatting: "{0}", "{1:0.##}", "{0,-5}", "{0,8:N2}"; "{{" and "}}" write braces. Alignment
// pads to a width in UTF-16 units. A malformed item or an index without an argument throws FormatError.
std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> args);
inline std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    return FormatList(*Culture::Current(), format, args);
}

template <typename... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(culture, format, list);
}

template <typename... Args> std::string Format(std::string_view format, const Args&... args) {
    return Format(*Culture::Current(), format, args...);
}

} // namespace engine
