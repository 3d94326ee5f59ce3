#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The projection of one camera: where it stands, where it looks (+z forward, +y up, +x right),
// its lens and the screen it draws on. Screen points are pixels from the bottom-left corner with
// z the distance in front of the camera along its forward axis; viewport points are the same in
// [0, 1]. Screen and viewport conversions are exact inverses for points in front of the camera.
struct Projection {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float fieldOfView = 60.0f; // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Vector2 screenSize{1080.0f, 1920.0f};
    // The camera's viewport rectangle on the screen, normalised (x, y, width, height).
    Vector2 viewportOrigin{0.0f, 0.0f};
    Vector2 viewportSize{1.0f, 1.0f};

    float aspect() const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Origin and direction (normalised) of the ray through a screen point.
    void ScreenPointToRay(const Vector2& screen, Vector3& origin, Vector3& direction) const;
};

} // namespace engine
