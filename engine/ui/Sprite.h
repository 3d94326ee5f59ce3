#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

// A named image region as the UI needs it headless: its size in pixels, pivot and 9-slice border
// (left, bottom, right, top).
struct Sprite {
    std::string name;
    Vector2 size{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100.0f;
};

}  // namespace engine
