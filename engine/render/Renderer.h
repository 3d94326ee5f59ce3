#pragma once
#include "engine/base/Enum.h"
#include <memory>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws something with materials. sharedMaterial is the asset, shared by every renderer that
// uses it; reading material() the first time gives this renderer its own copy (later reads return
// that copy). Property blocks override values per renderer without copying. Content lists the
// materials inline as "m_Materials" (each renderer read or instantiated gets materials of its own).
class Renderer : public Component {
public:
    static void Reflect(TypeBuilder<Renderer>& t);
    bool enabled() const { return m_Enabled; }
    void enabled(bool e) { m_Enabled = e; }
    bool isVisible() const { return m_Enabled && sceneObject().activeInHierarchy(); }
    const std::shared_ptr<Material>& sharedMaterial() const;
    void sharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_Shared; }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> m) {
        m_Shared = std::move(m);
        m_Instanced.assign(m_Shared.size(), false);
    }
    // This renderer's own copy of the first material (made on first use).
    std::shared_ptr<Material> material();
    std::vector<std::shared_ptr<Material>> materials();
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_Block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_Block; }
    bool HasPropertyBlock() const { return !m_Block.isEmpty(); }
    int sortingOrder() const { return m_SortingOrder; }
    void sortingOrder(int o) { m_SortingOrder = o; }
    // World bounds (for mesh renderers: the mesh bounds moved by the transform).
    virtual Bounds bounds() const;

private:
    bool m_Enabled = true;
    // Brings the copy flags to one per material (content fills m_Shared alone: those are not copies).
    void MatchInstancedFlags() { m_Instanced.resize(m_Shared.size(), false); }

    std::vector<std::shared_ptr<Material>> m_Shared;
    std::vector<bool> m_Instanced;
    MaterialPropertyBlock m_Block;
    int m_SortingOrder = 0;
};

class MeshFilter : public Component {
public:
    static void Reflect(TypeBuilder<MeshFilter>& t);
    std::shared_ptr<Mesh> sharedMesh;
    // This filter's own mesh: a copy of the shared one made on first use.
    std::shared_ptr<Mesh> mesh();

private:
    bool m_Owned = false;
};

class MeshRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<MeshRenderer>& t);
    Bounds bounds() const override;
};

// A polyline of positions drawn with a width from start to end.
class LineRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<LineRenderer>& t);
    int positionCount() const { return static_cast<int>(m_Positions.size()); }
    void positionCount(int n) { m_Positions.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& p) { m_Positions = p; }
    const std::vector<Vector3>& positions() const { return m_Positions; }
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

private:
    std::vector<Vector3> m_Positions;
};

// A trail behind a moving object: while emitting, the object's position is added every frame
// (when it moved at least minVertexDistance) and points older than `time` seconds fade away.
class TrailRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<TrailRenderer>& t);
    TrailRenderer();
    ~TrailRenderer() override;
    static const std::vector<TrailRenderer*>& all() { return s_All; }
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    int positionCount() const { return static_cast<int>(m_Points.size()); }
    Vector3 GetPosition(int index) const;
    void Clear() { m_Points.clear(); }
    // One frame of `dt` seconds (the trail system calls it after LateUpdate).
    void Advance(float dt);

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> m_Points;
    static inline std::vector<TrailRenderer*> s_All;
};

// Scene-wide look: the sky material and distance fog.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
ZR_ENUM(FogMode, "engine::FogMode", Linear, Exponential, ExponentialSquared)
struct RenderSettings {
    static inline std::shared_ptr<Material> skybox;
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    static void Reset();
};

} // namespace engine
