#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/LazyTransform.h"

// Lets a pointer image trail the mouse or finger (screen pixels are its canvas's world units) and
// shrink while the primary button is held.
class VideoRecordingFingerController : public engine::Behaviour {
public:
    engine::Ref<LazyTransform> lazyTransform;
    float mouseDownScale = 0.9f;

    static void Reflect(engine::TypeBuilder<VideoRecordingFingerController>& t);

protected:
    void Update() override;
};
