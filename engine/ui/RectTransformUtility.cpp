/*
 * Maps screen points to rectangles by casting a ray onto the rectangle's plane and taking the hit
 * into its local space. The three rectangle tests build on each other, from world point to local
 * point to containment, and a missed plane makes each return false. A null camera selects the
 * overlay path throughout, so callers can pass on what EventCamera returns.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screen) {
    if (camera != nullptr) return camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    return Ray({screen.x, screen.y, -100.0f}, Vector3::forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (camera == nullptr) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screen, const Camera* camera,
                                                              Vector3& world) {
    // The output is zeroed before the cast, so a false return leaves a defined value rather than
    // the caller's old one.
    world = Vector3::zero();
    const Ray ray = ScreenPointToRay(camera, screen);
    // The plane passes through the pivot and faces the rectangle's back direction, so it follows
    // any rotation and extends beyond the rectangle's edges. A hit therefore does not yet mean the
    // point is inside.
    const Plane plane(rect.rotation() * Vector3::back(), rect.position());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return false;
    world = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screen, const Camera* camera,
                                                              Vector2& local) {
    local = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const Vector3 p = rect.InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screen,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    return rect.rect().Contains(local);
}

Camera* RectTransformUtility::EventCamera(Canvas& canvas) {
    // The root canvas is asked, so a nested canvas gets the same answer as the root it belongs to.
    if (canvas.rootCanvas().renderMode() != RenderMode::WorldSpace) return nullptr;
    Camera* camera = canvas.rootCanvas().worldCamera().get();
    return camera != nullptr ? camera : Camera::main();
}

} // namespace engine
