#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// The screen the game draws on, in pixels. Headless its size is set by the player or tests.
struct Screen {
    static int width() { return s_Width; }
    static int height() { return s_Height; }
    static float dpi() { return s_Dpi; }
    static void SetResolution(int w, int h) {
        s_Width = w > 0 ? w : 1;
        s_Height = h > 0 ? h : 1;
    }
    static void dpi(float d) { s_Dpi = d; }

private:
    static inline int s_Width = 1080;
    static inline int s_Height = 1920;
    static inline float s_Dpi = 326.0f;
};

// Polled input as of the current frame. A backend (or a script) writes raw state through the
// Feed functions at any time; BeginFrame, run by the frame loop before input dispatch, turns it
// into this frame's view: "down"/"up" are true for the one frame in which the state changed,
// touch phases and deltas are relative to the previous frame.
class Input {
public:
    static Vector3 mousePosition() { return {s_Mouse.x, s_Mouse.y, 0.0f}; }
    // Pixels moved this frame times the axis sensitivity (0.1).
    static Vector2 mouseDelta() { return s_MouseDelta; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // "Mouse X", "Mouse Y", "Horizontal", "Vertical"; anything else is 0.
    static float GetAxis(const std::string& axis);
    static float GetAxisRaw(const std::string& axis) { return GetAxis(axis); }
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (UTF-8), in the order typed; Backspace adds '\b' and Return '\n', as
    // the keys are pressed, so edits keep their order with the characters.
    static const std::string& inputString() { return s_Text; }
    static bool anyKey();
    static bool anyKeyDown();
    static int touchCount() { return static_cast<int>(s_Touches.size()); }
    // Throws IndexOutOfRangeError outside [0, touchCount).
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches() { return s_Touches; }
    static bool touchSupported() { return true; }
    static int frame() { return s_Frame; }

    // ---- raw state, written by the backend or a script
    static void FeedMousePosition(const Vector2& position) { s_RawMouse = position; }
    static void FeedMouseButton(int button, bool down);
    static void FeedKey(KeyCode key, bool down);
    // Characters the keyboard produced (UTF-8).
    static void FeedText(const std::string& text) { s_RawText += text; }
    static void FeedTouch(int fingerId, const Vector2& position, bool down, bool canceled = false);

    static void BeginFrame();
    // Everything up, nothing touched, the mouse at the origin.
    static void Reset();

    static constexpr float k_MouseAxisSensitivity = 0.1f;

private:
    struct RawTouch {
        int id;
        Vector2 position;
        bool down;
        bool canceled;
    };
    static constexpr size_t k_Keys = static_cast<size_t>(KeyCode::Count);

    static inline Vector2 s_RawMouse;
    static inline Vector2 s_Mouse;
    static inline Vector2 s_MouseDelta;
    static inline std::array<bool, 3> s_RawButtons{};
    static inline std::array<bool, 3> s_Buttons{};
    static inline std::array<bool, 3> s_PrevButtons{};
    static inline std::array<bool, k_Keys> s_RawKeys{};
    static inline std::array<bool, k_Keys> s_Keys{};
    static inline std::array<bool, k_Keys> s_PrevKeys{};
    static inline std::vector<RawTouch> s_RawTouches;
    static inline std::vector<Touch> s_Touches;
    static inline std::string s_RawText;
    static inline std::string s_Text;
    static inline int s_Frame = 0;
};

} // namespace engine
