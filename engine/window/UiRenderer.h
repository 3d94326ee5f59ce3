#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/window/GlProgram.h"
#include "engine/window/UiGeometry.h"

namespace engine {

class Canvas;
class Graphic;
class Image;
class RectMask2D;
class TextBase;
class Transform;
class UiParticleSystem;
class TextureCache;
class TextRenderer;

// A screen rectangle in pixels from the bottom-left corner; empty when it has no area.
struct ScreenClip {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool enabled = false;
};

// Draws the screen-space canvases over the world (world-space ones in the world pass): root canvases (and
// nested ones that override sorting) in sorting order, each tree in hierarchy order. Colours are the
// graphics' drawn colours times their canvas groups' alpha; masks clip their children to their rectangle (a
// scissor). Consecutive graphics with the same image and clip go out as one draw call.
class UiRenderer {
public:
    UiRenderer(TextureCache& textures, TextRenderer& texts);
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Collects this frame's triangles, the world-space canvases' in world space; Draw sends the
    // screen-space ones to a screen of that size.
    void Build();
    void Draw(int screenWidth, int screenHeight);
    int drawCalls() const noexcept;
    int vertexCount() const noexcept { return static_cast<int>(m_Vertices.size()); }

    // The world-space canvases of this frame, for the world pass: each drawn by the cameras that see
    // its layer, in the transparent queue (depth-tested against the world, not writing depth).
    struct WorldCanvas {
        const Canvas* canvas;
        Vector3 centre;
        int layer;
        size_t firstBatch;
        size_t endBatch;
    };
    const std::vector<WorldCanvas>& worldCanvases() const noexcept { return m_WorldCanvases; }
    // Draws one of them through a camera's column-major clip matrix.
    void DrawWorldCanvas(size_t index, const Matrix4x4& viewProjection);

    struct Vertex {
        float x, y, z, u, v;
        float r, g, b, a;
    };

private:
    // What a batch does to the stencil: draw where it holds `level`; write a mask's shape (raising
    // `level` to level + 1 where the shape is) or erase it again (back from level + 1 to level).
    enum class StencilOp { Draw, Write, Erase };
    struct Batch {
        GLuint texture = 0;
        ScreenClip clip;
        GLint first = 0;
        GLsizei count = 0;
        StencilOp op = StencilOp::Draw;
        int level = 0;
        bool colour = true;
    };

    void Visit(const Transform& transform, ScreenClip clip, bool root, const Matrix4x4& world, float alpha);
    void Emit(const Graphic& graphic, const ScreenClip& clip, const Matrix4x4& world, float alpha);
    void EmitImage(const Image& image, const Color& color, const ScreenClip& clip, const Matrix4x4& world);
    // A rectangle mask's own rectangle, for the stencil (world canvases have no screen scissor).
    void EmitMaskRect(const RectTransform& rect, const RectMask2D* rectMask, const ScreenClip& clip,
                      const Matrix4x4& world);
    void EmitText(const TextBase& text, const Color& color, const ScreenClip& clip, const Matrix4x4& world);
    void EmitParticles(const UiParticleSystem& particles, const Color& color, const ScreenClip& clip);
    void Append(GLuint texture, const ScreenClip& clip, const Matrix4x4& toScreen,
                const std::vector<UiCorner>& corners, const Color& color);
    void Upload();
    void DrawBatches(size_t first, size_t end, const float* projection);

    TextureCache& m_Textures;
    TextRenderer& m_Texts;
    GlProgram m_Program;
    GlProgram m_PlainProgram;
    GlVertexArray m_Array;
    GlBuffer m_Buffer;
    std::vector<Vertex> m_Vertices;
    std::vector<Batch> m_Batches;
    std::vector<UiCorner> m_Scratch;
    std::vector<WorldCanvas> m_WorldCanvases;
    size_t m_ScreenBatches = 0;
    // While a world canvas is collected: its vertices keep z, and texts are sized in canvas units.
    bool m_InWorld = false;
    float m_TextScale = 1.0f;
    bool m_Uploaded = false;
    // The stencil state graphics are collected under.
    StencilOp m_Op = StencilOp::Draw;
    int m_Level = 0;
    bool m_Colour = true;
};

} // namespace engine
