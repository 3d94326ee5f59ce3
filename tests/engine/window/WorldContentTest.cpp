#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEvent.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/ModelFiles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/GltfWriter.h"
#include "tests/support/TempFolderTestSupport.h"
#include "tests/support/WindowTestSupport.h"

namespace engine::windowtest {
namespace {

const Color k_Black{0, 0, 0, 1};
const Color k_Red{1, 0, 0, 1};
const Color k_Green{0, 1, 0, 1};
const Color k_Blue{0, 0, 1, 1};
const Color k_Yellow{1, 1, 0, 1};
const Color k_White{1, 1, 1, 1};

std::shared_ptr<Material> Unlit(const Color& color) {
    auto material = std::make_shared<Material>("Unlit/Color");
    material->SetColor("_Color", color);
    return material;
}

SceneObject& Shape(const std::string& mesh, const Vector3& position, const Vector3& scale,
                   const Color& color) {
    SceneObject& o = SceneObject::Create(mesh);
    o.transform().position(position);
    o.transform().localScale(scale);
    o.AddComponent<MeshFilter>()->sharedMesh = BuiltinMeshes::Get(mesh);
    o.AddComponent<MeshRenderer>()->sharedMaterial(Unlit(color));
    return o;
}

Camera& Eye(const Vector3& position, bool orthographic) {
    SceneObject& o = SceneObject::Create("Camera");
    o.tag("MainCamera");
    o.transform().position(position);
    auto* camera = o.AddComponent<Camera>();
    camera->clearFlags(CameraClearFlags::SolidColor);
    camera->backgroundColor(k_Black);
    camera->orthographic(orthographic);
    camera->orthographicSize(3);
    return *camera;
}

class WorldContent : public WindowFixture {
protected:
    // Where a world point shows, in pixels from the bottom-left corner.
    Color AtWorld(const Vector3& p) const {
        const Vector3 s = Camera::main()->WorldToScreenPoint(p);
        return At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    void Save(const std::string& name) {
        std::string error;
        m_Renderer->SavePng(std::filesystem::temp_directory_path() / ("zr-" + name + ".png"), error);
    }
};

// A health bar on a world canvas over a cube: drawn over the wall behind it, hidden by a pillar in
// front of it, and turned to face the camera by its transform.
TEST_F(WorldContent, HealthBarOnAWorldCanvasIsDepthTestedAgainstTheWorld) {
    Eye({0, 1, -10}, false);
    Shape("Cube", {0, 0, 0}, {1, 1, 1}, k_Red);
    Shape("Cube", {0, 0, 6}, {30, 30, 1}, k_Blue);              // the wall
    Shape("Cube", {0.6f, 1.5f, -3}, {0.6f, 6, 0.6f}, k_Yellow); // the pillar

    SceneObject& bar = SceneObject::Create("HealthBar");
    bar.SetActive(false);
    auto* rect = bar.AddComponent<RectTransform>();
    bar.AddComponent<Canvas>()->renderMode(RenderMode::WorldSpace);
    bar.SetActive(true);
    rect->sizeDelta({200, 30});
    bar.transform().position({0, 1.2f, 0});
    bar.transform().localScale({0.01f, 0.01f, 0.01f});
    auto& fill = SceneObject::Create("Fill", &bar.transform());
    auto* fillRect = fill.AddComponent<RectTransform>();
    fillRect->anchorMin({0, 0});
    fillRect->anchorMax({1, 1});
    fillRect->sizeDelta({0, 0});
    fill.AddComponent<Image>()->color(k_Green);
    Frame();
    Save("health-bar");

    EXPECT_TRUE(Near(AtWorld({0, 0, 0}), k_Red));          // the cube
    EXPECT_TRUE(Near(AtWorld({-0.7f, 1.2f, 0}), k_Green)); // the bar over the wall
    EXPECT_TRUE(Near(AtWorld({0.6f, 1.2f, 0}), k_Yellow)); // the pillar hides the bar
    EXPECT_TRUE(Near(AtWorld({-2, 2, 6}), k_Blue));        // the wall

    // Turned half way round, the bar still draws (both sides) in the same place.
    bar.transform().rotation(Quaternion::Euler(0, 180, 0));
    Frame();
    EXPECT_TRUE(Near(AtWorld({-0.7f, 1.2f, 0}), k_Green));

    // A camera that does not see the canvas's layer does not draw it.
    Camera::main()->cullingMask(~(1 << 5));
    bar.layer(5);
    Frame();
    EXPECT_TRUE(Near(AtWorld({-0.7f, 1.2f, 0}), k_Blue));
}

// A rectangle mask on a world canvas clips its content to its rectangle through the stencil, turned
// with the canvas (a screen scissor could not follow the turn).
TEST_F(WorldContent, RectangleMaskOnAWorldCanvasClipsToItsRectangle) {
    Eye({0, 0, -10}, false);
    SceneObject& board = SceneObject::Create("Board");
    board.SetActive(false);
    auto* rect = board.AddComponent<RectTransform>();
    board.AddComponent<Canvas>()->renderMode(RenderMode::WorldSpace);
    board.SetActive(true);
    rect->sizeDelta({200, 200});
    board.transform().localScale({0.01f, 0.01f, 0.01f});
    board.transform().rotation(Quaternion::Euler(0, 0, 45));
    SceneObject& window = SceneObject::Create("Window", &board.transform());
    auto* windowRect = window.AddComponent<RectTransform>();
    windowRect->sizeDelta({100, 100});
    auto* mask = window.AddComponent<RectMask2D>();
    SceneObject& content = SceneObject::Create("Content", &window.transform());
    content.AddComponent<RectTransform>()->sizeDelta({300, 300});
    content.AddComponent<Image>()->color(k_Green);
    Frame();
    Save("world-rect-mask");

    EXPECT_TRUE(Near(AtWorld({0, 0, 0}), k_Green)); // inside the window
    // The window is a diamond after the turn: its corner points (0.5 along the turned axes) sit at
    // 0.707 on the screen axes, so (0.6, 0) is inside, (0.6, 0.6) is outside but under the content.
    EXPECT_TRUE(Near(AtWorld({0.6f, 0, 0}), k_Green));
    EXPECT_TRUE(Near(AtWorld({0.6f, 0.6f, 0}), k_Black));
    EXPECT_TRUE(Near(AtWorld({-1.2f, 0, 0}), k_Black));

    // Padding insets the window on every side: 40 x 40 units left, so (0.6, 0) falls outside it.
    mask->padding = {30, 30, 30, 30};
    Frame();
    EXPECT_TRUE(Near(AtWorld({0, 0, 0}), k_Green));
    EXPECT_TRUE(Near(AtWorld({0.6f, 0, 0}), k_Black));
    mask->padding = {};

    // The mask leaves the stencil clear: a second canvas drawn after it is not clipped.
    SceneObject& other = SceneObject::Create("Other");
    other.SetActive(false);
    auto* otherRect = other.AddComponent<RectTransform>();
    other.AddComponent<Canvas>()->renderMode(RenderMode::WorldSpace);
    other.SetActive(true);
    otherRect->sizeDelta({100, 100});
    other.transform().position({2, 0, 1});
    other.transform().localScale({0.01f, 0.01f, 0.01f});
    SceneObject& fill = SceneObject::Create("Fill", &other.transform());
    auto* fillRect = fill.AddComponent<RectTransform>();
    fillRect->anchorMin({0, 0});
    fillRect->anchorMax({1, 1});
    fillRect->sizeDelta({0, 0});
    fill.AddComponent<Image>()->color(k_Red);
    Frame();
    EXPECT_TRUE(Near(AtWorld({2, 0, 1}), k_Red));
    EXPECT_TRUE(Near(AtWorld({0.6f, 0.6f, 0}), k_Black));
}

// The six built-in meshes, white on black through an orthographic camera, against their outlines.
TEST_F(WorldContent, BuiltInMeshesHaveTheirSilhouettes) {
    Eye({0, 0, -10}, true);
    Shape("Cube", {-2, 1.5f, 0}, {1, 1, 1}, k_White);
    Shape("Sphere", {0, 1.5f, 0}, {1, 1, 1}, k_White);
    Shape("Quad", {2, 1.5f, 0}, {1, 1, 1}, k_White);
    Shape("Capsule", {-2, -1.5f, 0}, {1, 1, 1}, k_White);
    Shape("Cylinder", {0, -1.5f, 0}, {1, 1, 1}, k_White);
    // The plane faces +y: turned to face the camera and scaled to 1 x 1.
    Shape("Plane", {2, -1.5f, 0}, {0.1f, 0.1f, 0.1f}, k_White)
        .transform()
        .rotation(Quaternion::Euler(-90, 0, 0));
    Frame();
    Save("builtin-meshes");

    struct Probe {
        const char* where;
        Vector3 point;
        Color expected;
    };
    const Probe probes[] = {
        {"cube centre", {-2, 1.5f, 0}, k_White},
        {"cube corner", {-2.45f, 1.95f, 0}, k_White},
        {"beside the cube", {-2.6f, 1.5f, 0}, k_Black},
        {"sphere centre", {0, 1.5f, 0}, k_White},
        {"sphere edge", {0.45f, 1.5f, 0}, k_White},
        {"outside the sphere's round", {0.42f, 1.92f, 0}, k_Black},
        {"quad corner", {2.45f, 1.05f, 0}, k_White},
        {"beside the quad", {2.6f, 1.5f, 0}, k_Black},
        {"capsule top", {-2, -0.6f, 0}, k_White},
        {"capsule's round end", {-2.42f, -0.58f, 0}, k_Black},
        {"capsule side", {-2.45f, -1.5f, 0}, k_White},
        {"cylinder top corner", {-0.45f, -0.55f, 0}, k_White},
        {"above the cylinder", {0, -0.4f, 0}, k_Black},
        {"plane corner", {2.45f, -1.05f, 0}, k_White},
        {"beside the plane", {2.6f, -1.5f, 0}, k_Black},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(AtWorld(p.point), p.expected)) << p.where;
}

// Two quads one above the other: the lower bound to bone 0, the upper to bone 1 (at glTF y = 1).
test::GltfMesh Arm() {
    test::GltfMesh mesh;
    mesh.name = "Arm";
    mesh.positions = {-0.5f, 0, 0, 0.5f, 0, 0, -0.5f, 1, 0, 0.5f, 1, 0,
                      -0.5f, 1, 0, 0.5f, 1, 0, -0.5f, 2, 0, 0.5f, 2, 0};
    mesh.indices = {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6};
    mesh.joints = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                   1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    mesh.weights = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                    1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    mesh.inverseBindMatrices = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,
                                1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1};
    mesh.baseColor = {0, 1, 0, 1};
    return mesh;
}

TEST_F(WorldContent, GltfModelsDrawWithTheirColourAndSkinnedOnesFollowTheirBones) {
    test::TempFolder content;
    test::WriteGlb(content / "models/Arm.glb", Arm());
    test::GltfMesh plain = Arm();
    plain.joints.clear();
    plain.weights.clear();
    plain.inverseBindMatrices.clear();
    plain.baseColor = {1, 0, 0, 1};
    plain.unlit = true;
    test::WriteGltf(content / "models/Post.gltf", plain);

    Eye({0, 1, -10}, true);
    SceneObject& post = SceneObject::Create("Post");
    post.transform().position({-2, 0, 0});
    post.AddComponent<MeshFilter>()->sharedMesh = ModelFiles::LoadMesh(content.path(), "models/Post.gltf");
    post.AddComponent<MeshRenderer>(); // no material: the model's own

    SceneObject& arm = SceneObject::Create("Arm");
    SceneObject& lower = SceneObject::Create("Bone0", &arm.transform());
    SceneObject& upper = SceneObject::Create("Bone1", &lower.transform());
    upper.transform().localPosition({0, 1, 0});
    auto* skinned = arm.AddComponent<SkinnedMeshRenderer>();
    skinned->sharedMesh = ModelFiles::LoadMesh(content.path(), "models/Arm.glb");
    skinned->sharedMaterial(Unlit(k_Green));
    skinned->bones = {Ref<Transform>(&lower.transform()), Ref<Transform>(&upper.transform())};
    skinned->rootBone = Ref<Transform>(&lower.transform());
    Frame();
    Save("gltf-rest");
    EXPECT_TRUE(Near(AtWorld({-2, 0.5f, 0}), k_Red)); // the static model in its base colour
    EXPECT_TRUE(Near(AtWorld({0, 0.5f, 0}), k_Green));
    EXPECT_TRUE(Near(AtWorld({0, 1.5f, 0}), k_Green));
    EXPECT_TRUE(Near(AtWorld({1.5f, 1.5f, 0}), k_Black));

    // The upper bone moves 1.5 to the right: only the upper quad follows.
    upper.transform().localPosition({1.5f, 1, 0});
    Frame();
    Save("gltf-moved");
    EXPECT_TRUE(Near(AtWorld({0, 0.5f, 0}), k_Green));
    EXPECT_TRUE(Near(AtWorld({0, 1.5f, 0}), k_Black));
    EXPECT_TRUE(Near(AtWorld({1.5f, 1.5f, 0}), k_Green));
}

// Command buffers run at their camera events: a buffer drawing into a temporary target leaves the
// screen alone; one drawing a renderer again on the camera's target after the opaque queue shows it
// over what was drawn; a buffer that clears the camera's target at the end covers everything.
TEST_F(WorldContent, CommandBuffersRunAtTheirCameraEvents) {
    Camera& camera = Eye({0, 0, -10}, true);
    Shape("Cube", {0, 0, 0}, {2, 2, 2}, k_Red);
    SceneObject& hidden = Shape("Sphere", {0, 0, 5}, {1, 1, 1}, k_White); // behind the cube
    auto* sphere = hidden.GetComponent<MeshRenderer>();

    const int target = Shader::PropertyToID("_Offscreen");
    auto offscreen = std::make_shared<CommandBuffer>("Offscreen");
    offscreen->GetTemporaryRT(target, -1, -1, 24);
    offscreen->SetRenderTarget(target);
    offscreen->ClearRenderTarget(true, true, k_Yellow);
    offscreen->DrawRenderer(*sphere, Unlit(k_Yellow));
    offscreen->ReleaseTemporaryRT(target);
    camera.AddCommandBuffer(CameraEvent::BeforeForwardOpaque, offscreen);

    auto overlay = std::make_shared<CommandBuffer>("Overlay");
    overlay->SetRenderTarget(RenderTargetIdentifier::CameraTarget());
    overlay->ClearRenderTarget(true, false, k_Black);
    overlay->DrawRenderer(*sphere, Unlit(k_Green));
    camera.AddCommandBuffer(CameraEvent::AfterForwardOpaque, overlay);
    Frame();
    Save("command-buffers");
    EXPECT_TRUE(Near(AtWorld({0, 0, 0}), k_Green));       // the sphere drawn again, over the cube
    EXPECT_TRUE(Near(AtWorld({0.8f, 0.8f, 0}), k_Red));   // the cube around it
    EXPECT_TRUE(Near(AtWorld({2.5f, 2.5f, 0}), k_Black)); // nothing of the temporary target shows

    // A disposed buffer is skipped.
    overlay->Dispose();
    Frame();
    EXPECT_TRUE(Near(AtWorld({0, 0, 0}), k_Red));

    auto end = std::make_shared<CommandBuffer>("End");
    end->ClearRenderTarget(false, true, k_Blue);
    camera.AddCommandBuffer(CameraEvent::AfterEverything, end);
    Frame();
    EXPECT_TRUE(Near(AtWorld({0, 0, 0}), k_Blue));
}

} // namespace
} // namespace engine::windowtest
