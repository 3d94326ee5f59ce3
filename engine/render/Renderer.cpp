/*
 * Implements materials, meshes, bounds and trails for the renderers. Materials and meshes are
 * copied on first write access: the accessors named "shared" hand out the common asset, while
 * material(), materials() and mesh() swap in a private copy and remember that they did. Trails
 * keep themselves in a static list that the frame system walks once a frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderSystems.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    // Returned by reference when there are no materials, so it has to outlive the call.
    static const std::shared_ptr<Material> none;
    return m_Shared.empty() ? none : m_Shared.front();
}

void Renderer::sharedMaterial(std::shared_ptr<Material> m) {
    MatchInstancedFlags();
    if (m_Shared.empty()) {
        m_Shared.push_back(std::move(m));
        m_Instanced.push_back(false);
    } else {
        m_Shared.front() = std::move(m);
        // The new material is a shared asset again, so the next material() call makes a fresh copy
        // of it.
        m_Instanced.front() = false;
    }
}

std::shared_ptr<Material> Renderer::material() {
    if (m_Shared.empty() || !m_Shared.front()) return nullptr;
    MatchInstancedFlags();
    if (!m_Instanced.front()) {
        // The copy replaces the asset in this renderer's slot only; other renderers keep pointing
        // at the original. A second call finds the flag set and returns the same copy, so "
        // (Instance)" is added once.
        auto copy = std::make_shared<Material>(*m_Shared.front());
        copy->name(m_Shared.front()->name() + " (Instance)");
        m_Shared.front() = std::move(copy);
        m_Instanced.front() = true;
    }
    return m_Shared.front();
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    MatchInstancedFlags();
    for (size_t i = 0; i < m_Shared.size(); ++i) {
        // Empty slots stay null, and slots already copied by material() are not copied again.
        if (m_Shared[i] && !m_Instanced[i]) {
            auto copy = std::make_shared<Material>(*m_Shared[i]);
            copy->name(m_Shared[i]->name() + " (Instance)");
            m_Shared[i] = std::move(copy);
            m_Instanced[i] = true;
        }
    }
    return m_Shared;
}

Bounds Renderer::bounds() const {
    // A box of zero size at the object's position, also used by MeshRenderer when it has no mesh.
    return Bounds(transform().position(), Vector3::zero());
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!m_Owned) {
        // Without a shared mesh the filter starts from an empty one, so the result is not null.
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        m_Owned = true;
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
        // The three low bits of i pick the signs: i = 5 is binary 101, giving +x, -y, +z. All
        // eight corners are needed because a rotation can make any of them the outermost.
        const Vector3 corner{c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y),
                             c.z + ((i & 4) ? h.z : -h.z)};
        b.Encapsulate(transform().TransformPoint(corner));
    }
    return b;
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) throw IndexOutOfRangeError("Line position index out of range");
    m_Positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw IndexOutOfRangeError("Line position index out of range");
    return m_Positions[static_cast<size_t>(index)];
}

TrailRenderer::TrailRenderer() {
    // The list holds plain pointers, so the destructor must take this one out again.
    s_All.push_back(this);
    EnsureRenderSystems();
}

TrailRenderer::~TrailRenderer() {
    std::erase(s_All, this);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        throw IndexOutOfRangeError("Trail position index out of range");
    return m_Points[static_cast<size_t>(index)].position;
}

void TrailRenderer::Advance(float dt) {
    // Ageing and removal come before the emitting test, so a trail that stops emitting or is
    // disabled still runs out.
    for (auto& p : m_Points)
        p.age += dt;
    std::erase_if(m_Points, [this](const Point& p) { return p.age > time; });
    if (!emitting || !enabled() || !sceneObject().activeInHierarchy()) return;
    const Vector3 here = transform().position();
    // Distance is measured from the last stored point, not from the last frame: at 0.04 units a
    // frame in a straight line and a minimum of 0.1, every third frame adds a point. An empty
    // trail takes a point even when the object stands still.
    if (m_Points.empty() || (m_Points.back().position - here).magnitude() >= minVertexDistance)
        m_Points.push_back({here, 0.0f});
}

// Repeats the initial values from the RenderSettings declaration; a default changed there must be
// changed here too.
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

} // namespace engine
