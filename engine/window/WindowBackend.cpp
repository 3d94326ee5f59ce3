/*
 * Runs the player's frames through a window. Open builds the window, then the renderer, the input
 * bridge and, for a visible window, the audio; it gives nothing when the window or the renderer
 * fails. BeforeFrame pumps the input; AfterFrame counts the frame, renders it, updates the sound,
 * shows and presents it, and writes the screenshot when its frame has come. RunPlayerWithWindow
 * owns the backend for the whole run and lends it to the player as a plain pointer.
 */
#include "engine/window/WindowBackend.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/window/AudioBackend.h"
#include "engine/window/FrameRenderer.h"
#include "engine/window/GameWindow.h"
#include "engine/window/InputBridge.h"

#include <cstdio>

namespace engine {

std::unique_ptr<WindowBackend> WindowBackend::Open(const PlayerOptions& options,
                                                   const std::filesystem::path& contentFolder,
                                                   std::string& error) {
    WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    // A run without a window still opens one, only hidden, as the renderer needs its GL context.
    settings.visible = options.window;
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    backend->m_Window = GameWindow::Open(settings, error);
    if (!backend->m_Window) return nullptr;
    try {
        backend->m_Renderer = std::make_unique<FrameRenderer>(contentFolder);
    } catch (const std::exception& e) {
        error = std::string("the renderer does not start: ") + e.what();
        return nullptr;
    }
    // The bridge takes the window by reference, so the destructor lets it go before the window.
    backend->m_Input = std::make_unique<InputBridge>(*backend->m_Window);
    backend->m_Input->feedInput(options.windowInput);
    if (options.window) {
        backend->m_Audio = std::make_unique<AudioBackend>(contentFolder);
        // The player paces the frames itself.
        backend->m_Window->SetVsync(false);
    }
    backend->m_Screenshot = options.screenshot;
    // Without a frame number this is 0, which AfterFrame does not match: it counts up to 1 before
    // its first comparison.
    backend->m_ScreenshotFrame = options.frames.value_or(0);
    Screen::SetResolution(backend->m_Window->drawableWidth(), backend->m_Window->drawableHeight());
    return backend;
}

WindowBackend::~WindowBackend() {
    // GL objects go while their context is still there.
    m_Renderer.reset();
    m_Audio.reset();
    m_Input.reset();
    m_Window.reset();
}

void WindowBackend::BeforeFrame() {
    m_Input->Pump();
}

void WindowBackend::AfterFrame() {
    ++m_Frames;
    m_Renderer->Render();
    if (m_Audio) m_Audio->Update();
    m_Renderer->Show(m_Window->drawableWidth(), m_Window->drawableHeight());
    m_Window->Present();
    if (m_Screenshot && m_Frames == m_ScreenshotFrame) WriteScreenshot();
}

bool WindowBackend::SaveFrame(const std::filesystem::path& file, std::string& error) {
    if (m_Frames == 0) {
        error = "no frame has been drawn yet";
        return false;
    }
    return m_Renderer->SavePng(file, error);
}

void WindowBackend::WriteScreenshot() {
    std::string error;
    if (m_Renderer->SavePng(*m_Screenshot, error)) {
        Log::Info("Screenshot of frame " + std::to_string(m_ScreenshotFrame) + " written to " +
                  *m_Screenshot);
    } else {
        Log::Error("Screenshot " + *m_Screenshot + " cannot be written: " + error);
        // A failed screenshot does not stop the run; it only shows in exitCode().
        m_ExitCode = 1;
    }
}

int RunPlayerWithWindow(Player& player, const std::filesystem::path& contentFolder) {
    std::string error;
    std::unique_ptr<WindowBackend> backend = WindowBackend::Open(player.options(), contentFolder, error);
    if (!backend) {
        std::fprintf(stderr, "zr: no window: %s\n", error.c_str());
        return 1;
    }
    player.SetBackend(backend.get());
    const int code = player.Run();
    // The player lets go of the backend before the unique_ptr destroys it on return.
    player.SetBackend(nullptr);
    return code;
}

} // namespace engine
