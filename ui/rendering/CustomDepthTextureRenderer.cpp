/*
 * Records command buffers that draw the registered renderers into a depth texture and a
 * depth-normals texture, and attaches them to the main camera. Awake finds the camera, creates the
 * two override materials and sorts the initial renderers into lists by queue. Enabling then
 * records one buffer for each selected mode, and disabling detaches and disposes them. A renderer
 * added while enabled causes a full new recording, because a recorded buffer holds just the draws
 * known at that time.
 */
#include "ui/rendering/CustomDepthTextureRenderer.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <limits>

const std::string CustomDepthTextureRenderer::ShadowCasterPassName = "ShadowCaster";
const std::string CustomDepthTextureRenderer::BufferUpdateDepthTextureName = "UpdateDepthTexture";
const std::string CustomDepthTextureRenderer::BufferDepthNormalsTextureName = "UpdateDepthNormalsTexture";
const std::string CustomDepthTextureRenderer::DepthNormalsTextureShader =
    "Hidden/Internal-DepthNormalsTexture";
const std::string CustomDepthTextureRenderer::DepthTextureShader = "Legacy Shaders/VertexLit";
// Both ids are resolved once, during static initialisation, and then identify the temporary
// textures in the recorded commands.
const int CustomDepthTextureRenderer::DepthTexture_ID =
    engine::Shader::PropertyToID("_CustomCameraDepthTexture");
const int CustomDepthTextureRenderer::DepthNormalsTexture_ID =
    engine::Shader::PropertyToID("_CustomCameraDepthNormalsTexture");

namespace {

// Destroyed renderers sort last; they are skipped when recording.
float SortDepth(const engine::Ref<engine::Renderer>& renderer) {
    const engine::Renderer* r = renderer.get();
    // Infinity also keeps the comparison a valid ordering for the sort, since several destroyed
    // renderers simply compare as equal; a NaN would break it.
    return r == nullptr ? std::numeric_limits<float>::infinity() : r->transform().position().z;
}

} // namespace

void CustomDepthTextureRenderer::Reflect(engine::TypeBuilder<CustomDepthTextureRenderer>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_DepthTextureMode", &CustomDepthTextureRenderer::m_DepthTextureMode).Private();
    t.Field("m_InitialRenderers", &CustomDepthTextureRenderer::m_InitialRenderers).Private();
}

void CustomDepthTextureRenderer::Awake() {
    m_MainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    // The materials must exist before a buffer is recorded, as DrawDepthRenderer calls FindPass on
    // the depth material without a check.
    m_DepthMaterial = std::make_shared<engine::Material>(DepthTextureShader);
    m_DepthNormalsMaterial = std::make_shared<engine::Material>(DepthNormalsTextureShader);
    for (const engine::Ref<engine::Renderer>& renderer : m_InitialRenderers) {
        // Empty or destroyed entries in the initial list are passed over.
        if (engine::Renderer* r = renderer.get()) {
            AddRenderer(*r);
        }
    }
}

CustomDepthTextureRenderer::RendererLists& CustomDepthTextureRenderer::renderers() {
    if (!m_RenderersDictionary) {
        // Created on first use, so until a renderer has been accepted the draw methods find no
        // dictionary and record no draws.
        m_RenderersDictionary.emplace();
    }
    return *m_RenderersDictionary;
}

void CustomDepthTextureRenderer::AddRenderer(engine::Renderer& renderer) {
    const std::shared_ptr<engine::Material>& material = renderer.sharedMaterial();
    if (!material) {
        engine::Log::Warning("CustomDepthTextureRenderer: " + renderer.sceneObject().name() +
                             " has no material and is not drawn into the depth textures");
        return;
    }
    // The queue is read once, at registration; a later change to the material does not move the
    // renderer to another list.
    const int queue = material->renderQueue();
    // Queue 2499 is still drawn, 2500 is not. The renderer is left out without a message, as this
    // is a normal case.
    if (queue >= k_RenderQueueLimit) {
        return;
    }
    // A new queue gets an empty list here. The map keeps its keys ascending, which gives the
    // drawing order across queues.
    std::vector<engine::Ref<engine::Renderer>>& list = renderers()[queue];
    list.emplace_back(renderer);
    // The whole list is sorted again by the positions of this moment, lowest z first, so z values
    // 5, -3 and 0 end as -3, 0, 5. Equal depths keep their registration order. A renderer that
    // moves later keeps its place until another one joins the same queue.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return SortDepth(a) < SortDepth(b); });
}

void CustomDepthTextureRenderer::OnAddRenderer(engine::Renderer& renderer) {
    AddRenderer(renderer);
    // The buffers exist only while the component is enabled; a disabled one records at its next enable.
    if (isActiveAndEnabled()) {
        RefreshCommandBuffer();
    }
}

void CustomDepthTextureRenderer::RefreshCommandBuffer() {
    // The old buffers must be detached first: InitializeCommandBuffer empties the dictionary, and
    // without its entries RemoveCommandBuffer could no longer take them off the camera.
    RemoveCommandBuffer();
    InitializeCommandBuffer();
}

