/*
 * Converts points between world, viewport and screen space for a perspective or orthographic view.
 * World points are first turned into the view's local frame, then scaled by the half extents of
 * the view at their depth. That local depth travels unchanged in z through each conversion, which
 * is what lets the inverse functions recover a world point.
 */
#include "engine/render/Projection.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

float HalfHeightAt(const Projection& p, float depth) {
    if (p.orthographic) return p.orthographicSize;
    // fieldOfView is the full vertical angle in degrees: at 90 and depth 10 the half height is 10.
    return depth * std::tan(p.fieldOfView * 0.5f * Mathf::Deg2Rad);
}

} // namespace

float Projection::aspect() const {
    const float w = screenSize.x * viewportSize.x;
    const float h = screenSize.y * viewportSize.y;
    return h > 0.0f ? w / h : 1.0f;
}

Vector3 Projection::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    const float halfH = HalfHeightAt(*this, local.z);
    const float halfW = halfH * aspect();
    // At the eye's own depth a perspective view has no extent, so the centre is returned instead
    // of dividing by zero. Behind the eye halfH is negative and x and y come out mirrored, so
    // callers must check the sign of z.
    if (halfH == 0.0f) return {0.5f, 0.5f, local.z};
    return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

Vector3 Projection::ViewportToWorldPoint(const Vector3& viewport) const {
    const float halfH = HalfHeightAt(*this, viewport.z);
    const float halfW = halfH * aspect();
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z};
    return position + rotation * local;
}

Vector3 Projection::ViewportToScreenPoint(const Vector3& v) const {
    // With origin 0.5, size 0.5 and a screen 800 wide, a viewport x of 0.5 lands at 600.
    return {(viewportOrigin.x + v.x * viewportSize.x) * screenSize.x,
            (viewportOrigin.y + v.y * viewportSize.y) * screenSize.y, v.z};
}

Vector3 Projection::ScreenToViewportPoint(const Vector3& s) const {
    const float w = screenSize.x * viewportSize.x;
    const float h = screenSize.y * viewportSize.y;
    return {w != 0.0f ? (s.x - viewportOrigin.x * screenSize.x) / w : 0.0f,
            h != 0.0f ? (s.y - viewportOrigin.y * screenSize.y) / h : 0.0f, s.z};
}

Vector3 Projection::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Projection::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Projection::ScreenPointToRay(const Vector2& screen, Vector3& origin, Vector3& direction) const {
    // Subtracting two unprojected points serves both projection kinds: perspective rays spread
    // out, orthographic ones stay parallel. The origin lies on the near plane, not at position.
    origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    const Vector3 far = ScreenToWorldPoint({screen.x, screen.y, farClipPlane});
    direction = (far - origin).normalized();
}

} // namespace engine
