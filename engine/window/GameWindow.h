#pragma once
#include <cstdint>
#include <memory>
#include <string>

typedef struct SDL_Window SDL_Window;

namespace engine {

struct WindowSettings {
    int width = 540;
    int height = 960;
    // A hidden window draws off-screen (screenshots); without a display it uses SDL's off-screen
    // video driver.
    bool visible = true;
    std::string title = "ZR";
};

// The SDL window and its OpenGL 3.3 core context, resizable. One per process at a time.
class GameWindow {
public:
    // Nothing, with the reason in `error`, when there is no display or no OpenGL 3.3.
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, std::string& error);
    // Whether a display server is named in the environment (X11 or Wayland).
    static bool DisplayAvailable();

    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    SDL_Window* handle() const noexcept { return m_Window; }
    std::uint32_t id() const noexcept { return m_Id; }
    // The size in pixels the game draws at, and the window's size in its own units (they differ
    // on high-density screens).
    int drawableWidth() const;
    int drawableHeight() const;
    int width() const;
    int height() const;
    void SetVsync(bool on);
    void Present();

private:
    GameWindow() = default;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::uint32_t m_Id = 0;
};

} // namespace engine
