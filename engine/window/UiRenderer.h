#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/window/GlProgram.h"
#include "engine/window/UiGeometry.h"

namespace engine {

class Canvas;
class Graphic;
class Image;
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

// Draws the screen-space canvases over the world: root canvases (and nested ones that override
// sorting) in sorting order, each tree in hierarchy order. Colours are the graphics' drawn colours
// times their canvas groups' alpha; masks clip their children to their rectangle (a scissor).
// Consecutive graphics with the same image and clip go out as one draw call.
class UiRenderer {
public:
    UiRenderer(TextureCache& textures, TextRenderer& texts);
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Collects this frame's triangles; Draw sends them to a screen of that size.
    void Build();
    void Draw(int screenWidth, int screenHeight);
    int drawCalls() const noexcept { return static_cast<int>(m_Batches.size()); }
    int vertexCount() const noexcept { return static_cast<int>(m_Vertices.size()); }

    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };

private:
    struct Batch {
        GLuint texture = 0;
        ScreenClip clip;
        GLint first = 0;
        GLsizei count = 0;
    };

    void Visit(const Transform& transform, ScreenClip clip, bool root, const Matrix4x4& world, float alpha);
    void Emit(const Graphic& graphic, const ScreenClip& clip, const Matrix4x4& world, float alpha);
    void EmitImage(const Image& image, const Color& color, const ScreenClip& clip, const Matrix4x4& world);
    void EmitText(const TextBase& text, const Color& color, const ScreenClip& clip, const Matrix4x4& world);
    void EmitParticles(const UiParticleSystem& particles, const Color& color, const ScreenClip& clip);
    void Append(GLuint texture, const ScreenClip& clip, const Matrix4x4& toScreen,
                const std::vector<UiCorner>& corners, const Color& color);

    TextureCache& m_Textures;
    TextRenderer& m_Texts;
    GlProgram m_Program;
    GlProgram m_PlainProgram;
    GlVertexArray m_Array;
    GlBuffer m_Buffer;
    std::vector<Vertex> m_Vertices;
    std::vector<Batch> m_Batches;
    std::vector<UiCorner> m_Scratch;
};

} // namespace engine
