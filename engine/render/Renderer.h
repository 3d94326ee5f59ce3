#pragma once
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws something with materials. sharedMaterial is the asset, shared by every renderer that
// uses it; reading material() the first time gives this renderer its own copy (later reads return
// that copy). Property blocks override values per renderer without copying.
class Renderer : public Component {
public:
    bool enabled() const { return enabled_; }
    void enabled(bool e) { enabled_ = e; }
    bool isVisible() const { return enabled_ && sceneObject().activeInHierarchy(); }
    const std::shared_ptr<Material>& sharedMaterial() const;
    void sharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> m) {
        shared_ = std::move(m);
        instanced_.assign(shared_.size(), false);
    }
    // This renderer's own copy of the first material (made on first use).
    std::shared_ptr<Material> material();
    std::vector<std::shared_ptr<Material>> materials();
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int o) { sortingOrder_ = o; }
    // World bounds (for mesh renderers: the mesh bounds moved by the transform).
    virtual Bounds bounds() const;

private:
    bool enabled_ = true;
    std::vector<std::shared_ptr<Material>> shared_;
    std::vector<bool> instanced_;
    MaterialPropertyBlock block_;
    int sortingOrder_ = 0;
};

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
    // This filter's own mesh: a copy of the shared one made on first use.
    std::shared_ptr<Mesh> mesh();

private:
    bool owned_ = false;
};

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
};

// A polyline of positions drawn with a width from start to end.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void positionCount(int n) { positions_.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& p) { positions_ = p; }
    const std::vector<Vector3>& positions() const { return positions_; }
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

private:
    std::vector<Vector3> positions_;
};

// A trail behind a moving object: while emitting, the object's position is added every frame
// (when it moved at least minVertexDistance) and points older than `time` seconds fade away.
class TrailRenderer : public Renderer {
public:
    TrailRenderer();
    ~TrailRenderer() override;
    static const std::vector<TrailRenderer*>& all() { return all_; }
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    void Clear() { points_.clear(); }
    // One frame of `dt` seconds (the trail system calls it after LateUpdate).
    void Advance(float dt);

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> points_;
    static inline std::vector<TrailRenderer*> all_;
};

// Scene-wide look: the sky material and distance fog.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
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

}  // namespace engine
