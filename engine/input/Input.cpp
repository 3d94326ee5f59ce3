/*
 * Keeps pointer, key, touch and text state in two layers: the Feed functions write the raw layer,
 * and BeginFrame copies it into the layer that the getters read. Buttons and keys also keep the
 * previous frame's values, so a press or release shows as a difference between two frames. Touches
 * are merged by finger id instead, because each one has to pass through its phases in order.
 * Whatever is fed after BeginFrame stays unseen until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace engine {
namespace {

bool ValidButton(int b) {
    return b >= 0 && b < 3;
}

} // namespace

bool Input::GetMouseButton(int b) {
    return ValidButton(b) && s_Buttons[static_cast<size_t>(b)];
}

bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && s_Buttons[static_cast<size_t>(b)] && !s_PrevButtons[static_cast<size_t>(b)];
}

bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && !s_Buttons[static_cast<size_t>(b)] && s_PrevButtons[static_cast<size_t>(b)];
}

// Opposite keys cancel and the clamp keeps doubled keys in range: RightArrow with D sums to 2 and
// gives 1, and adding A makes it 2 - 1 = 1.
float Input::GetAxis(const std::string& axis) {
    if (axis == "Mouse X") return s_MouseDelta.x;
    if (axis == "Mouse Y") return s_MouseDelta.y;
    const auto key = [](KeyCode k) { return s_Keys[static_cast<size_t>(k)] ? 1.0f : 0.0f; };
    if (axis == "Horizontal")
        return std::clamp(key(KeyCode::RightArrow) + key(KeyCode::D) - key(KeyCode::LeftArrow) -
                              key(KeyCode::A),
                          -1.0f, 1.0f);
    if (axis == "Vertical")
        return std::clamp(key(KeyCode::UpArrow) + key(KeyCode::W) - key(KeyCode::DownArrow) - key(KeyCode::S),
                          -1.0f, 1.0f);
    return 0.0f;
}

bool Input::GetKey(KeyCode k) {
    return s_Keys[static_cast<size_t>(k)];
}
bool Input::GetKeyDown(KeyCode k) {
    return s_Keys[static_cast<size_t>(k)] && !s_PrevKeys[static_cast<size_t>(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return !s_Keys[static_cast<size_t>(k)] && s_PrevKeys[static_cast<size_t>(k)];
}

bool Input::anyKey() {
    // Starts at 1 to skip KeyCode::None. Mouse buttons count too, since FeedMouseButton also feeds
    // them as keys.
    return std::any_of(s_Keys.begin() + 1, s_Keys.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() {
    for (size_t i = 1; i < k_Keys; ++i)
        if (s_Keys[i] && !s_PrevKeys[i]) return true;
    return false;
}

const Touch& Input::GetTouch(int index) {
    // The reference points into s_Touches, which BeginFrame edits, so it should not be kept past
    // the current frame.
    if (index < 0 || index >= touchCount()) throw IndexOutOfRangeError("Touch index out of range");
    return s_Touches[static_cast<size_t>(index)];
}

void Input::FeedMouseButton(int button, bool down) {
    if (ValidButton(button)) s_RawButtons[static_cast<size_t>(button)] = down;
    if (button == 0) FeedKey(KeyCode::Mouse0, down);
    if (button == 1) FeedKey(KeyCode::Mouse1, down);
    if (button == 2) FeedKey(KeyCode::Mouse2, down);
}

void Input::FeedKey(KeyCode key, bool down) {
    const auto i = static_cast<size_t>(key);
    if (i == 0 || i >= k_Keys) return;
    // Only the change from up to down adds the character; feeding "down" again for a held key adds
    // nothing.
    if (down && !s_RawKeys[i]) {
        if (key == KeyCode::Backspace) s_RawText += '\b';
        if (key == KeyCode::Return) s_RawText += '\n';
    }
    s_RawKeys[i] = down;
}

void Input::FeedTouch(int fingerId, const Vector2& position, bool down, bool canceled) {
    // A finger already tracked is overwritten, so several moves between two frames merge into one
    // delta.
    for (auto& t : s_RawTouches) {
        if (t.id == fingerId) {
            t.position = position;
            t.down = down;
            t.canceled = canceled;
            return;
        }
    }
    // An end or cancel for an unknown finger is dropped, as there is no touch to finish.
    if (down) s_RawTouches.push_back({fingerId, position, true, false});
}

void Input::BeginFrame() {
    ++s_Frame;
    // Must run before s_Mouse is overwritten. A move from x 100 to 120 gives 20 * 0.1 = 2.
    s_MouseDelta = (s_RawMouse - s_Mouse) * k_MouseAxisSensitivity;
    s_Mouse = s_RawMouse;
    s_PrevButtons = s_Buttons;
    s_Buttons = s_RawButtons;
    s_PrevKeys = s_Keys;
    s_Keys = s_RawKeys;
    s_Text = std::move(s_RawText);
    // A moved-from string has unspecified content, so it is cleared before new text is appended.
    s_RawText.clear();
    // Touches that ended last frame go; the others take their new phase.
    std::erase_if(s_Touches, [](const Touch& t) {
        // Dropping these before the merge lets a finger id that is pressed again start as a new
        // Began touch.
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& raw : s_RawTouches) {
        auto it = std::find_if(s_Touches.begin(), s_Touches.end(),
                               [&](const Touch& t) { return t.fingerId == raw.id; });
        if (it == s_Touches.end()) {
            // A touch that began (and maybe already ended) since the last frame shows as Began first.
            s_Touches.push_back({raw.id, raw.position, Vector2::zero(), TouchPhase::Began, 1});
            continue;
        }
        // Needs the old position, so it comes before the assignment below.
        it->deltaPosition = raw.position - it->position;
        it->position = raw.position;
        if (raw.canceled)
            it->phase = TouchPhase::Canceled;
        else if (!raw.down)
            it->phase = TouchPhase::Ended;
        else
            it->phase = it->deltaPosition.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    // A raw touch goes only once its end has been published. One that began and ended between two
    // frames shows Began now, stays here with down false, and shows Ended next frame.
    std::erase_if(s_RawTouches, [](const RawTouch& raw) {
        const auto it = std::find_if(s_Touches.begin(), s_Touches.end(),
                                     [&](const Touch& t) { return t.fingerId == raw.id; });
        return it != s_Touches.end() && (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled);
    });
}

void Input::Reset() {
    s_RawMouse = s_Mouse = s_MouseDelta = Vector2::zero();
    s_RawButtons = s_Buttons = s_PrevButtons = {};
    s_RawKeys = s_Keys = s_PrevKeys = {};
    s_RawTouches.clear();
    s_Touches.clear();
    s_RawText.clear();
    s_Text.clear();
    s_Frame = 0;
}

} // namespace engine
