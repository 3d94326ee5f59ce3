/*
 * Checks three rendering helpers: one that records depth texture passes into the main camera's
 * command buffers, one that writes material properties into a renderer's property block, and a
 * texture size value. The depth tests turn the recorded commands into text and compare them in
 * order, so both the choice of renderers and their sorting are covered. Both fixtures add the
 * component to an inactive object, fill in its fields and then activate it, because the creation
 * hooks read those fields. The property tests read the block back from the renderer rather than
 * trusting the setter's list alone.
 */
#include "engine/base/Error.h"
#include "engine/input/Input.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/World.h"
#include "ui/UiToolkitTypes.h"
#include "ui/rendering/CustomDepthTextureRenderer.h"
#include "ui/rendering/MaterialPropertySetter.h"
#include "ui/rendering/TextureSize.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::CameraEvent;
using engine::DepthTextureMode;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Keeps the recording order, so an index into the result is a position in the buffer.
std::vector<std::string> Lines(const engine::CommandBuffer& buffer) {
    std::vector<std::string> lines;
    for (const engine::RenderCommand& command : buffer.commands()) {
        lines.push_back(engine::Describe(command));
    }
    return lines;
}

// Everything the camera runs before its opaque pass in one frame: "[buffer]" then its commands.
std::vector<std::string> FrameBeforeOpaque(const engine::Camera& camera) {
    std::vector<std::string> lines;
    for (const auto& buffer : camera.GetCommandBuffers(CameraEvent::BeforeForwardOpaque)) {
        lines.push_back("[" + buffer->name() + "]");
        for (const std::string& line : Lines(*buffer)) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Supplies one camera tagged as the main camera, which is how the component finds it; a test that
// needs no main camera changes the tag.
class DepthTextureRendererTest : public ::testing::Test {
protected:
    DepthTextureRendererTest() {
        RegisterUiToolkitTypes();
        SceneObject& cameraObject = SceneObject::Create("Main Camera");
        cameraObject.tag("MainCamera");
        m_Camera = cameraObject.AddComponent<engine::Camera>();
    }
    // Each renderer gets a material of its own, so setting its queue does not move the others.
    // Queue and z are the two sorting keys under test.
    engine::Renderer& MakeRenderer(const std::string& name, int queue, float z) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().position(Vector3(0, 0, z));
        auto* renderer = object.AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>("Standard");
        material->renderQueue(queue);
        renderer->sharedMaterial(material);
        return *renderer;
    }
    CustomDepthTextureRenderer& MakeDepthRenderer(DepthTextureMode mode,
                                                  const std::vector<engine::Renderer*>& initial) {
        SceneObject& object = SceneObject::Create("Depth");
        object.SetActive(false); // fields first, then the creation hooks
        auto* depth = object.AddComponent<CustomDepthTextureRenderer>();
        depth->depthTextureMode(mode);
        std::vector<engine::Ref<engine::Renderer>> refs;
        for (engine::Renderer* r : initial) {
            refs.emplace_back(r);
        }
        depth->initialRenderers(refs);
        object.SetActive(true);
        return *depth;
    }
    // As a member, the world is built before the constructor body creates the camera, and before
    // any test body runs.
    engine::testing::World m_World;
    engine::Camera* m_Camera = nullptr;
};

TEST_F(DepthTextureRendererTest, OneCameraFrameDrawsTheOpaqueRenderersByQueueThenDepth) {
    engine::Renderer& far = MakeRenderer("Far", 2000, 5.0f);
    engine::Renderer& near = MakeRenderer("Near", 2000, -2.0f);
    engine::Renderer& cutout = MakeRenderer("Cutout", 2450, -50.0f);
    engine::Renderer& glass = MakeRenderer("Glass", 2500, 0.0f);
    // The list is deliberately out of order. Near and Far share queue 2000 and are sorted by z, -2
    // before 5. Cutout comes last despite its z of -50, because the queue counts first. Glass, at
    // queue 2500, is left out as not opaque.
    CustomDepthTextureRenderer& depth =
        MakeDepthRenderer(DepthTextureMode::Depth, {&cutout, &far, &glass, &near});

    EXPECT_EQ(FrameBeforeOpaque(*m_Camera),
              (std::vector<std::string>{
                  "[UpdateDepthTexture]",
                  "GetTemporaryRT _CustomCameraDepthTexture -1x-1 depth 24 Bilinear Depth Default",
                  "SetRenderTarget _CustomCameraDepthTexture",
                  "ClearRenderTarget depth colour (0, 0, 0, 0)",
                  "DrawRenderer Near Legacy Shaders/VertexLit sub-mesh 0 pass 1",
                  "DrawRenderer Far Legacy Shaders/VertexLit sub-mesh 0 pass 1",
                  "DrawRenderer Cutout Legacy Shaders/VertexLit sub-mesh 0 pass 1",
                  "ReleaseTemporaryRT _CustomCameraDepthTexture",
              }));
    EXPECT_EQ(m_Camera->commandBufferCount(), 1);
    // The materials are the component's own, made from the shaders by name.
    EXPECT_EQ(depth.depthMaterial()->shaderName(), "Legacy Shaders/VertexLit");
    EXPECT_EQ(depth.depthNormalsMaterial()->shaderName(), "Hidden/Internal-DepthNormalsTexture");
    // Recording happens once: the frames replay the same buffer.
    const auto before = m_Camera->GetCommandBuffers(CameraEvent::BeforeForwardOpaque);
    m_World.Step(3);
    EXPECT_EQ(m_Camera->GetCommandBuffers(CameraEvent::BeforeForwardOpaque), before);
}

TEST_F(DepthTextureRendererTest, BothModesGiveTwoBuffersAndDisablingTakesBothOff) {
    engine::Renderer& cube = MakeRenderer("Cube", 2000, 1.0f);
    CustomDepthTextureRenderer& depth =
        MakeDepthRenderer(DepthTextureMode::Depth | DepthTextureMode::DepthNormals, {&cube});
    // The buffers come in a fixed order, Depth at index 0 and DepthNormals at index 1. This copy
    // of the list also keeps them within reach after the component has let go of them.
    const auto buffers = m_Camera->GetCommandBuffers(CameraEvent::BeforeForwardOpaque);
    ASSERT_EQ(buffers.size(), 2u);
    EXPECT_EQ(Lines(*buffers[1]),
              (std::vector<std::string>{
                  "GetTemporaryRT _CustomCameraDepthNormalsTexture -1x-1 depth 24 Bilinear ARGB32 Default",
                  "SetRenderTarget _CustomCameraDepthNormalsTexture",
                  "ClearRenderTarget depth colour (0.5, 0.5, 1, 1)",
                  "DrawRenderer Cube Hidden/Internal-DepthNormalsTexture sub-mesh 0 pass -1",
                  "ReleaseTemporaryRT _CustomCameraDepthNormalsTexture",
              }));

    // Disabling takes the buffers off the camera, disposes them and empties the component's own
    // list; enabling records new ones.
    depth.enabled(false);
    EXPECT_EQ(m_Camera->commandBufferCount(), 0);
    EXPECT_TRUE(buffers[0]->isDisposed());
    EXPECT_TRUE(buffers[1]->isDisposed());
    EXPECT_TRUE(depth.commandBuffers().empty());

    depth.enabled(true);
    EXPECT_EQ(m_Camera->commandBufferCount(), 2);
    // Destroying an enabled component must clean up the camera as well, here without a frame step
    // in between.
    engine::DestroyImmediate(depth.sceneObject());
    EXPECT_EQ(m_Camera->commandBufferCount(), 0);
}

TEST_F(DepthTextureRendererTest, AddedRenderersRecordAgainAndAShaderWithoutShadowCasterDrawsNothing) {
    engine::Renderer& first = MakeRenderer("First", 2000, 3.0f);
    CustomDepthTextureRenderer& depth = MakeDepthRenderer(DepthTextureMode::Depth, {&first});
    const auto old = m_Camera->GetCommandBuffers(CameraEvent::BeforeForwardOpaque);
    // Adding a renderer to an enabled component replaces the buffer: the old one is disposed and
    // the count stays at one.
    depth.OnAddRenderer(MakeRenderer("Second", 2000, 1.0f));
    const auto now = m_Camera->GetCommandBuffers(CameraEvent::BeforeForwardOpaque);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_TRUE(old[0]->isDisposed());
    // Indices 0 to 2 hold the texture request, the target and the clear, so draws start at 3.
    // Second, at z 1, goes before First at z 3, although it was added later.
    EXPECT_EQ(Lines(*now[0])[3], "DrawRenderer Second Legacy Shaders/VertexLit sub-mesh 0 pass 1");
    EXPECT_EQ(Lines(*now[0])[4], "DrawRenderer First Legacy Shaders/VertexLit sub-mesh 0 pass 1");

    // A disabled component registers the renderer and records it at its next enable.
    depth.enabled(false);
    depth.OnAddRenderer(MakeRenderer("Third", 2000, 2.0f));
    EXPECT_EQ(m_Camera->commandBufferCount(), 0);
    // Puts a shader with the single pass "Vertex" under the same name. This has to happen before
    // the enable, since the pass is looked up while recording. Three renderers are registered by
    // then, yet the buffer only sets up, clears and releases its texture.
    engine::Shader::Add(engine::Shader("Legacy Shaders/VertexLit", {"Vertex"}));
    depth.enabled(true);
    const auto bare = m_Camera->GetCommandBuffers(CameraEvent::BeforeForwardOpaque);
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(Lines(*bare[0]),
              (std::vector<std::string>{
                  "GetTemporaryRT _CustomCameraDepthTexture -1x-1 depth 24 Bilinear Depth Default",
                  "SetRenderTarget _CustomCameraDepthTexture",
                  "ClearRenderTarget depth colour (0, 0, 0, 0)",
                  "ReleaseTemporaryRT _CustomCameraDepthTexture",
              }));
}

TEST_F(DepthTextureRendererTest, WithoutALiveMainCameraNothingIsAttachedOrRemoved) {
    engine::Renderer& cube = MakeRenderer("Cube", 2000, 1.0f);
    // The tag is taken away before the component is created, so its first enable finds no main
    // camera. It warns once, naming its object, and records nothing.
    m_Camera->sceneObject().tag("Untagged");
    CustomDepthTextureRenderer& depth = MakeDepthRenderer(DepthTextureMode::Depth, {&cube});
    EXPECT_TRUE(depth.commandBuffers().empty());
    EXPECT_EQ(m_World.log().Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "CustomDepthTextureRenderer: there is no main camera; Depth renders no depth textures"}));

    m_Camera->sceneObject().tag("MainCamera");
    depth.enabled(false);
    depth.enabled(true); // the camera is found again at enable
    EXPECT_EQ(m_Camera->commandBufferCount(), 1);
    // With the camera gone there is nothing to detach from, so the disable that follows skips the
    // clean-up and the recorded buffer stays in the component's list, not disposed.
    engine::DestroyImmediate(m_Camera->sceneObject());
    depth.enabled(false); // no live camera: the buffers stay as recorded
    ASSERT_EQ(depth.commandBuffers().size(), 1u);
    EXPECT_FALSE(depth.commandBuffers()[0]->isDisposed());
}

