#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// One piece of styled text: characters with one size, colour and style, or an inline sprite
// (`sprite` names it; its text is empty).
struct TextRun {
    std::string text;
    float size = 14.0f;
    Color color = Color::white();
    bool bold = false;
    bool italic = false;
    std::string sprite;
    // How far the run is raised above the line, in pixels (negative lowers it).
    float voffset = 0.0f;
};

// Splits text into runs. With markup, the tags the UI reads are applied: <b>, <i>, <color=#RRGGBB>,
// <color=#RRGGBBAA> or a colour name (red, green, blue, white, black, yellow, orange, purple, grey),
// <size=N> (pixels) or <size=N%>, <voffset=N> (pixels raised; Nem in the run's size, N% of it),
// each closed by its </tag> (back to the enclosing value),
// and <sprite name="X"> / <sprite="Atlas" name="X"> (an inline sprite). Unknown tags are dropped
// (they take no room, as the UI model measures). Without markup the text is one run.
struct RichTextRuns {
    static std::vector<TextRun> Parse(const std::string& text, float size, const Color& color, bool markup);
    // "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name; nothing when it is neither.
    static std::optional<Color> ParseColor(const std::string& text);
};

} // namespace engine
