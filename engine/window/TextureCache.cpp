/*
 * Turns sprites, material texture names and file paths into GL textures that the cache owns, so
 * callers only borrow the returned references. ForSprite and ForTextureName settle on plain white,
 * on pixels from a model file, or on a path for FromFile, which keeps one entry per path. Textures
 * are made through Upload, which needs a current GL context; the constructor already uploads white
 * and the checkerboard, so lookups have both to fall back on.
 */
#include "engine/window/TextureCache.h"

#include "engine/log/Log.h"
#include "engine/render/TextureImages.h"
#include "engine/ui/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>

namespace engine {
namespace {

std::unique_ptr<GlImage> Checkerboard() {
    constexpr int k_Side = 8;
    std::array<std::uint8_t, k_Side * k_Side * 4> pixels{};
    for (int y = 0; y < k_Side; ++y) {
        for (int x = 0; x < k_Side; ++x) {
            // Squares are two pixels wide: pixel (3, 0) gives 1 + 0, which is odd, so it is black.
            const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            std::uint8_t* p = &pixels[static_cast<size_t>((y * k_Side + x) * 4)];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    auto image = TextureCache::Upload(pixels.data(), k_Side, k_Side, true);
    glBindTexture(GL_TEXTURE_2D, image->texture.get());
    // Sharp squares, so the placeholder reads as one at any size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    image->placeholder = true;
    return image;
}

// The file as RGBA rows from the top, or nothing with the reason.
std::unique_ptr<GlImage> LoadPng(const std::filesystem::path& file, std::string& reason) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        reason = IMG_GetError();
        return nullptr;
    }
    // The format is named by packed value: on a little-endian machine its bytes lie in memory as
    // R, G, B, A, the order Upload passes to GL.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        reason = SDL_GetError();
        return nullptr;
    }
    // A surface row may be padded up to its pitch, so rows are copied one by one into a tight
    // buffer.
    std::vector<std::uint8_t> rows(static_cast<size_t>(rgba->w * rgba->h * 4));
    for (int y = 0; y < rgba->h; ++y) {
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(src, src + rgba->w * 4, rows.begin() + y * rgba->w * 4);
    }
    auto image = TextureCache::Upload(rows.data(), rgba->w, rgba->h, true);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

TextureCache::TextureCache(std::filesystem::path contentFolder) : m_Root(std::move(contentFolder)) {
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    m_White = Upload(white.data(), 1, 1, true);
    m_Placeholder = Checkerboard();
}

TextureCache::~TextureCache() = default;

std::unique_ptr<GlImage> TextureCache::Upload(const std::uint8_t* rgba, int width, int height, bool repeat) {
    auto image = std::make_unique<GlImage>();
    image->texture = GlTexture(gl::NewTexture());
    image->width = width;
    image->height = height;
    glBindTexture(GL_TEXTURE_2D, image->texture.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows from the top go in as they are, so t = 0 is the top row; the shaders sample at 1 - v.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // No mipmaps are uploaded, and GL's default minifying filter would need them for the texture
    // to be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return image;
}

const GlImage& TextureCache::ForSprite(const Sprite* sprite) {
    if (sprite == nullptr || sprite->assetPath().empty()) return *m_White;
    return FromFile(m_Root / (sprite->assetPath() + ".png"));
}

const GlImage& TextureCache::ForTextureName(const std::string& name) {
    if (name.empty()) return *m_White;
    // Pixels that came inside a model file, uploaded once per image.
    if (auto image = TextureImages::Find(name)) {
        auto& slot = m_Images[name];
        // The slot shares ownership of the source image, so its address cannot be reused while it
        // is compared here. When another image appears under the name, the old texture is freed
        // and references returned earlier for that name end with it.
        if (slot.first != image) {
            slot.first = image;
            slot.second = Upload(image->rgba.data(), image->width, image->height, true);
        }
        return *slot.second;
    }
    return FromFile(m_Root / (name + ".png"));
}

const GlImage& TextureCache::FromFile(const std::filesystem::path& file) {
    const std::string key = file.string();
    auto found = m_Files.find(key);
    if (found != m_Files.end()) return found->second ? *found->second : *m_Placeholder;
    std::string reason;
    std::unique_ptr<GlImage> image = LoadPng(file, reason);
    if (!image) {
        Log::Warning("Image " + key + " cannot be read (" + reason + "); drawing a placeholder in its place");
    }
    const GlImage& result = image ? *image : *m_Placeholder;
    // A failed load is stored as null, so the file is neither read nor reported again. Moving the
    // pointer leaves the image where it is, so `result` stays valid.
    m_Files.emplace(key, std::move(image));
    return result;
}

} // namespace engine
