/*
 * Drains SDL's event queue and feeds the engine's polled input, in pixels measured from the
 * bottom-left corner. One pump works out the window-to-pixel scale, then handles events in the
 * order they arrived. The left mouse button is reported twice, as a mouse button and as a finger,
 * and a flag kept between pumps remembers whether that finger is down. Closing the window sets a
 * lasting flag and asks the application to quit.
 */
#include "engine/window/InputBridge.h"

#include "engine/input/Input.h"
#include "engine/player/Application.h"
#include "engine/window/GameWindow.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

constexpr int k_MouseFinger = 0;

// SDL numbers the buttons left, middle, right from 1; the engine's order here is left 0, right 1,
// middle 2. Other buttons give -1 and are ignored by Pump.
int ButtonIndex(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return 0;
    if (button == SDL_BUTTON_RIGHT) return 1;
    if (button == SDL_BUTTON_MIDDLE) return 2;
    return -1;
}

} // namespace

// SDL sends SDL_TEXTINPUT only while text input is started. The window is held by reference, so it
// must outlive the bridge.
InputBridge::InputBridge(GameWindow& window) : m_Window(window) {
    SDL_StartTextInput();
}

KeyCode InputBridge::MapKey(std::int32_t key) {
    // The offset arithmetic needs KeyCode to list its letters, digits and function keys in
    // unbroken runs, as SDL does. For example SDLK_c is 2 past SDLK_a, so it becomes the value 2
    // past KeyCode::A.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    // Keys outside the three ranges are looked up one by one. The keypad's Enter shares
    // KeyCode::Return with the main one.
    static const std::pair<SDL_Keycode, KeyCode> k_Keys[] = {
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
    };
    for (const auto& [sdl, code] : k_Keys) {
        if (sdl == key) return code;
    }
    return KeyCode::None;
}

void InputBridge::Pump() {
    const float sx = static_cast<float>(m_Window.drawableWidth()) / static_cast<float>(m_Window.width());
    const float sy = static_cast<float>(m_Window.drawableHeight()) / static_cast<float>(m_Window.height());
    const float screenHeight = static_cast<float>(m_Window.drawableHeight());
    // Aims at the centre of a window unit, scales it to pixels and flips y. In a 540x960 window
    // drawn at 1080x1920 both scales are 2, so (10, 0) becomes x = 10.5 * 2 = 21 and y = 1920 -
    // 0.5 * 2 = 1919.
    auto toScreen = [&](int x, int y) {
        return Vector2{(static_cast<float>(x) + 0.5f) * sx,
                       screenHeight - (static_cast<float>(y) + 0.5f) * sy};
    };
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (!m_FeedInput && event.type != SDL_QUIT && event.type != SDL_WINDOWEVENT) continue;
        switch (event.type) {
        case SDL_QUIT:
            m_Closed = true;
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                m_Closed = true;
                Application::Quit();
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                Screen::SetResolution(m_Window.drawableWidth(), m_Window.drawableHeight());
            }
            break;
        case SDL_MOUSEMOTION: {
            // Mouse events that SDL makes up from a touch are skipped; the touch itself comes in
            // as a finger event and would otherwise count twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 p = toScreen(event.motion.x, event.motion.y);
            Input::FeedMousePosition(p);
            // A finger has no hover, so mouse movement is a touch only while the left button is
            // held.
            if (m_FingerDown) Input::FeedTouch(k_MouseFinger, p, true);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = ButtonIndex(event.button.button);
            if (button < 0) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 p = toScreen(event.button.x, event.button.y);
            // The position goes in before the button, so the press is recorded where it happened
            // even without a motion event before it.
            Input::FeedMousePosition(p);
            Input::FeedMouseButton(button, down);
            if (button == 0) {
                m_FingerDown = down;
                Input::FeedTouch(k_MouseFinger, p, down);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives touch positions as fractions of the window from its top-left corner, so
            // they scale by the drawable size directly: x = 0.5 on a width of 1080 is pixel 540.
            const Vector2 p{event.tfinger.x * static_cast<float>(m_Window.drawableWidth()),
                            screenHeight - event.tfinger.y * screenHeight};
            // Finger 0 is the mouse's.
            const int id = static_cast<int>(event.tfinger.fingerId % 1000) + 1;
            // The id is SDL's reduced to its last three digits plus one, so finger 1005 is fed as
            // 6. Down and motion both count as touching; only the lift feeds false.
            Input::FeedTouch(id, p, event.type != SDL_FINGERUP);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key feeds one press. Typed text comes through
            // SDL_TEXTINPUT and still repeats.
            if (event.key.repeat != 0) break;
            const KeyCode key = MapKey(event.key.keysym.sym);
            if (key != KeyCode::None) Input::FeedKey(key, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT:
            Input::FeedText(event.text.text);
            break;
        default:
            break;
        }
    }
}

} // namespace engine
