#include "engine/input/Input.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace engine {
namespace {

bool ValidButton(int b) { return b >= 0 && b < 3; }

}  // namespace

bool Input::GetMouseButton(int b) { return ValidButton(b) && buttons_[static_cast<size_t>(b)]; }

bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && buttons_[static_cast<size_t>(b)] && !prevButtons_[static_cast<size_t>(b)];
}

bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && !buttons_[static_cast<size_t>(b)] && prevButtons_[static_cast<size_t>(b)];
}

float Input::GetAxis(const std::string& axis) {
    if (axis == "Mouse X") return mouseDelta_.x;
    if (axis == "Mouse Y") return mouseDelta_.y;
    const auto key = [](KeyCode k) { return keys_[static_cast<size_t>(k)] ? 1.0f : 0.0f; };
    if (axis == "Horizontal")
        return std::clamp(key(KeyCode::RightArrow) + key(KeyCode::D) - key(KeyCode::LeftArrow) - key(KeyCode::A),
                          -1.0f, 1.0f);
    if (axis == "Vertical")
        return std::clamp(key(KeyCode::UpArrow) + key(KeyCode::W) - key(KeyCode::DownArrow) - key(KeyCode::S),
                          -1.0f, 1.0f);
    return 0.0f;
}

bool Input::GetKey(KeyCode k) { return keys_[static_cast<size_t>(k)]; }
bool Input::GetKeyDown(KeyCode k) { return keys_[static_cast<size_t>(k)] && !prevKeys_[static_cast<size_t>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return !keys_[static_cast<size_t>(k)] && prevKeys_[static_cast<size_t>(k)]; }

bool Input::anyKey() {
    return std::any_of(keys_.begin() + 1, keys_.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() {
    for (size_t i = 1; i < kKeys; ++i)
        if (keys_[i] && !prevKeys_[i]) return true;
    return false;
}

const Touch& Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) throw IndexOutOfRangeError("Touch index out of range");
    return touches_[static_cast<size_t>(index)];
}

void Input::FeedMouseButton(int button, bool down) {
    if (ValidButton(button)) rawButtons_[static_cast<size_t>(button)] = down;
    if (button == 0) FeedKey(KeyCode::Mouse0, down);
    if (button == 1) FeedKey(KeyCode::Mouse1, down);
    if (button == 2) FeedKey(KeyCode::Mouse2, down);
}

void Input::FeedKey(KeyCode key, bool down) {
    const auto i = static_cast<size_t>(key);
    if (i > 0 && i < kKeys) rawKeys_[i] = down;
}

void Input::FeedTouch(int fingerId, const Vector2& position, bool down, bool canceled) {
    for (auto& t : rawTouches_) {
        if (t.id == fingerId) {
            t.position = position;
            t.down = down;
            t.canceled = canceled;
            return;
        }
    }
    if (down) rawTouches_.push_back({fingerId, position, true, false});
}

void Input::BeginFrame() {
    ++frame_;
    mouseDelta_ = (rawMouse_ - mouse_) * kMouseAxisSensitivity;
    mouse_ = rawMouse_;
    prevButtons_ = buttons_;
    buttons_ = rawButtons_;
    prevKeys_ = keys_;
    keys_ = rawKeys_;
    // Touches that ended last frame go; the others take their new phase.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& raw : rawTouches_) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == raw.id; });
        if (it == touches_.end()) {
            // A touch that began (and maybe already ended) since the last frame shows as Began first.
            touches_.push_back({raw.id, raw.position, Vector2::zero(), TouchPhase::Began, 1});
            continue;
        }
        it->deltaPosition = raw.position - it->position;
        it->position = raw.position;
        if (raw.canceled) it->phase = TouchPhase::Canceled;
        else if (!raw.down) it->phase = TouchPhase::Ended;
        else it->phase = it->deltaPosition.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    std::erase_if(rawTouches_, [](const RawTouch& raw) {
        const auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == raw.id; });
        return it != touches_.end() && (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled);
    });
}

void Input::Reset() {
    rawMouse_ = mouse_ = mouseDelta_ = Vector2::zero();
    rawButtons_ = buttons_ = prevButtons_ = {};
    rawKeys_ = keys_ = prevKeys_ = {};
    rawTouches_.clear();
    touches_.clear();
    frame_ = 0;
}

}  // namespace engine
