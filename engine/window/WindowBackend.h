#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/player/Player.h"

namespace engine {

class AudioBackend;
class FrameRenderer;
class GameWindow;
class InputBridge;

// The player's window backend: before each frame the window's events go into the input feed; after
// it the frame is drawn, shown and heard. With a screenshot file frame N (--frames N, from 1) is
// written as a PNG; a run without --window draws into a hidden window (or off-screen without a
// display) and plays no sound.
class WindowBackend : public PlayerBackend {
public:
    // Nothing, with the reason in `error`, when the window or its OpenGL context cannot be had.
    static std::unique_ptr<WindowBackend>
    Open(const PlayerOptions& options, const std::filesystem::path& contentFolder, std::string& error);
    ~WindowBackend() override;

    void BeforeFrame() override;
    void AfterFrame() override;
    int exitCode() const override { return m_ExitCode; }
    bool SaveFrame(const std::filesystem::path& file, std::string& error) override;

    FrameRenderer& renderer() { return *m_Renderer; }
    GameWindow& window() { return *m_Window; }

private:
    WindowBackend() = default;
    void WriteScreenshot();

    std::unique_ptr<GameWindow> m_Window;
    std::unique_ptr<FrameRenderer> m_Renderer;
    std::unique_ptr<InputBridge> m_Input;
    std::unique_ptr<AudioBackend> m_Audio;
    std::optional<std::string> m_Screenshot;
    int m_ScreenshotFrame = 0;
    std::int64_t m_Frames = 0;
    int m_ExitCode = 0;
};

// `zr`'s run with a window or a screenshot: opens the backend, runs the player on it and returns
// the exit code (1 with the reason on stderr when no window can be opened).
int RunPlayerWithWindow(Player& player, const std::filesystem::path& contentFolder);

} // namespace engine
