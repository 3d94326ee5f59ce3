/*
 * Holds an element's position within the screen's bounds, late in each frame. Awake stores the
 * local position that LateUpdate starts from every time.
 */
#include "ui/widgets/ScreenClampedUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/object/Transform.h"

#include <algorithm>

void ScreenClampedUI::Awake() {
    // This is the place LateUpdate restores, so moving the element for good means changing
    // localPos, not the transform.
    localPos = transform().localPosition();
}

void ScreenClampedUI::LateUpdate() {
    transform().localPosition(localPos);
    // Read after the reset, so it is where the parent's current placement would put the element
    // without any clamp.
    const engine::Vector3 unclamped = transform().position();
    engine::Vector3 position = unclamped;
    // It is the transform's position that is limited, not the element's outline: an x of -30
    // becomes 0, and on a screen 1920 wide 1950 becomes 1920.
    if (clampLeft) {
        position.x = std::max(position.x, 0.0f);
    }
    if (clampRight) {
        position.x = std::min(position.x, static_cast<float>(engine::Screen::width()));
    }
    if (clampBottom) {
        position.y = std::max(position.y, 0.0f);
    }
    if (clampTop) {
        position.y = std::min(position.y, static_cast<float>(engine::Screen::height()));
    }
    // Written back only when clamped, so an element inside the bounds keeps its exact local place.
    if (!(position == unclamped)) {
        transform().position(position);
    }
}

void ScreenClampedUI::Reflect(engine::TypeBuilder<ScreenClampedUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("clampTop", &ScreenClampedUI::clampTop);
    t.Field("clampBottom", &ScreenClampedUI::clampBottom);
    t.Field("clampLeft", &ScreenClampedUI::clampLeft);
    t.Field("clampRight", &ScreenClampedUI::clampRight);
    t.Field("localPos", &ScreenClampedUI::localPos).NotSerialized();
}
