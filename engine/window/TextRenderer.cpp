/*
 * Draws text elements into images with SDL_ttf, uploads them as textures and works out where they
 * sit in their rectangles. Render looks for a cached image under a key made of what affects the
 * picture, and calls Rasterize only when there is none. Rasterize splits the text into runs,
 * measures them as pieces, wraps those into lines and paints them on one canvas. Layout happens in
 * device pixels and the resulting size is divided back into the rectangle's units. EndFrame
 * belongs after a frame's last Render, because it drops the images that were not asked for since
 * the previous call.
 */
#include "engine/window/TextRenderer.h"

#include "engine/assets/DataAsset.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/window/RichTextRuns.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr const char* k_FontFolder = "/usr/share/fonts/truetype/dejavu/";

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A word with the spaces after it, a line break, or an inline sprite, measured in pixels.
struct Piece {
    std::string text;
    // Borrowed from the renderer's font cache, which closes it; a piece must not outlive the
    // renderer.
    TTF_Font* font = nullptr;
    Color color;
    std::string sprite;
    bool lineBreak = false;
    int width = 0;
    int height = 0;
    int ascent = 0;
    // Raised above the line by this many pixels (<voffset>).
    int raise = 0;
};

// Ascent and descent are the line's reach above and below its baseline, raised pieces included.
struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int height = 0;
    int ascent = 0;
    int descent = 0;
};

// Clamping first keeps out-of-range colours from wrapping round in 8 bits. The result is rounded:
// 0.5 * 255 = 127.5 becomes 128.
SDL_Color ToSdl(const Color& c) {
    auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Splits after runs of spaces, so "one  two\nthree" becomes "one  ", "two", "\n" and "three".
// Spaces stay in the pieces, so joining them gives the text back. Working by bytes does not break
// UTF-8, as a space or newline byte never occurs inside a longer character.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == '\n') {
            if (!word.empty()) words.push_back(word);
            words.emplace_back("\n");
            word.clear();
            continue;
        }
        if (c != ' ' && !word.empty() && word.back() == ' ') {
            words.push_back(word);
            word.clear();
        }
        word.push_back(c);
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// Greedy wrapping: with a limit of 100, pieces of 60 and 30 share a line (90) and a following 20
// starts the next. A limit of 0 or less turns wrapping off.
std::vector<Line> Wrap(const std::vector<Piece>& pieces, int maxWidth) {
    std::vector<Line> lines(1);
    for (const Piece& piece : pieces) {
        if (piece.lineBreak) {
            // An empty line still takes a line's height.
            if (lines.back().height == 0) {
                lines.back().height = piece.height;
                lines.back().ascent = piece.ascent;
            }
            lines.emplace_back();
            continue;
        }
        Line* line = &lines.back();
        // A line with no pieces yet accepts anything, so a word wider than the limit gets its own
        // line and overflows instead of opening empty lines for ever.
        if (maxWidth > 0 && !line->pieces.empty() && line->width + piece.width > maxWidth) {
            lines.emplace_back();
            line = &lines.back();
        }
        line->pieces.push_back(piece);
        line->width += piece.width;
        // A raise moves reach from below the baseline to above it. A piece 20 high with ascent 15
        // reaches 15 up and 5 down; raised by 4 it reaches 19 up and 1 down. Both on one line make
        // it 19 + 5 = 24 high.
        line->ascent = std::max(line->ascent, piece.ascent + piece.raise);
        line->descent = std::max(line->descent, piece.height - piece.ascent - piece.raise);
        line->height = line->ascent + line->descent;
    }
    return lines;
}

// Relies on TextAlignment being numbered row by row from the top, three to a row from the left:
// value 5 is column 2 (right) and row 1 (middle).
int Column(TextAlignment a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAlignment a) {
    return static_cast<int>(a) / 3;
}

// The sprite asset of that name (the stem of its file), if content has one.
const Sprite* FindSprite(const std::string& name) {
    // Walks through the loaded assets and takes the first match. This runs when a text is
    // rasterized, not when its cached image is reused.
    for (DataAsset* asset : detail::AssetStore::All()) {
        if (auto* sprite = dynamic_cast<Sprite*>(asset); sprite != nullptr && sprite->name() == name)
            return sprite;
    }
    return nullptr;
}

