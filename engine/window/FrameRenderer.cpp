/*
 * Draws each frame into an offscreen framebuffer, which can then be stretched onto the window,
 * sampled or saved as a PNG. Render sizes the target to Screen, then runs the world and UI passes
 * into it. Show, Pixel, ReadPixels and SavePng read the result, so they need a Render first. All
 * of it issues GL calls and needs a current context.
 */
#include "engine/window/FrameRenderer.h"

#include "engine/input/Input.h"
#include "engine/window/TextRenderer.h"
#include "engine/window/TextureCache.h"
#include "engine/window/UiRenderer.h"
#include "engine/window/WorldRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

// The world and UI renderers receive references to the texture cache and text renderer, which must
// therefore exist first. The declaration order of the members decides that, not the order of this
// list.
FrameRenderer::FrameRenderer(const std::filesystem::path& contentFolder)
    : m_Textures(std::make_unique<TextureCache>(contentFolder)),
      m_Texts(std::make_unique<TextRenderer>(contentFolder)),
      m_World(std::make_unique<WorldRenderer>(*m_Textures)),
      m_Ui(std::make_unique<UiRenderer>(*m_Textures, *m_Texts)) {}

// Defined here because unique_ptr needs the complete renderer types in order to delete them.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Resize(int width, int height) {
    // Makes this cheap to call every frame; the framebuffer test lets the first call through even
    // if the size already matches.
    if (width == m_Width && height == m_Height && m_Framebuffer.get() != 0) return;
    m_Width = width;
    m_Height = height;
    GLuint ids[2] = {0, 0};
    glGenRenderbuffers(2, ids);
    m_Color = GlRenderbuffer(ids[0]);
    m_Depth = GlRenderbuffer(ids[1]);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Color.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth.get());
    // Depth and stencil share one packed buffer, which is why it is attached once, at the combined
    // attachment point.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    m_Framebuffer = GlFramebuffer(framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Color.get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Depth.get());
}

void FrameRenderer::Render() {
    Resize(Screen::width(), Screen::height());
    // Resize may have returned early with another framebuffer still bound.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.get());
    // The UI first collects every canvas: the world pass draws the world-space ones.
    m_Ui->Build();
    m_World->Draw(m_Width, m_Height, m_Ui.get());
    m_Ui->Draw(m_Width, m_Height);
}

void FrameRenderer::Show(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Stretches the frame over the whole window without keeping its aspect: 1280x720 on a
    // 1920x1080 window is scaled by 1.5 both ways.
    glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    // Binds both the read and draw targets back to the offscreen frame, so later GL calls do not
    // land in the window.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.get());
}

// Coordinates outside the frame are moved to the nearest edge. Row 0 is the bottom one, as in
// OpenGL, whereas ReadPixels puts the top row first.
Color FrameRenderer::Pixel(int x, int y) const {
    x = std::clamp(x, 0, std::max(0, m_Width - 1));
    // The inner max keeps the upper bound at 0 or more for an empty frame, as std::clamp needs
    // ordered bounds.
    y = std::clamp(y, 0, std::max(0, m_Height - 1));
    std::uint8_t rgba[4] = {0, 0, 0, 0};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.get());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

std::vector<std::uint8_t> FrameRenderer::ReadPixels() const {
    const size_t row = static_cast<size_t>(m_Width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<size_t>(m_Height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.get());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // OpenGL returns the bottom row first, so rows are copied in reverse: with a height of 3,
    // output row 0 comes from row 2.
    for (int y = 0; y < m_Height; ++y) {
        std::copy_n(bottomUp.begin() +
                        static_cast<std::ptrdiff_t>(row * static_cast<size_t>(m_Height - 1 - y)),
                    row, topDown.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
    }
    return topDown;
}

bool FrameRenderer::SavePng(const std::filesystem::path& file, std::string& error) const {
    std::vector<std::uint8_t> pixels = ReadPixels();
    // The frame is opaque: what the screen shows, whatever alpha the drawing left.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    // The surface borrows the pixel vector without copying, so the vector has to outlive it.
    // ABGR8888 names a packed 32-bit value, which on a little-endian machine lies in memory as R,
    // G, B, A.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), m_Width, m_Height, 32,
                                                              m_Width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const int result = IMG_SavePNG(surface, file.c_str());
    // Freed before the result is checked, so success and failure both release it.
    SDL_FreeSurface(surface);
    if (result != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

int FrameRenderer::worldDrawCalls() const {
    return m_World->drawCalls();
}
int FrameRenderer::uiDrawCalls() const {
    return m_Ui->drawCalls();
}

} // namespace engine
