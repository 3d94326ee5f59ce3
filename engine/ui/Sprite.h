#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

// A named image region as the UI needs it headless (a data asset; its name is the file's stem):
// its size in pixels, pivot and 9-slice border (left, bottom, right, top).
class Sprite : public DataAsset {
public:
    Sprite() = default;
    Vector2 size{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100.0f;

    static void Reflect(TypeBuilder<Sprite>& t);
};

} // namespace engine
