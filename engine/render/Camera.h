#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Projection.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the scene from its transform (looking along +z). Projections use the screen size
// (Screen) and the camera's normalised viewport rectangle. main() is the first enabled camera on an
// active object tagged "MainCamera".
class Camera : public Behaviour {
public:
    static Camera* main();
    static const std::vector<Camera*>& allCameras() { return all_; }

    float fieldOfView() const { return fov_; }
    void fieldOfView(float f) { fov_ = f; }
    bool orthographic() const { return ortho_; }
    void orthographic(bool o) { ortho_ = o; }
    float orthographicSize() const { return orthoSize_; }
    void orthographicSize(float s) { orthoSize_ = s; }
    float nearClipPlane() const { return near_; }
    void nearClipPlane(float n) { near_ = n; }
    float farClipPlane() const { return far_; }
    void farClipPlane(float f) { far_ = f; }
    float depth() const { return depth_; }
    void depth(float d) { depth_ = d; }
    Rect rect() const { return rect_; }
    void rect(const Rect& r) { rect_ = r; }
    int cullingMask() const { return cullingMask_; }
    void cullingMask(int m) { cullingMask_ = m; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void clearFlags(CameraClearFlags f) { clearFlags_ = f; }
    const Color& backgroundColor() const { return background_; }
    void backgroundColor(const Color& c) { background_ = c; }
    float aspect() const { return Current().aspect(); }
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const { return Current().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(const Vector3& screen) const { return Current().ScreenToWorldPoint(screen); }
    Vector3 WorldToViewportPoint(const Vector3& world) const { return Current().WorldToViewportPoint(world); }
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const { return Current().ViewportToWorldPoint(viewport); }
    Vector3 ScreenToViewportPoint(const Vector3& s) const { return Current().ScreenToViewportPoint(s); }
    Vector3 ViewportToScreenPoint(const Vector3& v) const { return Current().ViewportToScreenPoint(v); }
    Ray ScreenPointToRay(const Vector3& screen) const;
    // The projection as of now (transform, lens and screen).
    Projection Current() const;

    ~Camera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fov_ = 60.0f;
    bool ortho_ = false;
    float orthoSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.19f, 0.3f, 0.47f, 0.0f};
    static inline std::vector<Camera*> all_;
};

}  // namespace engine
