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
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static void SetResolution(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }
    static void dpi(float d) { dpi_ = d; }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline float dpi_ = 326.0f;
};

// Polled input as of the current frame. A backend (or a script) writes raw state through the
// Feed functions at any time; BeginFrame, run by the frame loop before input dispatch, turns it
// into this frame's view: "down"/"up" are true for the one frame in which the state changed,
// touch phases and deltas are relative to the previous frame.
class Input {
public:
    static Vector3 mousePosition() { return {mouse_.x, mouse_.y, 0.0f}; }
    // Pixels moved this frame times the axis sensitivity (0.1).
    static Vector2 mouseDelta() { return mouseDelta_; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // "Mouse X", "Mouse Y", "Horizontal", "Vertical"; anything else is 0.
    static float GetAxis(const std::string& axis);
    static float GetAxisRaw(const std::string& axis) { return GetAxis(axis); }
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static int touchCount() { return static_cast<int>(touches_.size()); }
    // Throws IndexOutOfRangeError outside [0, touchCount).
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches() { return touches_; }
    static bool touchSupported() { return true; }
    static int frame() { return frame_; }

    // ---- raw state, written by the backend or a script
    static void FeedMousePosition(const Vector2& position) { rawMouse_ = position; }
    static void FeedMouseButton(int button, bool down);
    static void FeedKey(KeyCode key, bool down);
    static void FeedTouch(int fingerId, const Vector2& position, bool down, bool canceled = false);

    static void BeginFrame();
    // Everything up, nothing touched, the mouse at the origin.
    static void Reset();

    static constexpr float kMouseAxisSensitivity = 0.1f;

private:
    struct RawTouch {
        int id;
        Vector2 position;
        bool down;
        bool canceled;
    };
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

    static inline Vector2 rawMouse_;
    static inline Vector2 mouse_;
    static inline Vector2 mouseDelta_;
    static inline std::array<bool, 3> rawButtons_{};
    static inline std::array<bool, 3> buttons_{};
    static inline std::array<bool, 3> prevButtons_{};
    static inline std::array<bool, kKeys> rawKeys_{};
    static inline std::array<bool, kKeys> keys_{};
    static inline std::array<bool, kKeys> prevKeys_{};
    static inline std::vector<RawTouch> rawTouches_;
    static inline std::vector<Touch> touches_;
    static inline int frame_ = 0;
};

}  // namespace engine
