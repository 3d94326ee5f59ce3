/*
 * Loads a set of UI, curve and rendering components from one JSON template and checks that they
 * work after a single frame. The template travels from the string through AssetDatabase, Resources
 * and Instantiate, and its children are then looked up by name. Expected counts follow from the
 * numbers in the JSON, so the two must be changed together. Some checks cover the authored fields,
 * others what the components produced from them.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/World.h"
#include "game/GameTypes.h"
#include "ui/UiToolkitTypes.h"
#include "ui/geometry/Bezier.h"
#include "ui/geometry/BezierLineRenderer.h"
#include "ui/geometry/BezierLoft.h"
#include "ui/rendering/CustomDepthTextureRenderer.h"
#include "ui/rendering/MaterialPropertySetter.h"
#include "ui/scroll/RecycleListView.h"
#include "ui/scroll/UnendingScroll.h"

#include <gtest/gtest.h>

namespace {

// A curve drawn as a line and lofted, a depth renderer, a property setter and two lists, as content.
const char* k_Pieces = R"({"object": {
    "name": "Pieces",
    "children": [
      {"name": "Curve", "components": [
        {"type": "Corvane::Bezier", "fields": {"loop": false, "controlPoints": [
            {"position": [0, 0, 0], "inTangentHandle": [0, 0, -1], "inTangentTwistHandle": [0, 1, -1],
             "outTangentHandle": [0, 0, 1], "outTangentTwistHandle": [0, 1, 1], "broken": false},
            {"position": [0, 0, 3], "inTangentHandle": [0, 0, 2], "inTangentTwistHandle": [0, 1, 2],
             "outTangentHandle": [0, 0, 4], "outTangentTwistHandle": [0, 1, 4], "broken": false}]}},
        {"type": "engine::LineRenderer"},
        {"type": "Corvane::BezierLineRenderer", "fields": {"segmentCount": 4, "autoUpdate": true}},
        {"type": "engine::MeshFilter"},
        {"type": "engine::MeshRenderer", "id": "curveRenderer"},
        {"type": "Corvane::BezierLoft", "fields": {"profile": [[0, 0], [1, 0], [1, 1]], "close": true,
            "subCount": 2, "autoUpdate": true}},
        {"type": "Tessarine::Optimizations::MaterialPropertySetter", "fields": {
            "m_MeshRenderer": {"$ref": "curveRenderer"},
            "m_MaterialProperties": [{"type": "Float", "propertyName": "_Glow", "floatValue": 0.75}]}}]},
      {"name": "Depth", "components": [
        {"type": "CustomDepthTextureRenderer", "fields": {"m_DepthTextureMode": 3,
            "m_InitialRenderers": [{"$ref": "curveRenderer"}]}}]},
      {"name": "List", "components": [
        {"type": "engine::RectTransform"},
        {"type": "Corvane::RecycleListView", "fields": {"topRecycleDelayOffset": 20,
        "botRecycleDelayOffset": 40,
            "emitDragEvents": true}}]},
      {"name": "Carousel", "components": [
        {"type": "engine::RectTransform", "id": "carouselRect"},
        {"type": "engine::ScrollRect", "id": "carouselScroll"},
        {"type": "CustomScrollRect", "id": "carouselDrag"},
        {"type": "UnendingScroll", "fields": {"scrollRect": {"$ref": "carouselScroll"},
            "customScrollRect": {"$ref": "carouselDrag"}, "viewportTransform": {"$ref": "carouselRect"},
            "snapSpeed": 12, "snapThreshold": 30}}]}]}})";

TEST(ListsCurvesRenderingContent, PiecesAuthoredAsATemplateLoadAndRun) {
    engine::testing::World world;
    // The test's template does not come from this path; it is passed to LoadFiles as text.
    engine::InstallContent("/nonexistent");
    // The JSON names components by type string, so the types are registered before anything is
    // loaded.
    RegisterGameTypes();
    RegisterUiToolkitTypes();
    // The template holds no reference to a camera, yet the depth renderer is expected to add
    // buffers to this one. It therefore exists, tagged, before the pieces are instantiated.
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.tag("MainCamera");
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    const auto report = engine::AssetDatabase::LoadFiles({{"resources/Pieces.template.json", k_Pieces}});
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // error list.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    // The file resources/Pieces.template.json is asked for without its folder and suffix.
    auto* pieces = engine::Resources::Load<engine::ObjectTemplate>("Pieces");
    ASSERT_NE(pieces, nullptr);
    engine::SceneObject& root = engine::Instantiate(*pieces);
    // One frame lets the pieces with autoUpdate build their line and mesh before the checks.
    world.Step();

    // The result of Find is dereferenced directly, here and below, so a child renamed in the JSON
    // has to be renamed here too.
    engine::SceneObject& curve = root.transform().Find("Curve")->sceneObject();
    EXPECT_EQ(curve.GetComponent<Corvane::Bezier>()->controlPoints[1].position, engine::Vector3(0, 0, 3));
    // Two control points on an open curve make one span; segmentCount 4 cuts it into 4 pieces with
    // 5 end points.
    EXPECT_EQ(curve.GetComponent<engine::LineRenderer>()->positionCount(), 5);
    const auto& mesh = curve.GetComponent<engine::MeshFilter>()->sharedMesh;
    ASSERT_NE(mesh, nullptr);
    // subCount 2 gives 2 + 1 = 3 rings. The closed profile repeats its first point, so its 3
    // points become 4 vertices per ring, 12 in all.
    EXPECT_EQ(mesh->vertexCount(), 3 * 4); // 3 rings of the profile and its seam
    // Each of the 2 joints has 3 quads, one per profile edge; a quad is 2 triangles of 3 indices,
    // which makes 36.
    EXPECT_EQ(static_cast<int>(mesh->triangles().size()), 2 * 3 * 2 * 3); // 2 joints of 3 quads
    engine::MaterialPropertyBlock block;
    curve.GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
    // Exact comparison works because 0.75 has an exact float representation.
    EXPECT_EQ(block.GetFloat("_Glow"), 0.75f);

    auto* depth = root.transform().Find("Depth")->sceneObject().GetComponent<CustomDepthTextureRenderer>();
    // The authored mode 3 is both flags combined.
    EXPECT_EQ(depth->depthTextureMode(),
              engine::DepthTextureMode::Depth | engine::DepthTextureMode::DepthNormals);
    // One mode alone would not explain the count: the camera carries two buffers with both flags
    // set.
    EXPECT_EQ(camera->commandBufferCount(), 2);
    // The curve's renderer has no material, so it is left out (with a warning) and nothing is drawn.
    for (const auto& buffer : depth->commandBuffers()) {
        // These 4 commands are recorded even with no renderer to draw, so adding a material to the
        // curve would change the count.
        EXPECT_EQ(buffer->commandCount(), 4) << buffer->name();
    }
    // The count covers the whole world's log: the skipped renderer may warn only once although
    // there are two buffers, and a warning from another piece would fail the test as well.
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Warning).size(), 1u);

    auto* list = root.transform().Find("List")->sceneObject().GetComponent<Corvane::RecycleListView>();
    // The two offsets differ (20 and 40), so a mix-up between top and bottom would be noticed.
    EXPECT_EQ(list->topRecycleDelayOffset, 20.0f);
    EXPECT_EQ(list->botRecycleDelayOffset, 40.0f);
    EXPECT_TRUE(list->emitDragEvents);

    auto* carousel = root.transform().Find("Carousel")->sceneObject().GetComponent<UnendingScroll>();
    EXPECT_EQ(carousel->snapSpeed, 12.0f);
    EXPECT_EQ(carousel->snapThreshold, 30.0f);
    EXPECT_NE(carousel->customScrollRect.get(), nullptr);
    // The "$ref" id has to resolve to the very ScrollRect on the carousel's own object, not to a
    // copy or to the template's instance.
    EXPECT_EQ(carousel->scrollRect.get(), carousel->GetComponent<engine::ScrollRect>());
}

} // namespace
