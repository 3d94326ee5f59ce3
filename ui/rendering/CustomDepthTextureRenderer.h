#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DepthTextureMode.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Renders a chosen set of opaque renderers into depth textures of its own, through command buffers
// attached to the main camera before the opaque forward pass; shaders read them as
// "_CustomCameraDepthTexture" and "_CustomCameraDepthNormalsTexture". Renderers are grouped by their
// material's render queue (ascending) and, within one queue, by world z at registration.
class CustomDepthTextureRenderer : public engine::Behaviour {
public:
    static const std::string ShadowCasterPassName;
    static const std::string BufferUpdateDepthTextureName;
    static const std::string BufferDepthNormalsTextureName;
    static const std::string DepthNormalsTextureShader;
    static const std::string DepthTextureShader;
    static const int DepthTexture_ID;
    static const int DepthNormalsTexture_ID;
    // Queues from here on (transparent geometry) are not drawn.
    static constexpr int k_RenderQueueLimit = 2500;
    static constexpr engine::CameraEvent k_CameraEvent = engine::CameraEvent::BeforeForwardOpaque;

    // Registers one more renderer and records the buffers again (when enabled).
    void OnAddRenderer(engine::Renderer& renderer);

    engine::DepthTextureMode depthTextureMode() const noexcept { return m_DepthTextureMode; }
    void depthTextureMode(engine::DepthTextureMode mode) noexcept { m_DepthTextureMode = mode; }
    void initialRenderers(std::vector<engine::Ref<engine::Renderer>> renderers) {
        m_InitialRenderers = std::move(renderers);
    }
    const std::shared_ptr<engine::Material>& depthMaterial() const noexcept { return m_DepthMaterial; }
    const std::shared_ptr<engine::Material>& depthNormalsMaterial() const noexcept {
        return m_DepthNormalsMaterial;
    }
    // The recorded buffers by mode (empty while disabled).
    std::vector<std::shared_ptr<engine::CommandBuffer>> commandBuffers() const;

    static void Reflect(engine::TypeBuilder<CustomDepthTextureRenderer>& t);

protected:
    void Awake() override;
    void OnEnable() override { InitializeCommandBuffer(); }
    void OnDisable() override { RemoveCommandBuffer(); }
    void OnDestroy() override;

private:
    using RendererLists = std::map<int, std::vector<engine::Ref<engine::Renderer>>>;

    void AddRenderer(engine::Renderer& renderer);
    void InitializeCommandBuffer();
    void RemoveCommandBuffer();
    void RefreshCommandBuffer();
    void DrawDepthRenderer(engine::CommandBuffer& buffer) const;
    void DrawDepthNormalsRenderer(engine::CommandBuffer& buffer) const;
    std::shared_ptr<engine::CommandBuffer> BeginBuffer(const std::string& name, int targetId,
                                                       engine::RenderTextureFormat format,
                                                       const engine::Color& clear) const;
    void Attach(engine::DepthTextureMode mode, std::shared_ptr<engine::CommandBuffer> buffer);
    RendererLists& renderers();

    engine::DepthTextureMode m_DepthTextureMode = engine::DepthTextureMode::None;
    std::vector<engine::Ref<engine::Renderer>> m_InitialRenderers;
    engine::Ref<engine::Camera> m_MainCamera;
    std::shared_ptr<engine::Material> m_DepthMaterial;
    std::shared_ptr<engine::Material> m_DepthNormalsMaterial;
    std::optional<RendererLists> m_RenderersDictionary;
    std::optional<std::map<engine::DepthTextureMode, std::shared_ptr<engine::CommandBuffer>>>
        m_CommandBufferDictionary;
};