// The image is read from disk on each call and stretched to fill the given rectangle. The
// rectangle is a copy, since SDL's blits write the clipped area back into it.
void DrawSprite(SDL_Surface* target, const Piece& piece, const std::filesystem::path& content, SDL_Rect at) {
    const Sprite* sprite = FindSprite(piece.sprite);
    Surface image;
    if (sprite != nullptr && !sprite->assetPath().empty()) {
        image.reset(IMG_Load((content / (sprite->assetPath() + ".png")).c_str()));
    }
    if (!image) {
        // The same magenta as a missing image elsewhere, and reported once like one.
        static std::set<std::string> s_Reported;
        // insert reports true only for a name not seen before, so a sprite missing in many texts
        // is logged once in the process.
        if (s_Reported.insert(piece.sprite).second) {
            Log::Warning("Inline sprite \"" + piece.sprite +
                         "\" has no sprite asset with an image; drawing a " + "placeholder in its place");
        }
        SDL_FillRect(target, &at, SDL_MapRGBA(target->format, 255, 0, 255, 255));
        return;
    }
    // Copies the pixels with their alpha as they are; blending would mix them with the empty
    // canvas.
    SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(image.get(), nullptr, target, &at);
}

// Alpha is left out because Rasterize draws fully opaque, so a text that is fading keeps one
// image. Whatever else starts to affect the picture has to be added here, or a stale image is
// shown. The text comes last, so a '|' inside it cannot be mistaken for a separator.
std::string CacheKey(const TextBase& text, float pixelScale, bool markup) {
    const Color c = text.drawnColor();
    const RectTransform* rect = text.rectTransform();
    const Vector2 size = rect != nullptr ? rect->rectSize() : Vector2{};
    char head[160];
    std::snprintf(head, sizeof head, "%d|%.3f|%.3f|%d|%d|%d|%.1f|%.1f|%d|", markup ? 1 : 0, text.fontSize(),
                  pixelScale, ToSdl(c).r, ToSdl(c).g, ToSdl(c).b, size.x, size.y,
                  static_cast<int>(text.alignment()));
    return head + text.text();
}

} // namespace