using Tessarine::Optimizations::MaterialPropertySetter;
using Property = MaterialPropertySetter::MaterialProperty;

class PropertySetterTest : public ::testing::Test {
protected:
    PropertySetterTest() { RegisterUiToolkitTypes(); }
    // The renderer and its shared material are there before activation, when the setter writes its
    // properties. Each call points m_Renderer at the new object, so RendererBlock reads from the
    // latest one.
    MaterialPropertySetter& MakeSetter(std::vector<Property> properties) {
        SceneObject& object = SceneObject::Create("Tile");
        object.SetActive(false);
        m_Renderer = object.AddComponent<engine::MeshRenderer>();
        m_Renderer->sharedMaterial(std::make_shared<engine::Material>("Standard"));
        auto* setter = object.AddComponent<MaterialPropertySetter>();
        setter->materialProperties(std::move(properties));
        object.SetActive(true);
        return *setter;
    }
    // Asks the renderer for its block on each call, so a result taken before an update does not
    // show that update.
    engine::MaterialPropertyBlock RendererBlock() const {
        engine::MaterialPropertyBlock block;
        m_Renderer->GetPropertyBlock(block);
        return block;
    }
    engine::testing::World m_World;
    engine::MeshRenderer* m_Renderer = nullptr;
};

TEST_F(PropertySetterTest, CreationWritesEveryPropertyByItsTypeIntoTheRenderersBlock) {
    // Fills every value field whatever the type, so only the type decides which of them reaches
    // the block.
    const auto named = [](engine::ShaderPropertyType type, const char* name) {
        Property p(type);
        p.propertyName = name;
        p.floatValue = 0.5f;
        p.vectorValue = engine::Vector4(1, 2, 3, 4);
        p.colorValue = engine::Color(1, 0, 0, 1);
        p.texture = "Stone";
        return p;
    };
    MaterialPropertySetter& setter = MakeSetter({named(engine::ShaderPropertyType::Color, "_Color"),
                                                 named(engine::ShaderPropertyType::Vector, "_Offset"),
                                                 named(engine::ShaderPropertyType::Float, "_Gloss"),
                                                 named(engine::ShaderPropertyType::Range, "_Cutoff"),
                                                 named(engine::ShaderPropertyType::Texture, "_MainTex"),
                                                 named(engine::ShaderPropertyType::Int, "_Count")});
    // The property was set up by name alone; creation fills in the ID, which later updates are
    // matched by.
    EXPECT_EQ(setter.materialProperties()[0].propertyID, engine::Shader::PropertyToID("_Color"));
    const engine::MaterialPropertyBlock block = RendererBlock();
    EXPECT_EQ(block.GetColor("_Color"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(block.GetVector("_Offset"), engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(block.GetFloat("_Gloss"), 0.5f);
    EXPECT_EQ(block.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(block.GetTexture("_MainTex"), "Stone");
    EXPECT_FALSE(block.Has("_Count"));                                 // int properties are not written
    EXPECT_EQ(m_Renderer->sharedMaterial()->GetFloat("_Gloss"), 0.0f); // the shared material is untouched
}

TEST_F(PropertySetterTest, UpdatingAnIdAlreadyListedReplacesItAndMovesItToTheEnd) {
    Property color(engine::ShaderPropertyType::Color);
    color.propertyName = "_Color";
    Property gloss(engine::ShaderPropertyType::Float);
    gloss.propertyName = "_Gloss";
    gloss.floatValue = 0.25f;
    MaterialPropertySetter& setter = MakeSetter({color, gloss});

    const int colorId = engine::Shader::PropertyToID("_Color");
    // The update carries only an ID and no name, so it can replace the "_Color" entry only by
    // matching IDs. The list goes from color, gloss to gloss, color.
    const Property update(engine::ShaderPropertyType::Color, colorId, 0.0f, engine::Vector4(),
                          engine::Color(0, 1, 0, 1), "");
    setter.UpdateProperty(update);
    ASSERT_EQ(setter.materialProperties().size(), 2u);
    EXPECT_EQ(setter.materialProperties()[0].propertyName, "_Gloss");
    EXPECT_EQ(setter.materialProperties()[1].propertyID, colorId);
    EXPECT_EQ(setter.materialProperties()[1].colorValue, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(RendererBlock().GetColor(colorId), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(RendererBlock().GetFloat("_Gloss"), 0.25f); // read back from the renderer, kept

    const Property fresh(engine::ShaderPropertyType::Float, engine::Shader::PropertyToID("_Fresh"), 2.0f,
                         engine::Vector4(), engine::Color(), "");
    // The vector holds copies, so reordering the setter's list during the call does not alter the
    // batch. The list starts as gloss, color; fresh is appended, then gloss is removed and added
    // again, which leaves color, fresh, gloss.
    const std::vector<Property> batch = {fresh, setter.materialProperties()[0]};
    setter.UpdateProperties(batch);
    ASSERT_EQ(setter.materialProperties().size(), 3u);
    EXPECT_EQ(setter.materialProperties()[0].propertyID, colorId);
    EXPECT_EQ(setter.materialProperties()[2].propertyName, "_Gloss");
    EXPECT_EQ(RendererBlock().GetFloat("_Fresh"), 2.0f);
    setter.UpdateProperties({});
    EXPECT_EQ(setter.materialProperties().size(), 3u);
}

TEST(TextureSizeValue, FixedSizesFullScreenAndCustom) {
    engine::testing::World world;
    engine::Screen::SetResolution(800, 600);
    struct Case {
        TextureSize size;
        int width, height;
    };
    const Case cases[] = {
        {TextureSize(TextureSize::TextureSizeOption::Texture512x512), 512, 512},
        {TextureSize(TextureSize::TextureSizeOption::Texture4096x4096), 4096, 4096},
        {TextureSize(300, 200), 300, 200},
        {TextureSize(TextureSize::TextureSizeOption::TextureFullscreen), 800, 600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.size.width(), c.width);
        EXPECT_EQ(c.size.height(), c.height);
        EXPECT_EQ(c.size.sizeAsVector2(), engine::Vector2Int(c.width, c.height));
    }
    EXPECT_EQ(TextureSize(300, 200).option(), TextureSize::TextureSizeOption::CustomSize);

    // Full screen is not fixed at construction: the object is made at 800x600 and must report
    // 1280x720 after the resolution changes.
    const TextureSize screen(TextureSize::TextureSizeOption::TextureFullscreen);
    engine::Screen::SetResolution(1280, 720);
    EXPECT_EQ(screen.sizeAsVector2(), engine::Vector2Int(1280, 720));

    try {
        // CustomSize has no dimensions of its own, so this constructor must refuse it by throwing.
        // ADD_FAILURE is reached only when nothing was thrown; the two-argument constructor is the
        // one that sets this option.
        TextureSize custom(TextureSize::TextureSizeOption::CustomSize);
        ADD_FAILURE() << "a custom size without its dimensions was accepted";
    } catch (const engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(),
                     "Custom size Bruh??? Are u kidding me??? Use the first constructor instead Bruh!!!");
    }
}

} // namespace
