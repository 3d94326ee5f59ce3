/*
 * Turns a marked-up string into a flat list of styled runs. Parse scans for tags and hands the
 * plain text between them and the tag bodies to a Parser in reading order. The Parser keeps the
 * current style as stacks and counters: opening tags push, closing tags pop, and text takes a copy
 * of whatever is on top at that moment. Order therefore matters, as text has to be handed over
 * before the tag that follows it changes the style.
 */
#include "engine/window/RichTextRuns.h"

#include <cstdlib>
#include <map>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strips one pair of matching quotes. A lone quote or a mismatched pair is returned unchanged, and
// the size check keeps a single quote character from matching itself.
std::string Unquoted(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The value of `key="..."` inside a tag body, or empty.
std::string Attribute(const std::string& body, const std::string& key) {
    // For the body sprite="Atlas" name="X", the key "name" gives X. A quoted value may contain
    // spaces and runs to the end of the body if its quote is not closed; an unquoted one stops at
    // the first space.
    const size_t at = body.find(key + "=");
    if (at == std::string::npos) return {};
    size_t start = at + key.size() + 1;
    if (start < body.size() && (body[start] == '"' || body[start] == '\'')) {
        const char quote = body[start];
        const size_t end = body.find(quote, start + 1);
        return body.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    }
    const size_t end = body.find(' ', start);
    return body.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The bottom entry of each stack is the text's own value and is never popped, so back() is always
// valid. Bold and italic are counters, so nested <b> tags need as many closings before the text
// turns regular.
struct Style {
    std::vector<float> sizes;
    std::vector<float> voffsets{0.0f};
    std::vector<Color> colors;
    int bold = 0;
    int italic = 0;
};

class Parser {
public:
    Parser(float size, const Color& color) {
        m_Style.sizes.push_back(size);
        m_Style.colors.push_back(color);
    }

    void Text(const std::string& text) {
        if (text.empty()) return;
        TextRun run = Current();
        // Joins text to the previous run when nothing visible changed between them: "a<b></b>c"
        // gives the single run "ac". A sprite run never takes text, as its text must stay empty.
        if (!m_Runs.empty() && m_Runs.back().sprite.empty() && SameStyle(m_Runs.back(), run)) {
            m_Runs.back().text += text;
            return;
        }
        run.text = text;
        m_Runs.push_back(std::move(run));
    }

    // Applies a tag; one the UI does not know changes nothing.
    void Tag(const std::string& body) {
        const bool closing = !body.empty() && body.front() == '/';
        // An opening tag's name ends at the first '=' or space, so "color=#fff" gives "color". A
        // closing tag's name is everything after the slash.
        const std::string name = closing ? body.substr(1) : body.substr(0, body.find_first_of("= "));
        if (closing) {
            Close(name);
        } else if (name == "b") {
            ++m_Style.bold;
        } else if (name == "i") {
            ++m_Style.italic;
        } else if (name == "color") {
            // Without an '=' the value is an empty string, which does not parse as a colour, so
            // nothing is pushed.
            const auto c = RichTextRuns::ParseColor(Unquoted(
                body.substr(body.find('=') == std::string::npos ? body.size() : body.find('=') + 1)));
            if (c) m_Style.colors.push_back(*c);
        } else if (name == "size") {
            Size(body);
        } else if (name == "voffset") {
            VOffset(body);
        } else if (name == "sprite") {
            std::string sprite = Attribute(body, "name");
            if (sprite.empty()) sprite = Unquoted(Attribute(body, "sprite"));
            TextRun run = Current();
            // The name attribute wins over the value of sprite=. With neither, "?" keeps the field
            // non-empty, which is what marks the run as a sprite.
            run.sprite = sprite.empty() ? std::string("?") : sprite;
            m_Runs.push_back(std::move(run));
        }
    }

    std::vector<TextRun> Take() { return std::move(m_Runs); }

private:
    // The guards make a closing tag without an opening one harmless: counters stop at 0 and stacks
    // keep their base value.
    void Close(const std::string& name) {
        if (name == "b" && m_Style.bold > 0) --m_Style.bold;
        if (name == "i" && m_Style.italic > 0) --m_Style.italic;
        if (name == "color" && m_Style.colors.size() > 1) m_Style.colors.pop_back();
        if (name == "size" && m_Style.sizes.size() > 1) m_Style.sizes.pop_back();
        if (name == "voffset" && m_Style.voffsets.size() > 1) m_Style.voffsets.pop_back();
    }

    // strtof stops at the unit, which decides the scale. In a run of size 20, "5" raises by 5
    // pixels, while "0.5em" and "50%" both raise by 10. A value with no number or with another
    // unit pushes nothing.
    void VOffset(const std::string& body) {
        const size_t eq = body.find('=');
        if (eq == std::string::npos) return;
        const std::string value = Unquoted(body.substr(eq + 1));
        char* end = nullptr;
        const float number = std::strtof(value.c_str(), &end);
        if (end == value.c_str()) return;
        const std::string unit = end;
        const float size = m_Style.sizes.back();
        if (unit.empty() || unit == "px") {
            m_Style.voffsets.push_back(number);
        } else if (unit == "em") {
            m_Style.voffsets.push_back(number * size);
        } else if (unit == "%") {
            m_Style.voffsets.push_back(number * size / 100.0f);
        }
    }

    void Size(const std::string& body) {
        const size_t eq = body.find('=');
        if (eq == std::string::npos) return;
        const std::string value = Unquoted(body.substr(eq + 1));
        char* end = nullptr;
        const float number = std::strtof(value.c_str(), &end);
        if (end == value.c_str() || number <= 0.0f) return;
        const bool percent = *end == '%';
        // A percentage is taken of the text's base size, not of the enclosing <size>: with base
        // 20, <size=150%> inside <size=40> gives 30. Voffset differs, as it uses the size in
        // force.
        m_Style.sizes.push_back(percent ? m_Style.sizes.front() * number / 100.0f : number);
    }

    TextRun Current() const {
        TextRun run;
        run.size = m_Style.sizes.back();
        run.color = m_Style.colors.back();
        run.bold = m_Style.bold > 0;
        run.italic = m_Style.italic > 0;
        run.voffset = m_Style.voffsets.back();
        return run;
    }

    static bool SameStyle(const TextRun& a, const TextRun& b) {
        return a.size == b.size && a.color == b.color && a.bold == b.bold && a.italic == b.italic &&
               a.voffset == b.voffset;
    }

    Style m_Style;
    std::vector<TextRun> m_Runs;
};

} // namespace

std::optional<Color> RichTextRuns::ParseColor(const std::string& text) {
    static const std::map<std::string, Color> k_Names = {
        {"red", {1, 0, 0, 1}},         {"green", {0, 1, 0, 1}},        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.647f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    // Names are matched exactly, so "Red" is not found; anything that is not a name must start
    // with '#'.
    if (auto named = k_Names.find(text); named != k_Names.end()) return named->second;
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string hex = text.substr(1);
    std::vector<int> digits;
    for (char c : hex) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        digits.push_back(d);
    }
    // Reads two digits from position i. In "#FF8000" the green pair starts at 2: 8 * 16 + 0 = 128,
    // giving 128 / 255, about 0.502.
    auto channel = [&](size_t i) { return static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255.0f; };
    if (digits.size() == 3) {
        // A single digit stands for itself doubled, and d * 17 equals d * 16 + d: F gives 255 and
        // 8 gives 136. Alpha is 1.
        return Color(static_cast<float>(digits[0] * 17) / 255.0f, static_cast<float>(digits[1] * 17) / 255.0f,
                     static_cast<float>(digits[2] * 17) / 255.0f, 1.0f);
    }
    if (digits.size() == 6) return Color(channel(0), channel(2), channel(4), 1.0f);
    if (digits.size() == 8) return Color(channel(0), channel(2), channel(4), channel(6));
    return std::nullopt;
}

std::vector<TextRun> RichTextRuns::Parse(const std::string& text, float size, const Color& color,
                                         bool markup) {
    Parser parser(size, color);
    if (!markup) {
        parser.Text(text);
        return parser.Take();
    }
    std::string pending;
    for (size_t i = 0; i < text.size(); ++i) {
        // Any '<' with a '>' somewhere after it is read as a tag, so "a < b > c" loses its middle
        // part.
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // An unclosed tag hides the rest, as the UI model measures it.
            if (close == std::string::npos) break;
            {
                // The text collected so far belongs to the old style, so it is flushed before the
                // tag is applied. Setting i to the '>' lets the loop's own step move past it.
                parser.Text(pending);
                pending.clear();
                parser.Tag(text.substr(i + 1, close - i - 1));
                i = close;
                continue;
            }
        }
        pending.push_back(text[i]);
    }
    // Also reached after an unclosed tag, so the text before that tag is kept.
    parser.Text(pending);
    return parser.Take();
}

} // namespace engine
