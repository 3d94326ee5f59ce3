/*
 * Tests the shader table, materials, property blocks, command buffers and the camera's buffer
 * lists as plain data, without drawing anything. Recorded commands are turned into text and
 * compared as a whole sequence. Materials find passes and queue through the shader table by name,
 * and that table starts afresh with each test world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Error.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// Describes each command in recorded order, so one comparison covers kinds, arguments and order,
// and a failure prints readable text.
std::vector<std::string> Lines(const CommandBuffer& buffer) {
    std::vector<std::string> lines;
    for (const RenderCommand& command : buffer.commands())
        lines.push_back(Describe(command));
    return lines;
}

TEST(ShaderTable, FindsBuiltInShadersAndTheirPassesByName) {
    testing::World world;
    const Shader* vertexLit = Shader::Find("Legacy Shaders/VertexLit");
    ASSERT_NE(vertexLit, nullptr);
    // Passes are numbered from 0, so with two passes 2 is the first index that throws. An unknown
    // pass name gives -1 and an unknown shader gives null; neither throws.
    EXPECT_EQ(vertexLit->FindPass("ShadowCaster"), 1);
    EXPECT_EQ(vertexLit->GetPassName(0), "Vertex");
    EXPECT_EQ(vertexLit->FindPass("Nope"), -1);
    EXPECT_THROW(vertexLit->GetPassName(2), ArgumentOutOfRangeError);
    ASSERT_NE(Shader::Find("Hidden/Internal-DepthNormalsTexture"), nullptr);
    EXPECT_EQ(Shader::Find("Hidden/Internal-DepthNormalsTexture")->FindPass("ShadowCaster"), -1);
    EXPECT_EQ(Shader::Find("No/Such Shader"), nullptr);
}

TEST(ShaderTable, AddedShadersReplaceByNameAndGoWithAFreshEngine) {
    {
        // The inner scope ends this world before the next one is made, which is what resets the
        // table.
        testing::World world;
        Shader::Add(Shader("Game/Water", {"Base"}, 3000));
        // Reuses a built-in name with a single pass. The lookup for ShadowCaster must then fail,
        // which shows the old entry was replaced and not merged.
        Shader::Add(Shader("Legacy Shaders/VertexLit", {"Vertex"}));
        ASSERT_NE(Shader::Find("Game/Water"), nullptr);
        EXPECT_EQ(Shader::Find("Game/Water")->renderQueue(), 3000);
        EXPECT_EQ(Shader::Find("Legacy Shaders/VertexLit")->FindPass("ShadowCaster"), -1);
    }
    testing::World fresh;
    EXPECT_EQ(Shader::Find("Game/Water"), nullptr);
    EXPECT_EQ(Shader::Find("Legacy Shaders/VertexLit")->FindPass("ShadowCaster"), 1);
}

TEST(ShaderTable, PropertyIdsAreStableAndNameTheirProperty) {
    // No world is created here: property ids work without one.
    const int id = Shader::PropertyToID("_CommandBufferTestColor");
    EXPECT_EQ(Shader::PropertyToID("_CommandBufferTestColor"), id);
    EXPECT_NE(Shader::PropertyToID("_CommandBufferTestOther"), id);
    EXPECT_EQ(Shader::IdToName(id), "_CommandBufferTestColor");
}

TEST(MaterialShader, PassesAndQueueComeFromTheShaderOfItsName) {
    testing::World world;
    Shader::Add(Shader("Game/Glass", {"Base", "ShadowCaster"}, 3000));
    Material glass(*Shader::Find("Game/Glass"));
    EXPECT_EQ(glass.shaderName(), "Game/Glass");
    EXPECT_EQ(glass.passCount(), 2);
    EXPECT_EQ(glass.FindPass("ShadowCaster"), 1);
    EXPECT_EQ(glass.renderQueue(), 3000);
    // A value set on the material wins over the 3000 that came from its shader.
    glass.renderQueue(2450);
    EXPECT_EQ(glass.renderQueue(), 2450);

    // A name without a shader is allowed: the material has no passes and falls back to the
    // geometry queue.
    const Material unknown("Not/Known");
    EXPECT_EQ(unknown.passCount(), 0);
    EXPECT_EQ(unknown.FindPass("ShadowCaster"), -1);
    EXPECT_EQ(unknown.renderQueue(), Material::k_GeometryQueue);
}

TEST(PropertyBlockColour, ReadsBackAsWrittenAndAsItsVector) {
    MaterialPropertyBlock block;
    block.SetColor("_Tint", Color(0.25f, 0.5f, 0.75f, 1.0f));
    const Color c = block.GetColor("_Tint");
    EXPECT_EQ(c, Color(0.25f, 0.5f, 0.75f, 1.0f));
    // Colour and vector are two views of one value, with r, g, b, a read as x, y, z, w. A missing
    // name gives zero in all four parts, alpha included.
    EXPECT_EQ(block.GetVector("_Tint"), Vector4(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(block.GetColor("_Missing"), Color(0, 0, 0, 0));
}

TEST(CommandBufferRecording, KeepsEveryCommandInOrderAsData) {
    testing::World world;
    SceneObject& cube = SceneObject::Create("Cube");
    auto* renderer = cube.AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("Legacy Shaders/VertexLit");
    const int target = Shader::PropertyToID("_RecordedTarget");

    CommandBuffer buffer("Recorded");
    // The -1 sizes come back unchanged in the text below: recording stores the arguments and does
    // not work out a size.
    buffer.GetTemporaryRT(target, -1, -1, 24, FilterMode::Bilinear, RenderTextureFormat::Depth);
    buffer.SetRenderTarget(target);
    buffer.ClearRenderTarget(true, true, Color(0.5f, 0.5f, 1, 1));
    buffer.DrawRenderer(*renderer, material, 0, 1);
    buffer.SetRenderTarget(RenderTargetIdentifier::CameraTarget());
    buffer.ReleaseTemporaryRT(target);

    EXPECT_EQ(Lines(buffer), (std::vector<std::string>{
                                 "GetTemporaryRT _RecordedTarget -1x-1 depth 24 Bilinear Depth Default",
                                 "SetRenderTarget _RecordedTarget",
                                 "ClearRenderTarget depth colour (0.5, 0.5, 1, 1)",
                                 "DrawRenderer Cube Legacy Shaders/VertexLit sub-mesh 0 pass 1",
                                 "SetRenderTarget CameraTarget",
                                 "ReleaseTemporaryRT _RecordedTarget",
                             }));
    // Index 3 is the fourth command. std::get throws if the variant holds another kind, so the
    // line also checks the type.
    const auto& draw = std::get<render_command::DrawRenderer>(buffer.commands()[3]);
    EXPECT_EQ(draw.renderer.get(), renderer);
    EXPECT_EQ(draw.material, material);

    // The command outlives the renderer it names. Its reference notices the destruction, so
    // describing it afterwards gives a placeholder, while the material is shared and keeps its
    // name.
    DestroyImmediate(cube);
    EXPECT_EQ(Describe(buffer.commands()[3]),
              "DrawRenderer <destroyed> Legacy Shaders/VertexLit sub-mesh 0 pass 1");
}

TEST(CommandBufferRecording, RefusesAMissingMaterialAndAnyRecordingOnceDisposed) {
    testing::World world;
    SceneObject& cube = SceneObject::Create("Cube");
    auto* renderer = cube.AddComponent<MeshRenderer>();
    CommandBuffer buffer("B");
    EXPECT_THROW(buffer.DrawRenderer(*renderer, nullptr), ArgumentNullError);
    // Target 3 was never requested; recording does not check that. The call only puts something in
    // the buffer for Clear to remove.
    buffer.ReleaseTemporaryRT(3);
    buffer.Clear();
    EXPECT_EQ(buffer.commandCount(), 0);
    // Records again to show that Clear leaves the buffer usable, whereas Dispose empties it and
    // closes it for good.
    buffer.ReleaseTemporaryRT(3);
    buffer.Dispose();
    EXPECT_TRUE(buffer.isDisposed());
    EXPECT_EQ(buffer.commandCount(), 0);
    EXPECT_THROW(buffer.ReleaseTemporaryRT(3), InvalidOperationError);
}

TEST(CameraCommandBuffers, AttachPerEventInOrderAndDetachByBuffer) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Main");
    auto* camera = o.AddComponent<Camera>();
    auto a = std::make_shared<CommandBuffer>("A");
    auto b = std::make_shared<CommandBuffer>("B");
    auto late = std::make_shared<CommandBuffer>("Late");
    // Attached first although its event comes last in the frame, so the order check below cannot
    // pass by attaching order alone.
    camera->AddCommandBuffer(CameraEvent::AfterEverything, late);
    camera->AddCommandBuffer(CameraEvent::BeforeForwardOpaque, a);
    camera->AddCommandBuffer(CameraEvent::BeforeForwardOpaque, b);
    EXPECT_EQ(camera->commandBufferCount(), 3);
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::BeforeForwardOpaque),
              (std::vector<std::shared_ptr<CommandBuffer>>{a, b}));
    // Events come in frame order, whatever the order of attaching.
    ASSERT_EQ(camera->commandBuffers().size(), 2u);
    EXPECT_EQ(camera->commandBuffers().begin()->first, CameraEvent::BeforeForwardOpaque);

    camera->RemoveCommandBuffer(CameraEvent::AfterEverything, *a); // not attached there: nothing
    EXPECT_EQ(camera->commandBufferCount(), 3);
    // Event and buffer must both match. The same buffer under the other event left the count at 3
    // above; here only b remains.
    camera->RemoveCommandBuffer(CameraEvent::BeforeForwardOpaque, *a);
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::BeforeForwardOpaque),
              (std::vector<std::shared_ptr<CommandBuffer>>{b}));
    camera->RemoveAllCommandBuffers();
    EXPECT_EQ(camera->commandBufferCount(), 0);
    EXPECT_THROW(camera->AddCommandBuffer(CameraEvent::AfterEverything, nullptr), ArgumentNullError);
}

} // namespace
} // namespace engine
