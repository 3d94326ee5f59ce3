#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/window/TextureCache.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextBase;

// Texts drawn through SDL2_ttf with the DejaVu fonts: each text becomes one image, laid out in its
// rectangle (words wrap at its width, lines split at line breaks, placed by its alignment), with
// rich-text runs in their own size, colour and style and inline sprites from the content folder.
// Images are kept while the text, size, colour and rectangle stay the same; EndFrame drops those
// not drawn this frame.
class TextRenderer {
public:
    explicit TextRenderer(std::filesystem::path contentFolder);
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer();

    struct Placed {
        const GlImage* image = nullptr;
        Rect area; // where the image goes, in the text's rectangle space
    };
    // The text's image at `pixelScale` screen pixels per rectangle unit; no image for empty text.
    Placed Render(const TextBase& text, float pixelScale);
    void EndFrame();

    // The font file the texts use (regular or bold).
    static std::filesystem::path FontFile(bool bold);

private:
    struct Cached {
        std::unique_ptr<GlImage> image;
        float width = 0.0f;
        float height = 0.0f;
        bool used = true;
    };
    TTF_Font* Font(int pixels, bool bold, bool italic);
    std::unique_ptr<Cached> Rasterize(const TextBase& text, float pixelScale);

    std::filesystem::path m_Content;
    std::map<std::string, std::unique_ptr<Cached>> m_Images;
    std::map<int, TTF_Font*> m_Fonts;
    bool m_Ready = false;
};

} // namespace engine
