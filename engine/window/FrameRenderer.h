#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/window/GlProgram.h"

namespace engine {

class TextureCache;
class TextRenderer;
class UiRenderer;
class WorldRenderer;

// Draws one frame of the engine's records into an off-screen image of the screen's size (Screen):
// the world through its cameras, then the UI on top. The image can be shown in a window, read back
// or written as a PNG. Needs a current OpenGL 3.3 context for its whole life.
class FrameRenderer {
public:
    explicit FrameRenderer(const std::filesystem::path& contentFolder);
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    ~FrameRenderer();

    void Render();
    // Copies the last frame to the window's own framebuffer, scaled to its size.
    void Show(int windowWidth, int windowHeight) const;
    int width() const noexcept { return m_Width; }
    int height() const noexcept { return m_Height; }
    // The colour at a pixel of the last frame, from the bottom-left corner.
    Color Pixel(int x, int y) const;
    // RGBA rows of the last frame, the top row first.
    std::vector<std::uint8_t> ReadPixels() const;
    // Writes the last frame as a PNG; false with the reason in `error`.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

    int worldDrawCalls() const;
    int uiDrawCalls() const;
    UiRenderer& ui() { return *m_Ui; }

private:
    void Resize(int width, int height);

    std::unique_ptr<TextureCache> m_Textures;
    std::unique_ptr<TextRenderer> m_Texts;
    std::unique_ptr<WorldRenderer> m_World;
    std::unique_ptr<UiRenderer> m_Ui;
    GlFramebuffer m_Framebuffer;
    GlRenderbuffer m_Color;
    GlRenderbuffer m_Depth;
    int m_Width = 0;
    int m_Height = 0;
};

} // namespace engine
