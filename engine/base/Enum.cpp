/*
 * Converts enum values to text and back, and keeps a mutex-guarded table that finds enum types by
 * qualified name. Values travel as int64_t while the range is a signed minimum and an unsigned
 * maximum, so a uint64_t value above the signed range is held wrapped to a negative number.
 * Parsing trims the text, tries the declared names first and then reads a number. The table stores
 * bare pointers, so a registered EnumType must outlive every lookup.
 */
#include "engine/base/Enum.h"

#include "engine/base/Error.h"

#include <charconv>
#include <map>
#include <mutex>

namespace engine {

EnumType::EnumType(std::string qualifiedName, const std::type_info& type, std::vector<Entry> entries,
                   std::int64_t min, std::uint64_t max)
    : m_QualifiedName(std::move(qualifiedName)), m_Type(&type), m_Entries(std::move(entries)), m_Min(min),
      m_Max(max) {}

std::optional<std::string_view> EnumType::NameOf(std::int64_t value) const noexcept {
    for (const Entry& entry : m_Entries) {
        if (entry.value == value) return entry.name;
    }
    return std::nullopt;
}

std::string EnumType::Text(std::int64_t value) const {
    if (const auto name = NameOf(value)) return std::string(*name);
    // Unsigned enums print their number unsigned.
    return m_Min == 0 ? std::to_string(static_cast<std::uint64_t>(value)) : std::to_string(value);
}

std::optional<std::int64_t> EnumType::ParseNumber(std::string_view text, bool& outOfRange) const noexcept {
    outOfRange = false;
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Requiring a digit here rejects empty text, a lone sign and a doubled sign such as "+-5".
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (end != text.data() + text.size()) {
        // Digits followed by anything else is not a number (and no value name starts with a digit).
        if (error == std::errc::result_out_of_range) outOfRange = true;
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        outOfRange = true;
        return std::nullopt;
    }
    if (negative) {
        if (magnitude == 0) return 0;
        // With m_Min = -128 this gives 127 + 1 = 128, so "-128" passes and "-129" is out of range;
        // negating the int64_t minimum directly would overflow.
        const auto limit = static_cast<std::uint64_t>(-(m_Min + 1)) + 1; // |min| without overflow
        if (m_Min >= 0 || magnitude > limit) {
            outOfRange = true;
            return std::nullopt;
        }
        // Unsigned subtraction wraps, so a magnitude of 5 becomes 2^64 - 5 and casts to -5; this
        // also reaches the int64_t minimum.
        return static_cast<std::int64_t>(0 - magnitude);
    }
    if (magnitude > m_Max) {
        outOfRange = true;
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

std::optional<std::int64_t> EnumType::TryParse(std::string_view text) const noexcept {
    text = detail::TrimName(text);
    for (const Entry& entry : m_Entries) {
        if (entry.name == text) return entry.value;
    }
    bool outOfRange = false;
    // The range flag is dropped: a number out of range and an unknown name both give none.
    return ParseNumber(text, outOfRange);
}

std::int64_t EnumType::Parse(std::string_view text) const {
    const std::string_view trimmed = detail::TrimName(text);
    for (const Entry& entry : m_Entries) {
        if (entry.name == trimmed) return entry.value;
    }
    // The flag picks the error below: for an int8_t enum "300" is out of range, while an unknown
    // name is not found.
    bool outOfRange = false;
    if (const auto number = ParseNumber(trimmed, outOfRange)) return *number;
    if (outOfRange) {
        throw ArgumentOutOfRangeError("Value '" + std::string(text) + "' is outside the range of enum '" +
                                      m_QualifiedName + "'");
    }
    if (trimmed.empty()) {
        throw ArgumentError("Must specify a value name or number of enum '" + m_QualifiedName + "'");
    }
    throw ArgumentError("Requested value '" + std::string(text) + "' was not found in enum '" +
                        m_QualifiedName + "'");
}

namespace {

struct EnumTable {
    std::mutex mutex;
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, const EnumType*, std::less<>> byName;
};

EnumTable& Enums() {
    static EnumTable table;
    return table;
}

} // namespace

void RegisterEnumType(const EnumType& type) {
    EnumTable& table = Enums();
    const std::lock_guard lock(table.mutex);
    // emplace keeps an existing entry, so registering the same object again changes nothing, and a
    // different object under that name throws.
    const auto [it, added] = table.byName.emplace(type.qualifiedName(), &type);
    if (!added && it->second != &type) {
        throw ArgumentError("Enum name '" + type.qualifiedName() +
                            "' is already registered for another enum");
    }
}

const EnumType* FindEnumType(std::string_view qualifiedName) {
    EnumTable& table = Enums();
    const std::lock_guard lock(table.mutex);
    const auto it = table.byName.find(qualifiedName);
    return it == table.byName.end() ? nullptr : it->second;
}

} // namespace engine
