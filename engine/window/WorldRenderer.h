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
class CommandBuffer;
enum class CameraEvent;
class Material;
class Mesh;
class MeshRenderer;
class SkinnedMeshRenderer;
class TextureCache;
class UiRenderer;

// Draws the scene through every enabled camera, lowest depth first, each in its viewport with its
// clear settings (skybox: the sky material's colour, else the background; a sky material with a
// "_HorizonColor" is a gradient by the height of the view ray: "_GroundColor" (the horizon's when
// unset) below the horizon, the horizon colour at it, and the sky colour ("_Tint", "_SkyTint" or
// "_Color", else the horizon's) straight up, its rise shaped by the float "_Exponent" (1 when unset)). Mesh
// renderers draw with their material's colour ("_Color") and main texture ("_MainTex"), or the mesh's default
// material when they have none; skinned mesh renderers draw their mesh at their bones' poses (skinned on the
// CPU each frame); shaders named "Unlit..." are
// unlit, the rest lit by one directional light plus the ambient light; render queues from 3000 or
// shaders named "...Transparent..." blend, back to front. Linear and exponential fog follow
// RenderSettings. Line and trail renderers are strips facing the camera, particle systems (those no
// canvas draws) quads facing it, both in their colours. Opaque meshes are drawn grouped by material
// so each material's state is set once. Command buffers attached to a camera run at their events in
// frame order (the depth-texture events before the opaque queue, the skybox ones after it), each
// command replayed: temporary targets (colour and depth) by property id, target switches, clears, and
// renderers drawn again with the given material's colour (one pass: the backend has one shader).
class WorldRenderer {
public:
    explicit WorldRenderer(TextureCache& textures);
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;
    ~WorldRenderer();

    // Clears to black when there is no camera. With `ui`, its world-space canvases draw in each
    // camera's transparent queue.
    void Draw(int screenWidth, int screenHeight, UiRenderer* ui = nullptr);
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
    // The sky material's gradient over the camera's viewport, when it has one.
    void DrawSkyGradient(const Matrix4x4& viewProjection);
    // Runs the command buffers the camera holds for an event, then puts its own target back.
    void RunCommandBuffers(const Camera& camera, CameraEvent event);
    void RunCommandBuffer(const CommandBuffer& buffer);
    GpuMesh* Upload(const Mesh& mesh);
    // The skinned renderer's mesh at its bones' poses, in world space; nullptr for a mesh without bones.
    const Mesh* Skin(const SkinnedMeshRenderer& renderer);
    void DrawItems(const std::vector<Item>& items);
    void SetMaterial(const Material* material, const Color& color, bool lit);
    void DrawDynamic(const Camera& camera);
    void Strip(const std::vector<Vector3>& points, float startWidth, float endWidth, const Color& startColor,
               const Color& endColor, const Vector3& eye);
    void Billboard(const Vector3& centre, float size, const Color& color, const Vector3& right,
                   const Vector3& up);

    TextureCache& m_Textures;
    UiRenderer* m_Ui = nullptr;
    Matrix4x4 m_ViewProjection;
    // The camera being drawn: its framebuffer and viewport, for command buffers to come back to.
    struct CameraTarget {
        GLint framebuffer = 0;
        int x = 0, y = 0, width = 1, height = 1;
    } m_Target;
    struct TemporaryTarget {
        GlFramebuffer framebuffer;
        GlTexture colour;
        GlRenderbuffer depth;
        int width = 1, height = 1;
    };
    std::unordered_map<int, std::unique_ptr<TemporaryTarget>> m_Temporary;
    GlProgram m_Program;
    GlProgram m_SkyProgram;
    GlVertexArray m_SkyArray;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> m_Meshes;
    std::unordered_map<const SkinnedMeshRenderer*, std::unique_ptr<Mesh>> m_Skinned;
    GlVertexArray m_DynamicArray;
    GlBuffer m_DynamicBuffer;
    std::vector<DynamicVertex> m_Dynamic;
    int m_DrawCalls = 0;
};

} // namespace engine