TextRenderer::TextRenderer(std::filesystem::path contentFolder) : m_Content(std::move(contentFolder)) {
    // Counted by SDL2_ttf: each renderer's Init is matched by its Quit.
    m_Ready = TTF_Init() == 0;
    if (!m_Ready) Log::Error(std::string("Texts cannot be drawn: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : m_Fonts)
        TTF_CloseFont(font);
    m_Images.clear();
    if (m_Ready) TTF_Quit();
}

std::filesystem::path TextRenderer::FontFile(bool bold) {
    return std::filesystem::path(k_FontFolder) / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

TTF_Font* TextRenderer::Font(int pixels, bool bold, bool italic) {
    pixels = std::clamp(pixels, 1, 512);
    // The two low bits hold the style, so sizes cannot collide: 14 pixels bold italic is 14 * 4 +
    // 2 + 1 = 59. Bold is a font file of its own, while italic is a slant set on the opened font.
    const int key = pixels * 4 + (bold ? 2 : 0) + (italic ? 1 : 0);
    if (auto found = m_Fonts.find(key); found != m_Fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(FontFile(bold).c_str(), pixels);
    if (font == nullptr) {
        Log::Error("Font " + FontFile(bold).string() + " cannot be opened: " + TTF_GetError());
        return nullptr;
    }
    if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    m_Fonts.emplace(key, font);
    return font;
}

// Returns an empty result when there is nothing to draw, which includes a failed rasterization.
TextRenderer::Placed TextRenderer::Render(const TextBase& text, float pixelScale) {
    if (!m_Ready || text.text().empty() || pixelScale <= 0.0f) return {};
    const bool markup = dynamic_cast<const RichText*>(&text) != nullptr;
    const std::string key = CacheKey(text, pixelScale, markup);
    auto found = m_Images.find(key);
    if (found == m_Images.end()) {
        // Empty results are cached too, so a text that cannot be drawn is not tried again while it
        // stays in use.
        found = m_Images.emplace(key, Rasterize(text, pixelScale)).first;
    }
    Cached& cached = *found->second;
    cached.used = true;
    if (!cached.image) return {};
    const RectTransform* rect = text.rectTransform();
    const Rect box = rect != nullptr ? rect->rect() : Rect();
    const float w = cached.width;
    const float h = cached.height;
    const int column = Column(text.alignment());
    const int row = Row(text.alignment());
    // A centred text 50 wide in a box starting at 100 and 200 wide begins at 100 + 150 * 0.5 =
    // 175. A text larger than its box sticks out; nothing is clipped here.
    const float x =
        column == 0 ? box.xMin() : (column == 1 ? box.xMin() + (box.width() - w) * 0.5f : box.xMax() - w);
    // y grows upwards, so the top row hangs from yMax and the bottom row rests on yMin.
    const float y =
        row == 0 ? box.yMax() - h : (row == 1 ? box.yMin() + (box.height() - h) * 0.5f : box.yMin());
    // The image stays in the cache, so the pointer must not be kept past the EndFrame that may
    // drop it.
    return {cached.image.get(), Rect(x, y, w, h)};
}

std::unique_ptr<TextRenderer::Cached> TextRenderer::Rasterize(const TextBase& text, float pixelScale) {
    const bool markup = dynamic_cast<const RichText*>(&text) != nullptr;
    Color base = text.drawnColor();
    // This sets only the starting colour; a <color> tag with its own alpha still has it drawn into
    // the image.
    base.a = 1.0f;
    std::vector<Piece> pieces;
    for (const TextRun& run : RichTextRuns::Parse(text.text(), text.fontSize(), base, markup)) {
        TTF_Font* font = Font(static_cast<int>(std::lround(run.size * pixelScale)), run.bold, run.italic);
        // One font that does not open leaves the whole text empty, rather than drawn with gaps.
        if (font == nullptr) return std::make_unique<Cached>();
        const int height = TTF_FontHeight(font);
        const int ascent = TTF_FontAscent(font);
        const int raise = static_cast<int>(std::lround(run.voffset * pixelScale));
        if (!run.sprite.empty()) {
            // An inline sprite is a square as high as the font at that point, and it wraps like a
            // word.
            pieces.push_back({{}, font, run.color, run.sprite, false, height, height, ascent, raise});
            continue;
        }
        for (const std::string& word : Words(run.text)) {
            Piece piece{word, font, run.color, {}, word == "\n", 0, height, ascent, raise};
            // A line break has no width of its own and keeps 0; its font height is still needed
            // for empty lines.
            if (!piece.lineBreak) TTF_SizeUTF8(font, word.c_str(), &piece.width, nullptr);
            pieces.push_back(std::move(piece));
        }
    }
    const RectTransform* rect = text.rectTransform();
    // The limit is the rectangle's width in device pixels, rounded: 100.3 at scale 1.5 is 150.45,
    // so 150. Without a rectangle it is 0, which means no wrapping.
    const int maxWidth =
        rect != nullptr ? static_cast<int>(std::floor(rect->rectSize().x * pixelScale + 0.5f)) : 0;
    const std::vector<Line> lines = Wrap(pieces, maxWidth);
    int width = 0;
    int height = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        height += line.height;
    }
    auto cached = std::make_unique<Cached>();
    // Text that measures to nothing ends here, before a surface of no size is asked for.
    if (width <= 0 || height <= 0) return cached;
    // On a little-endian machine this format lies in memory as R, G, B, A bytes. At four bytes a
    // pixel the rows need no padding, which matters because Upload is told only the width and
    // height.
    Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!canvas) return cached;
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    int top = 0;
    const int column = Column(text.alignment());
    for (const Line& line : lines) {
        // Lines are aligned within the widest line here, and Render then aligns the whole image in
        // the box. A centred line of 60 in an image of 100 starts at 20.
        int x = column == 0 ? 0 : (column == 1 ? (width - line.width) / 2 : width - line.width);
        for (const Piece& piece : line.pieces) {
            // Puts the pieces on a common baseline. On a line with ascent 19, a piece with ascent
            // 15 starts 4 pixels below the line's top, and the same piece raised by 4 starts right
            // at it.
            SDL_Rect at{x, top + line.ascent - piece.ascent - piece.raise, piece.width, piece.height};
            if (!piece.sprite.empty()) {
                DrawSprite(canvas.get(), piece, m_Content, at);
            } else if (!piece.text.empty()) {
                Surface glyphs(TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), ToSdl(piece.color)));
                if (glyphs) {
                    // Glyph edges carry partial alpha. Blending them onto the transparent black
                    // canvas would darken them, so colour and alpha are copied unchanged.
                    SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
                    SDL_BlitSurface(glyphs.get(), nullptr, canvas.get(), &at);
                }
            }
            x += piece.width;
        }
        top += line.height;
    }
    cached->image =
        TextureCache::Upload(static_cast<const std::uint8_t*>(canvas->pixels), width, height, false);
    // Back to the rectangle's units, in which Render places the image: 150 pixels at scale 1.5 are
    // 100.
    cached->width = static_cast<float>(width) / pixelScale;
    cached->height = static_cast<float>(height) / pixelScale;
    return cached;
}

void TextRenderer::EndFrame() {
    for (auto it = m_Images.begin(); it != m_Images.end();) {
        if (!it->second->used) {
            // erase returns the next entry, so the iterator advances only in the other branch.
            // Entries that stay have their mark cleared and must be rendered again before the next
            // call to survive it.
            it = m_Images.erase(it);
        } else {
            it->second->used = false;
            ++it;
        }
    }
}

} // namespace engine
