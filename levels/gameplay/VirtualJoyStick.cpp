/*
 * Turns pointer input into a joystick drag and draws it. VirtualJoyStick reads the mouse each
 * frame and registers itself as the source of a shared data asset in Awake; the asset stores only
 * settings and asks that source whenever a reader wants a value. VirtualJoyStickVisual reads the
 * same asset, so it needs no link to the joystick itself.
 */
#include "levels/gameplay/VirtualJoyStick.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float k_MinimumDrag = 1e-5f;

} // namespace

engine::Vector2 VirtualJoyStickSharedData::MouseDown() const {
    return source ? source->GetMouseDown() : engine::Vector2();
}

engine::Vector2 VirtualJoyStickSharedData::CurrentMouse() const {
    return source ? source->GetCurrent() : engine::Vector2();
}

bool VirtualJoyStickSharedData::Dragging() const {
    return source && source->GetDragging();
}

engine::Vector2 VirtualJoyStickSharedData::RawDragVector() const {
    return Dragging() ? CurrentMouse() - MouseDown() : engine::Vector2();
}

// With a DragSize of 200, a drag of 100 pixels gives a vector of length 0.5, and one of 300 gives
// 1.5, or 1 with Clamp. A DragSize of zero or less gives zero instead of a division by it.
engine::Vector2 VirtualJoyStickSharedData::NormalizedDrag() const {
    const engine::Vector2 raw = RawDragVector();
    const float length = raw.magnitude();
    if (length <= k_MinimumDrag || DragSize <= 0.0f) return engine::Vector2();
    float scale = length / DragSize;
    if (Clamp) scale = engine::Mathf::Clamp01(scale);
    return raw * (scale / length);
}

engine::Vector2 VirtualJoyStickSharedData::GetClampedCurrentMouse() const {
    const engine::Vector2 current = CurrentMouse();
    if (!Clamp) return current;
    const engine::Vector2 down = MouseDown();
    const engine::Vector2 offset = current - down;
    // Points inside the circle are returned unchanged. For a press at (0, 0), a pointer at (300,
    // 0) and a DragSize of 200, the result is (200, 0).
    if (offset.magnitude() <= DragSize) return current;
    return down + offset.normalized() * DragSize;
}

void VirtualJoyStickSharedData::Reflect(engine::TypeBuilder<VirtualJoyStickSharedData>& t) {
    t.Base<engine::DataAsset>();
    t.Field("DragSize", &VirtualJoyStickSharedData::DragSize);
    t.Field("Clamp", &VirtualJoyStickSharedData::Clamp);
    t.Field("MouseDownFollow", &VirtualJoyStickSharedData::MouseDownFollow);
}

void VirtualJoyStick::Awake() {
    // The asset holds one source, so a later joystick sharing it takes over.
    if (data) data->SetSource(this);
}

void VirtualJoyStick::Update() {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    m_Current = engine::Vector2(pointer.x, pointer.y);
    if (engine::Input::GetMouseButtonDown(0)) {
        m_Dragging = true;
        m_MouseDown = m_Current;
    }
    // Tested after the press, so a press and release within one frame leaves no drag behind.
    if (engine::Input::GetMouseButtonUp(0)) m_Dragging = false;
    if (data && data->MouseDownFollow && m_Dragging) {
        const engine::Vector2 drag = m_Current - m_MouseDown;
        // Moves the press point along the drag until it is DragSize away: with a press at (0, 0),
        // a pointer at (300, 0) and a size of 200, it moves to (100, 0).
        if (drag.magnitude() > data->DragSize) m_MouseDown = m_Current - drag.normalized() * data->DragSize;
    }
}

void VirtualJoyStick::Reflect(engine::TypeBuilder<VirtualJoyStick>& t) {
    t.Base<engine::Behaviour>();
    t.Field("data", &VirtualJoyStick::data).Private();
}

void VirtualJoyStickVisual::Awake() {
    parentCanvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>(true));
    // Anchoring at (0, 0) makes positions count from the lower-left corner, like the pointer's
    // pixels. A missing image gives an empty reference, which Update skips.
    const auto anchor = [](const engine::Ref<engine::Image>& image) {
        engine::RectTransform* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
        if (rect != nullptr) {
            rect->anchorMin(engine::Vector2(0.0f, 0.0f));
            rect->anchorMax(engine::Vector2(0.0f, 0.0f));
        }
        return engine::Ref<engine::RectTransform>(rect);
    };
    mouseDownRectTransform = anchor(mouseDownImage);
    mouseCurrRectTransform = anchor(mouseCurrImage);
}

void VirtualJoyStickVisual::Update() {
    const bool dragging = data && data->Dragging();
    if (mouseDownImage) mouseDownImage->enabled(dragging);
    if (mouseCurrImage) mouseCurrImage->enabled(dragging);
    // Past this point data is known to be set, because dragging cannot be true without it.
    if (!dragging) return;
    // Converts pixels to canvas units: at a scale factor of 2, pixel 400 becomes 200.
    const float scale = parentCanvas ? parentCanvas->scaleFactor() : 1.0f;
    if (mouseDownRectTransform) mouseDownRectTransform->anchoredPosition(data->MouseDown() / scale);
    if (mouseCurrRectTransform)
        mouseCurrRectTransform->anchoredPosition(data->GetClampedCurrentMouse() / scale);
}

void VirtualJoyStickVisual::Reflect(engine::TypeBuilder<VirtualJoyStickVisual>& t) {
    t.Base<engine::Behaviour>();
    t.Field("data", &VirtualJoyStickVisual::data).Private();
    t.Field("mouseDownImage", &VirtualJoyStickVisual::mouseDownImage).Private();
    t.Field("mouseCurrImage", &VirtualJoyStickVisual::mouseCurrImage).Private();
}
