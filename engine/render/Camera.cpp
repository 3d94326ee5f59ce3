#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* c : s_All)
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() {
    if (std::find(s_All.begin(), s_All.end(), this) == s_All.end()) s_All.push_back(this);
}

void Camera::OnDisable() { std::erase(s_All, this); }

Camera::~Camera() { std::erase(s_All, this); }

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

int Camera::pixelWidth() const { return static_cast<int>(static_cast<float>(Screen::width()) * m_Rect.width()); }
int Camera::pixelHeight() const { return static_cast<int>(static_cast<float>(Screen::height()) * m_Rect.height()); }

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    Vector3 origin, direction;
    Current().ScreenPointToRay({screen.x, screen.y}, origin, direction);
    return Ray(origin, direction);
}

}  // namespace engine
