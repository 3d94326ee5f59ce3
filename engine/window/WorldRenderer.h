#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/window/GlProgram.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class MeshRenderer;
class TextureCache;

// Draws the scene through every enabled camera, lowest depth first, each in its viewport with its
// clear settings (skybox: the sky material's colour, else the background). Mesh renderers draw with
// their material's colour ("_Color") and main texture ("_MainTex"); shaders named "Unlit..." are
// unlit, the rest lit by one directional light plus the ambient light; render queues from 3000 or
// shaders named "...Transparent..." blend, back to front. Linear and exponential fog follow
// RenderSettings. Line and trail renderers are strips facing the camera, particle systems (those no
// canvas draws) quads facing it, both in their colours. Opaque meshes are drawn grouped by material
// so each material's state is set once.
class WorldRenderer {
public:
    explicit WorldRenderer(TextureCache& textures);
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;
    ~WorldRenderer();

    // Clears to black when there is no camera.
    void Draw(int screenWidth, int screenHeight);
    int drawCalls() const noexcept { return m_DrawCalls; }

    // The scene's one directional light: where it shines to, and its colour.
    static inline Vector3 s_LightDirection{-0.4f, -0.8f, 0.45f};
    static inline Color s_LightColor{1.0f, 0.96f, 0.9f, 1.0f};

    // The column-major clip matrix of a camera (view and projection) for a screen of that size.
    static Matrix4x4 ViewProjection(const Camera& camera, int screenWidth, int screenHeight);

private:
    struct GpuMesh;
    struct Item;
    struct DynamicVertex {
        float x, y, z, nx, ny, nz, u, v, r, g, b, a;
    };

    void DrawCamera(const Camera& camera, int screenWidth, int screenHeight);
    GpuMesh* Upload(const Mesh& mesh);
    void DrawItems(const std::vector<Item>& items);
    void SetMaterial(const Material* material, const Color& color, bool lit);
    void DrawDynamic(const Camera& camera);
    void Strip(const std::vector<Vector3>& points, float startWidth, float endWidth, const Color& startColor,
               const Color& endColor, const Vector3& eye);
    void Billboard(const Vector3& centre, float size, const Color& color, const Vector3& right,
                   const Vector3& up);

    TextureCache& m_Textures;
    GlProgram m_Program;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> m_Meshes;
    GlVertexArray m_DynamicArray;
    GlBuffer m_DynamicBuffer;
    std::vector<DynamicVertex> m_Dynamic;
    int m_DrawCalls = 0;
};

} // namespace engine
