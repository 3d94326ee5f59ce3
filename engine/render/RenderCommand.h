#pragma once
#include <memory>
#include <string>
#include <variant>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTargetIdentifier.h"
#include "engine/render/RenderTextureFormat.h"
#include "engine/render/Renderer.h"

namespace engine {

// The commands a command buffer records, as plain data for a backend to replay.
namespace render_command {

// Takes a temporary render target under a shader property id; while it exists shaders read it as
// the global texture of that id. A width or height of -1 means the camera's pixel size (-2 half of
// it, and so on).
struct GetTemporaryRT {
    int nameID = -1;
    int width = -1;
    int height = -1;
    int depthBuffer = 0; // bits: 0, 16, 24 or 32
    FilterMode filter = FilterMode::Point;
    RenderTextureFormat format = RenderTextureFormat::Default;
    RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default;
};

struct ReleaseTemporaryRT {
    int nameID = -1;
};

struct SetRenderTarget {
    RenderTargetIdentifier target;
};

struct ClearRenderTarget {
    bool clearDepth = true;
    bool clearColor = true;
    Color backgroundColor;
    float depth = 1.0f;
};

// Draws one renderer's mesh (sub-mesh `submeshIndex`) with a material: one pass, or every pass for -1.
struct DrawRenderer {
    Ref<Renderer> renderer;
    std::shared_ptr<const Material> material;
    int submeshIndex = 0;
    int shaderPass = -1;
};

} // namespace render_command

using RenderCommand = std::variant<render_command::GetTemporaryRT, render_command::ReleaseTemporaryRT,
                                   render_command::SetRenderTarget, render_command::ClearRenderTarget,
                                   render_command::DrawRenderer>;

// One line of text per command, for logs and tests: "GetTemporaryRT _Depth -1x-1 depth 24 Bilinear Depth
// Default", "SetRenderTarget _Depth", "ClearRenderTarget depth colour (0, 0, 0, 0)", "DrawRenderer Cube
// Legacy Shaders/VertexLit sub-mesh 0 pass 1", "ReleaseTemporaryRT _Depth". Ids show as their
// property names, renderers by their object's name ("<destroyed>" once gone).
std::string Describe(const RenderCommand& command);

} // namespace engine
