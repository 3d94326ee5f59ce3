#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderCommand.h"

namespace engine {

// A named list of rendering commands, recorded once and replayed by the backend every frame at the
// camera events it is attached to (Camera::AddCommandBuffer). Recording draws nothing: the list is
// what a backend runs. Clear empties it; Dispose also ends it, after which recording throws
// InvalidOperationError and a backend skips it.
class CommandBuffer {
public:
    CommandBuffer() = default;
    explicit CommandBuffer(std::string name) : m_Name(std::move(name)) {}

    const std::string& name() const { return m_Name; }
    void name(std::string n) { m_Name = std::move(n); }
    const std::vector<RenderCommand>& commands() const { return m_Commands; }
    int commandCount() const { return static_cast<int>(m_Commands.size()); }
    bool isDisposed() const { return m_Disposed; }

    void GetTemporaryRT(int nameID, int width, int height, int depthBuffer = 0,
                        FilterMode filter = FilterMode::Point,
                        RenderTextureFormat format = RenderTextureFormat::Default,
                        RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    void ReleaseTemporaryRT(int nameID);
    void SetRenderTarget(const RenderTargetIdentifier& target);
    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor,
                           float depth = 1.0f);
    // Throws ArgumentNullError without a material; a pass of -1 draws every pass.
    void DrawRenderer(Renderer& renderer, std::shared_ptr<const Material> material, int submeshIndex = 0,
                      int shaderPass = -1);

    void Clear() { m_Commands.clear(); }
    void Dispose();

private:
    void Record(RenderCommand command);

    std::string m_Name;
    std::vector<RenderCommand> m_Commands;
    bool m_Disposed = false;
};

} // namespace engine
