#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Conversions between screen points and UI rectangles. `camera` is the one that sees the rectangle's
// canvas (its event camera, `EventCamera`); none (nullptr) stands for a screen-space overlay, whose world
// space is screen pixels. Screen points are pixels from the bottom-left corner.
class RectTransformUtility {
public:
    // The ray from a screen point into the scene: through the camera, or (none) straight along +z from
    // 100 units in front of the screen.
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screen);
    // Where a world point shows on the screen: through the camera, or (none) its x and y.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
    // The point of the rectangle's plane under a screen point; false when the ray runs along the plane
    // or the plane is behind it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screen,
                                                   const Camera* camera, Vector3& world);
    // The same point in the rectangle's own space (its pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screen,
                                                   const Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screen,
                                             const Camera* camera);
    // The camera that sees a canvas's pointer events: none for an overlay (and for a screen-space camera
    // canvas, which this engine draws as an overlay); a world-space canvas's world camera, else the main
    // camera.
    static Camera* EventCamera(Canvas& canvas);
};

} // namespace engine
