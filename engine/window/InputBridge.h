#pragma once
#include <cstdint>

#include "engine/input/KeyCode.h"

namespace engine {

class GameWindow;

// Moves the window's events into the engine's input: mouse position and buttons (the left button
// also acts as finger 0, so touch-reading code works on a desktop), touches (fingers 1 and up),
// keys and typed text into the polled input, size changes into Screen, and a close into
// Application::Quit. Window coordinates become pixels from the bottom-left corner.
class InputBridge {
public:
    explicit InputBridge(GameWindow& window);

    // Takes every pending event.
    void Pump();
    // Off: pointer, touch and key events are dropped (closing and resizing still count), for a run
    // whose input comes from elsewhere while someone watches.
    void feedInput(bool on) noexcept { m_FeedInput = on; }
    bool closeRequested() const noexcept { return m_Closed; }

    // The engine's key for an SDL key code; KeyCode::None for keys the game does not read.
    static KeyCode MapKey(std::int32_t sdlKey);

private:
    GameWindow& m_Window;
    bool m_Closed = false;
    bool m_FingerDown = false;
    bool m_FeedInput = true;
};

} // namespace engine
