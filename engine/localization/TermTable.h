#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// The translated texts of one language, by term key.
//
// Source form: CSV (RFC 4180) in UTF-8, a leading byte-order mark ignored. The first row is the header
// and must name a "Key" and a "Text" column (any order, any case; further columns are ignored). Fields
// may be quoted; a quoted field may hold commas, line breaks and doubled quotes (""). Rows whose key is
// empty are skipped. A key given twice, a missing header column or an unterminated quote is a content
// error naming the source and the line.
class TermTable {
public:
    static TermTable Parse(std::string_view csv, std::string_view sourceName);

    std::optional<std::string_view> Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key).has_value(); }
    std::size_t size() const { return m_Texts.size(); }

    // Adds or replaces one term.
    void Set(std::string key, std::string text);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> m_Texts;
};

} // namespace engine
