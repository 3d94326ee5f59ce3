/*
 * Update copies the pointer's x and y to the referenced LazyTransform, flattening z to 0, and
 * changes its scale on the frames where button 0 goes down or up.
 */
#include "ui/VideoRecordingFingerController.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/input/Input.h"

void VideoRecordingFingerController::Update() {
    LazyTransform* lazy = lazyTransform.get();
    if (lazy == nullptr) {
        return;
    }
    const engine::Vector3 pointer = engine::Input::mousePosition();
    lazy->Position(engine::Vector3(pointer.x, pointer.y, 0.0f));
    if (engine::Input::GetMouseButtonDown(0)) {
        // The scale is set outright, not multiplied onto the current one, so release restores
        // exactly 1 on each axis.
        lazy->LocalScale(engine::Vector3::one() * mouseDownScale);
    } else if (engine::Input::GetMouseButtonUp(0)) {
        lazy->LocalScale(engine::Vector3::one());
    }
}

void VideoRecordingFingerController::Reflect(engine::TypeBuilder<VideoRecordingFingerController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("lazyTransform", &VideoRecordingFingerController::lazyTransform);
    t.Field("mouseDownScale", &VideoRecordingFingerController::mouseDownScale);
}
