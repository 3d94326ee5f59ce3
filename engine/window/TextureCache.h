#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/window/GlProgram.h"

namespace engine {

class Sprite;
struct TextureImage;

// An uploaded image and its size in pixels.
struct GlImage {
    GlTexture texture;
    int width = 1;
    int height = 1;
    bool placeholder = false;
};

// Images the renderers draw, loaded once from PNG files under the content folder. A sprite asset
// "ui/Icon" draws "ui/Icon.png"; a material texture names its file the same way (without the
// extension), or an image that came inside a model file (TextureImages). A file that is missing or unreadable
// draws a magenta checkerboard and is reported once. A sprite made at run time (no file) and no sprite at all
// draw plain white.
class TextureCache {
public:
    explicit TextureCache(std::filesystem::path contentFolder);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    const GlImage& white() const { return *m_White; }
    const GlImage& placeholder() const { return *m_Placeholder; }
    const GlImage& ForSprite(const Sprite* sprite);
    const GlImage& ForTextureName(const std::string& name);
    // The image of a file, loaded on first use; `label` names it in the report.
    const GlImage& FromFile(const std::filesystem::path& file);

    // RGBA pixels (rows from the top) as a texture, with linear filtering and the given wrap.
    static std::unique_ptr<GlImage> Upload(const std::uint8_t* rgba, int width, int height, bool repeat);

private:
    std::filesystem::path m_Root;
    std::unique_ptr<GlImage> m_White;
    std::unique_ptr<GlImage> m_Placeholder;
    std::map<std::string, std::unique_ptr<GlImage>> m_Files;
    std::map<std::string, std::pair<std::shared_ptr<const TextureImage>, std::unique_ptr<GlImage>>> m_Images;
};

} // namespace engine
