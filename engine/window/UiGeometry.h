#pragma once
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Graphic.h"

namespace engine {

// One corner of a UI triangle in a graphic's own rectangle space, with its texture coordinate.
struct UiCorner {
    Vector2 position;
    Vector2 uv;
};

// The triangles an image draws, in its rectangle's space (three corners per triangle). Texture
// coordinates span `uv` (0..1 for a whole sprite); borders are left, bottom, right, top.
struct UiGeometry {
    static void Simple(const Rect& rect, const Rect& uv, std::vector<UiCorner>& out);
    // Nine parts: the corners keep their size, edges stretch along one axis, the centre along both
    // (left out when !fillCenter). Borders wider than the rectangle shrink in proportion.
    static void Sliced(const Rect& rect, const Rect& uv, Vector4 border, const Vector4& uvBorder,
                       bool fillCenter, std::vector<UiCorner>& out);
    // The sprite repeated from the bottom-left corner every `tile` units (texture coordinates past 1).
    static void Tiled(const Rect& rect, const Vector2& tile, std::vector<UiCorner>& out);
    // `amount` (0..1) of the rectangle by the method from the origin (Horizontal: 0 left, 1 right;
    // Vertical: 0 bottom, 1 top; Radial90: corner 0 bottom-left, 1 top-left, 2 top-right,
    // 3 bottom-right; Radial180: edge 0 bottom, 1 left, 2 top, 3 right; Radial360: 0 bottom, 1 right,
    // 2 top, 3 left), clockwise or not for the radial ones.
    static void Filled(const Rect& rect, const Rect& uv, FillMethod method, int origin, float amount,
                       bool clockwise, std::vector<UiCorner>& out);
};

} // namespace engine
