/*
 * Keeps the list of enabled cameras, takes projection snapshots for them and stores the command
 * buffers attached at each camera event. OnEnable and OnDisable maintain the shared list that
 * main() searches, so its order is the order of enabling. Screen and world conversions go through
 * Current(), which reads the transform, lens and screen anew on every call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/base/Error.h"

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/CommandBuffer.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* c : s_All)
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() {
    // The check keeps a camera from being listed twice.
    if (std::find(s_All.begin(), s_All.end(), this) == s_All.end()) s_All.push_back(this);
}

void Camera::OnDisable() {
    std::erase(s_All, this);
}

Camera::~Camera() {
    // The list holds raw pointers, so a camera must leave it before its memory goes, even if
    // OnDisable did not run.
    std::erase(s_All, this);
}

Projection Camera::Current() const {
    Projection p;
    p.position = transform().position();
    p.rotation = transform().rotation();
    p.fieldOfView = m_Fov;
    p.orthographic = m_Ortho;
    p.orthographicSize = m_OrthoSize;
    p.nearClipPlane = m_Near;
    p.farClipPlane = m_Far;
    p.screenSize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    p.viewportOrigin = {m_Rect.x(), m_Rect.y()};
    p.viewportSize = {m_Rect.width(), m_Rect.height()};
    return p;
}

int Camera::pixelWidth() const {
    // The fraction is cut off: a 1001 pixel wide screen with a rect width of 0.5 gives 500.
    return static_cast<int>(static_cast<float>(Screen::width()) * m_Rect.width());
}
int Camera::pixelHeight() const {
    return static_cast<int>(static_cast<float>(Screen::height()) * m_Rect.height());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    Vector3 origin, direction;
    // The z of the screen point is ignored.
    Current().ScreenPointToRay({screen.x, screen.y}, origin, direction);
    return Ray(origin, direction);
}

void Camera::AddCommandBuffer(CameraEvent evt, std::shared_ptr<CommandBuffer> buffer) {
    if (!buffer) throw ArgumentNullError("buffer");
    m_CommandBuffers[evt].push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent evt, const CommandBuffer& buffer) {
    const auto it = m_CommandBuffers.find(evt);
    if (it == m_CommandBuffers.end()) return;
    std::erase_if(it->second,
                  [&buffer](const std::shared_ptr<CommandBuffer>& b) { return b.get() == &buffer; });
    // Dropping the emptied entry leaves no event mapped to an empty list.
    if (it->second.empty()) m_CommandBuffers.erase(it);
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent evt) const {
    const auto it = m_CommandBuffers.find(evt);
    return it == m_CommandBuffers.end() ? std::vector<std::shared_ptr<CommandBuffer>>{} : it->second;
}

int Camera::commandBufferCount() const {
    int count = 0;
    for (const auto& [evt, buffers] : m_CommandBuffers)
        count += static_cast<int>(buffers.size());
    return count;
}

} // namespace engine
