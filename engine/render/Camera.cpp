#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* c : all_)
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() {
    if (std::find(all_.begin(), all_.end(), this) == all_.end()) all_.push_back(this);
}

void Camera::OnDisable() { std::erase(all_, this); }

Camera::~Camera() { std::erase(all_, this); }

Projection Camera::Current() const {
    Projection p;
    p.position = transform().position();
    p.rotation = transform().rotation();
    p.fieldOfView = fov_;
    p.orthographic = ortho_;
    p.orthographicSize = orthoSize_;
    p.nearClipPlane = near_;
    p.farClipPlane = far_;
    p.screenSize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    p.viewportOrigin = {rect_.x(), rect_.y()};
    p.viewportSize = {rect_.width(), rect_.height()};
    return p;
}

int Camera::pixelWidth() const { return static_cast<int>(static_cast<float>(Screen::width()) * rect_.width()); }
int Camera::pixelHeight() const { return static_cast<int>(static_cast<float>(Screen::height()) * rect_.height()); }

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    Vector3 origin, direction;
    Current().ScreenPointToRay({screen.x, screen.y}, origin, direction);
    return Ray(origin, direction);
}

}  // namespace engine
