#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderSystems.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return shared_.empty() ? none : shared_.front();
}

void Renderer::sharedMaterial(std::shared_ptr<Material> m) {
    if (shared_.empty()) {
        shared_.push_back(std::move(m));
        instanced_.push_back(false);
    } else {
        shared_.front() = std::move(m);
        instanced_.front() = false;
    }
}

std::shared_ptr<Material> Renderer::material() {
    if (shared_.empty() || !shared_.front()) return nullptr;
    if (!instanced_.front()) {
        auto copy = std::make_shared<Material>(*shared_.front());
        copy->name(shared_.front()->name() + " (Instance)");
        shared_.front() = std::move(copy);
        instanced_.front() = true;
    }
    return shared_.front();
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < shared_.size(); ++i) {
        if (shared_[i] && !instanced_[i]) {
            auto copy = std::make_shared<Material>(*shared_[i]);
            copy->name(shared_[i]->name() + " (Instance)");
            shared_[i] = std::move(copy);
            instanced_[i] = true;
        }
    }
    return shared_;
}

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero()); }

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!owned_) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        owned_ = true;
    }
    return sharedMesh;
}

Bounds MeshRenderer::bounds() const {
    const auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Renderer::bounds();
    const Mesh& m = *filter->sharedMesh;
    const Vector3 c = m.boundsCenter(), h = m.boundsSize() * 0.5f;
    Bounds b(transform().TransformPoint(c), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y), c.z + ((i & 4) ? h.z : -h.z)};
        b.Encapsulate(transform().TransformPoint(corner));
    }
    return b;
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) throw IndexOutOfRangeError("Line position index out of range");
    positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw IndexOutOfRangeError("Line position index out of range");
    return positions_[static_cast<size_t>(index)];
}

TrailRenderer::TrailRenderer() {
    all_.push_back(this);
    EnsureRenderSystems();
}

TrailRenderer::~TrailRenderer() { std::erase(all_, this); }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw IndexOutOfRangeError("Trail position index out of range");
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::Advance(float dt) {
    for (auto& p : points_) p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    if (!emitting || !enabled() || !sceneObject().activeInHierarchy()) return;
    const Vector3 here = transform().position();
    if (points_.empty() || (points_.back().position - here).magnitude() >= minVertexDistance)
        points_.push_back({here, 0.0f});
}

void RenderSettings::Reset() {
    skybox.reset();
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
}

}  // namespace engine
