/*
 * Each recording method packs its arguments into a render_command value and passes it to Record,
 * which alone refuses a disposed buffer and appends to the list, so commands keep the order of the
 * calls. Sizes, ids and indices are stored unchecked.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/base/Error.h"

namespace engine {

void CommandBuffer::Record(RenderCommand command) {
    if (m_Disposed) throw InvalidOperationError("The command buffer " + m_Name + " was disposed");
    m_Commands.push_back(std::move(command));
}

void CommandBuffer::GetTemporaryRT(int nameID, int width, int height, int depthBuffer, FilterMode filter,
                                   RenderTextureFormat format, RenderTextureReadWrite readWrite) {
    Record(render_command::GetTemporaryRT{nameID, width, height, depthBuffer, filter, format, readWrite});
}

void CommandBuffer::ReleaseTemporaryRT(int nameID) {
    Record(render_command::ReleaseTemporaryRT{nameID});
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& target) {
    Record(render_command::SetRenderTarget{target});
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor,
                                      float depth) {
    Record(render_command::ClearRenderTarget{clearDepth, clearColor, backgroundColor, depth});
}

void CommandBuffer::DrawRenderer(Renderer& renderer, std::shared_ptr<const Material> material,
                                 int submeshIndex, int shaderPass) {
    // Checked before Record, so a null material on a disposed buffer gives ArgumentNullError, not
    // InvalidOperationError.
    if (!material) throw ArgumentNullError("material");
    Record(
        render_command::DrawRenderer{Ref<Renderer>(renderer), std::move(material), submeshIndex, shaderPass});
}

// A second call changes nothing. No method sets m_Disposed back, so the buffer can't be recorded
// into again.
void CommandBuffer::Dispose() {
    m_Commands.clear();
    m_Disposed = true;
}

} // namespace engine