std::shared_ptr<engine::CommandBuffer>
CustomDepthTextureRenderer::BeginBuffer(const std::string& name, int targetId,
                                        engine::RenderTextureFormat format,
                                        const engine::Color& clear) const {
    auto buffer = std::make_shared<engine::CommandBuffer>(name);
    buffer->GetTemporaryRT(targetId, -1, -1, 24, engine::FilterMode::Bilinear, format,
                           engine::RenderTextureReadWrite::Default);
    // The order of these commands matters: the texture must exist before it becomes the target,
    // and must be the target before the clear, which would otherwise hit whatever was bound.
    buffer->SetRenderTarget(targetId);
    buffer->ClearRenderTarget(true, true, clear);
    return buffer;
}

void CustomDepthTextureRenderer::Attach(engine::DepthTextureMode mode,
                                        std::shared_ptr<engine::CommandBuffer> buffer) {
    // The camera gets the pointer before it is moved into the dictionary; the other way round it
    // would receive an empty one. The caller must have made sure that both camera and dictionary
    // exist.
    m_MainCamera->AddCommandBuffer(k_CameraEvent, buffer);
    (*m_CommandBufferDictionary)[mode] = std::move(buffer);
}

void CustomDepthTextureRenderer::InitializeCommandBuffer() {
    if (!m_CommandBufferDictionary) {
        m_CommandBufferDictionary.emplace();
    }
    m_CommandBufferDictionary->clear();
    // Tried again here, because the camera may not have existed at Awake or may have been
    // destroyed since.
    if (!m_MainCamera) {
        m_MainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    }
    if (!m_MainCamera) {
        engine::Log::Warning("CustomDepthTextureRenderer: there is no main camera; " + sceneObject().name() +
                             " renders no depth textures");
        return;
    }
    using engine::DepthTextureMode;
    // The two flags are tested independently: with both set the camera gets two buffers, with None
    // it gets none.
    if (engine::HasFlag(m_DepthTextureMode, DepthTextureMode::Depth)) {
        auto buffer = BeginBuffer(BufferUpdateDepthTextureName, DepthTexture_ID,
                                  engine::RenderTextureFormat::Depth, engine::Color(0, 0, 0, 0));
        DrawDepthRenderer(*buffer);
        buffer->ReleaseTemporaryRT(DepthTexture_ID);
        Attach(DepthTextureMode::Depth, std::move(buffer));
    }
    if (engine::HasFlag(m_DepthTextureMode, DepthTextureMode::DepthNormals)) {
        auto buffer = BeginBuffer(BufferDepthNormalsTextureName, DepthNormalsTexture_ID,
                                  engine::RenderTextureFormat::ARGB32, engine::Color(0.5f, 0.5f, 1, 1));
        DrawDepthNormalsRenderer(*buffer);
        buffer->ReleaseTemporaryRT(DepthNormalsTexture_ID);
        Attach(DepthTextureMode::DepthNormals, std::move(buffer));
    }
}

void CustomDepthTextureRenderer::DrawDepthRenderer(engine::CommandBuffer& buffer) const {
    if (!m_RenderersDictionary) {
        return;
    }
    const int pass = m_DepthMaterial->FindPass(ShadowCasterPassName);
    // A negative index means the shader has no such pass; the buffer then keeps its target setup
    // and clear but draws nothing.
    if (pass < 0) {
        return;
    }
    for (const auto& [queue, list] : *m_RenderersDictionary) {
        for (const engine::Ref<engine::Renderer>& renderer : list) {
            if (engine::Renderer* r = renderer.get()) {
                buffer.DrawRenderer(*r, m_DepthMaterial, 0, pass);
            }
        }
    }
}

void CustomDepthTextureRenderer::DrawDepthNormalsRenderer(engine::CommandBuffer& buffer) const {
    if (!m_RenderersDictionary) {
        return;
    }
    for (const auto& [queue, list] : *m_RenderersDictionary) {
        for (const engine::Ref<engine::Renderer>& renderer : list) {
            if (engine::Renderer* r = renderer.get()) {
                // Unlike the depth path, no pass is looked up by name here; -1 is passed in place
                // of an index.
                buffer.DrawRenderer(*r, m_DepthNormalsMaterial, 0, -1);
            }
        }
    }
}

void CustomDepthTextureRenderer::RemoveCommandBuffer() {
    engine::Camera* camera = m_MainCamera.get();
    if (camera == nullptr || !m_CommandBufferDictionary) {
        return;
    }
    for (const auto& [mode, buffer] : *m_CommandBufferDictionary) {
        // Each buffer leaves the camera before it is cleared and disposed, so the camera does not
        // hold on to a disposed one.
        camera->RemoveCommandBuffer(k_CameraEvent, *buffer);
        buffer->Clear();
        buffer->Dispose();
    }
    // With the dictionary empty, a second call, such as OnDestroy after OnDisable, finds nothing
    // left to do.
    m_CommandBufferDictionary->clear();
}

void CustomDepthTextureRenderer::OnDestroy() {
    // This has to run first, since it needs the buffer dictionary that is reset below.
    RemoveCommandBuffer();
    m_RenderersDictionary.reset();
    m_CommandBufferDictionary.reset();
    m_DepthMaterial.reset();
    m_DepthNormalsMaterial.reset();
}

// The returned vector is a copy, ordered by mode, but it shares the buffers themselves, which are
// cleared and disposed at the next refresh or disable.
std::vector<std::shared_ptr<engine::CommandBuffer>> CustomDepthTextureRenderer::commandBuffers() const {
    std::vector<std::shared_ptr<engine::CommandBuffer>> list;
    if (m_CommandBufferDictionary) {
        for (const auto& [mode, buffer] : *m_CommandBufferDictionary) {
            list.push_back(buffer);
        }
    }
    return list;
}
