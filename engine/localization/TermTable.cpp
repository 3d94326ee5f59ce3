/*
 * Turns CSV text into a lookup table from term key to translated text. CsvReader walks the text
 * once and hands out one row at a time; Parse takes the first row as the header, finds its two
 * columns there and stores the rows after it. Malformed input throws ContentError with source and
 * line, and since the table is built in a local variable, a caller never receives a half-filled
 * one.
 */
#include "engine/localization/TermTable.h"

#include "engine/base/Error.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {

namespace {

struct CsvRow {
    std::vector<std::string> fields;
    int line = 0; // line where the row starts, from 1
};

// Holds views only, so the text and the source name must outlive the reader. Fields are copied out
// as strings and do not depend on them.
class CsvReader {
public:
    CsvReader(std::string_view text, std::string_view source) : m_Text(text), m_Source(source) {
        if (m_Text.starts_with("\xEF\xBB\xBF")) m_Text.remove_prefix(3);
    }

    // Each row has at least one field: a blank line gives a single empty one. A line break at the
    // very end of the text adds no extra row, while text ending in "a," gives two fields, the
    // second empty.
    bool Next(CsvRow& row) {
        if (m_Pos >= m_Text.size()) return false;
        row.fields.clear();
        row.line = m_Line;
        while (true) {
            row.fields.push_back(ReadField());
            if (m_Pos >= m_Text.size()) return true;
            const char c = m_Text[m_Pos++];
            if (c == ',') continue;
            // Takes "\r\n" as one line break, so the line is counted once and no blank row appears
            // between the two characters.
            if (c == '\r' && m_Pos < m_Text.size() && m_Text[m_Pos] == '\n') ++m_Pos;
            ++m_Line;
            return true;
        }
    }

private:
    std::string ReadField() {
        if (m_Pos < m_Text.size() && m_Text[m_Pos] == '"') return ReadQuoted();
        const std::size_t start = m_Pos;
        while (m_Pos < m_Text.size() && m_Text[m_Pos] != ',' && m_Text[m_Pos] != '\n' &&
               m_Text[m_Pos] != '\r')
            ++m_Pos;
        return std::string(m_Text.substr(start, m_Pos - start));
    }

    std::string ReadQuoted() {
        // Kept because m_Line moves on with line breaks inside the field; an unterminated quote is
        // reported where it opened, not at the end of the text.
        const int startLine = m_Line;
        ++m_Pos; // opening quote
        std::string field;
        while (true) {
            if (m_Pos >= m_Text.size())
                throw ContentError(std::string(m_Source) + ":" + std::to_string(startLine) +
                                   ": unterminated quoted field");
            const char c = m_Text[m_Pos++];
            if (c == '"') {
                // A doubled quote stands for one quote character, so "a""b" in the source reads as
                // a"b. A single one closes the field.
                if (m_Pos < m_Text.size() && m_Text[m_Pos] == '"') {
                    field += '"';
                    ++m_Pos;
                    continue;
                }
                break;
            }
            if (c == '\n') ++m_Line;
            field += c;
        }
        // Only a comma, a line break or the end of the text may follow the closing quote, and Next
        // relies on this when it consumes one character as the separator.
        if (m_Pos < m_Text.size() && m_Text[m_Pos] != ',' && m_Text[m_Pos] != '\n' && m_Text[m_Pos] != '\r')
            throw ContentError(std::string(m_Source) + ":" + std::to_string(m_Line) +
                               ": text after a closing quote");
        return field;
    }

    std::string_view m_Text;
    std::string_view m_Source;
    std::size_t m_Pos = 0;
    int m_Line = 1;
};

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters: std::tolower is undefined for negative values, which a plain
               // char can hold for bytes of UTF-8 text.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::size_t ColumnOf(const CsvRow& header, std::string_view name, std::string_view source) {
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        if (SameName(header.fields[i], name)) return i;
    }
    throw ContentError(std::string(source) + ":1: the header has no \"" + std::string(name) + "\" column");
}

} // namespace

TermTable TermTable::Parse(std::string_view csv, std::string_view sourceName) {
    CsvReader reader(csv, sourceName);
    CsvRow row;
    if (!reader.Next(row)) throw ContentError(std::string(sourceName) + ":1: no header row");
    const std::size_t keyColumn = ColumnOf(row, "Key", sourceName);
    const std::size_t textColumn = ColumnOf(row, "Text", sourceName);

    TermTable table;
    while (reader.Next(row)) {
        // Rows may be shorter than the header, so the column is checked before it is read. This
        // also skips blank lines.
        if (keyColumn >= row.fields.size() || row.fields[keyColumn].empty()) continue;
        // A row without its text column still defines the key, with an empty text; Find then
        // returns an empty view, not nullopt.
        std::string text = textColumn < row.fields.size() ? row.fields[textColumn] : std::string();
        // emplace leaves an existing entry untouched, so a repeated key is detected here rather
        // than overwriting the earlier text.
        const auto [it, added] = table.m_Texts.emplace(row.fields[keyColumn], std::move(text));
        if (!added)
            throw ContentError(std::string(sourceName) + ":" + std::to_string(row.line) + ": the key \"" +
                               it->first + "\" is given twice");
    }
    return table;
}

std::optional<std::string_view> TermTable::Find(std::string_view key) const {
    const auto it = m_Texts.find(key);
    if (it == m_Texts.end()) return std::nullopt;
    // The view points into the stored string and is valid only until that term is replaced or the
    // table is destroyed.
    return std::string_view(it->second);
}

void TermTable::Set(std::string key, std::string text) {
    m_Texts.insert_or_assign(std::move(key), std::move(text));
}

} // namespace engine
