#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

// Keeps an element on screen along the chosen edges. Each frame it goes back to its own place under
// its parent first, so the clamp never builds on the previous frame's.
class ScreenClampedUI : public engine::Behaviour {
public:
    bool clampTop = false;
    bool clampBottom = false;
    bool clampLeft = false;
    bool clampRight = false;
    engine::Vector3 localPos;

    static void Reflect(engine::TypeBuilder<ScreenClampedUI>& t);

protected:
    void Awake() override;
    void LateUpdate() override;
};
