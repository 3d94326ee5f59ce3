#include "engine/window/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace engine {
namespace {

// Keeps the OpenGL driver loaded to the end of the process. Tearing the context down would unload
// it and strand the memory it still holds (leak checkers then report it without a name), and a
// window opened again would load it afresh.
int PinDriver(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "_dri.so") != nullptr) {
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

} // namespace

bool GameWindow::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings, std::string& error) {
    if (!DisplayAvailable()) {
        if (settings.visible) {
            error = "there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
            return nullptr;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // Touches arrive as touches; the mouse is turned into a finger by the input bridge.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("the video system does not start: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<GameWindow> window(new GameWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    window->m_Window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (window->m_Window == nullptr) {
        error = std::string("the window does not open: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    window->m_Context = SDL_GL_CreateContext(window->m_Window);
    if (window->m_Context == nullptr) {
        error = std::string("OpenGL 3.3 is not available: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->m_Window, window->m_Context);
    dl_iterate_phdr(PinDriver, nullptr);
    window->m_Id = SDL_GetWindowID(window->m_Window);
    return window;
}

GameWindow::~GameWindow() {
    if (m_Context != nullptr) SDL_GL_DeleteContext(m_Context);
    if (m_Window != nullptr) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last user of SDL lets go of what only a full quit frees (its desktop-bus connection).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

int GameWindow::drawableWidth() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    return w > 0 ? w : 1;
}

int GameWindow::drawableHeight() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    return h > 0 ? h : 1;
}

int GameWindow::width() const {
    int w = 0;
    SDL_GetWindowSize(m_Window, &w, nullptr);
    return w > 0 ? w : 1;
}

int GameWindow::height() const {
    int h = 0;
    SDL_GetWindowSize(m_Window, nullptr, &h);
    return h > 0 ? h : 1;
}

void GameWindow::SetVsync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(m_Window);
}

} // namespace engine
