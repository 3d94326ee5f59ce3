#pragma once
#include "engine/base/Enum.h"
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/render/CameraEvent.h"
#include "engine/render/Projection.h"

namespace engine {

class CommandBuffer;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
ZR_ENUM(CameraClearFlags, "engine::CameraClearFlags", Skybox, SolidColor, Depth, Nothing)

// A view into the scene from its transform (looking along +z). Projections use the screen size
// (Screen) and the camera's normalised viewport rectangle. main() is the first enabled camera on an
// active object tagged "MainCamera". Command buffers attached at a camera event run, in the order
// attached, each time a backend draws the camera and reaches that event.
class Camera : public Behaviour {
public:
    static void Reflect(TypeBuilder<Camera>& t);
    static Camera* main();
    static const std::vector<Camera*>& allCameras() { return s_All; }

    float fieldOfView() const { return m_Fov; }
    void fieldOfView(float f) { m_Fov = f; }
    bool orthographic() const { return m_Ortho; }
    void orthographic(bool o) { m_Ortho = o; }
    float orthographicSize() const { return m_OrthoSize; }
    void orthographicSize(float s) { m_OrthoSize = s; }
    float nearClipPlane() const { return m_Near; }
    void nearClipPlane(float n) { m_Near = n; }
    float farClipPlane() const { return m_Far; }
    void farClipPlane(float f) { m_Far = f; }
    float depth() const { return m_Depth; }
    void depth(float d) { m_Depth = d; }
    Rect rect() const { return m_Rect; }
    void rect(const Rect& r) { m_Rect = r; }
    int cullingMask() const { return m_CullingMask; }
    void cullingMask(int m) { m_CullingMask = m; }
    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void clearFlags(CameraClearFlags f) { m_ClearFlags = f; }
    const Color& backgroundColor() const { return m_Background; }
    void backgroundColor(const Color& c) { m_Background = c; }
    float aspect() const { return Current().aspect(); }
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const { return Current().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(const Vector3& screen) const { return Current().ScreenToWorldPoint(screen); }
    Vector3 WorldToViewportPoint(const Vector3& world) const { return Current().WorldToViewportPoint(world); }
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const {
        return Current().ViewportToWorldPoint(viewport);
    }
    Vector3 ScreenToViewportPoint(const Vector3& s) const { return Current().ScreenToViewportPoint(s); }
    Vector3 ViewportToScreenPoint(const Vector3& v) const { return Current().ViewportToScreenPoint(v); }
    Ray ScreenPointToRay(const Vector3& screen) const;
    // The projection as of now (transform, lens and screen).
    Projection Current() const;

    // Attaching a buffer twice at one event runs it twice; removing takes away every attachment of
    // that buffer at that event.
    void AddCommandBuffer(CameraEvent evt, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent evt, const CommandBuffer& buffer);
    void RemoveCommandBuffers(CameraEvent evt) { m_CommandBuffers.erase(evt); }
    void RemoveAllCommandBuffers() { m_CommandBuffers.clear(); }
    std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent evt) const;
    int commandBufferCount() const;
    // Every attached buffer by event, the events in frame order.
    const std::map<CameraEvent, std::vector<std::shared_ptr<CommandBuffer>>>& commandBuffers() const {
        return m_CommandBuffers;
    }

    ~Camera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Fov = 60.0f;
    bool m_Ortho = false;
    float m_OrthoSize = 5.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    float m_Depth = 0.0f;
    Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
    int m_CullingMask = -1;
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
    Color m_Background{0.19f, 0.3f, 0.47f, 0.0f};
    std::map<CameraEvent, std::vector<std::shared_ptr<CommandBuffer>>> m_CommandBuffers;
    static inline std::vector<Camera*> s_All;
};

} // namespace engine
