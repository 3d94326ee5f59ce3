/*
 * Loads a popup from in-memory JSON and checks that the built objects carry what the content says.
 * The path runs from type registration through AssetDatabase::LoadFiles and Resources::Load to
 * Instantiate, after which each component is read back through its getters. Together the fields
 * cover numbers, vectors, enums written as names, asset references and references between
 * components of the same template. A last step fires an animator trigger to show that the loaded
 * controller works, not merely that it is attached.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTypes.h"

namespace engine {
namespace {

// A popup template: a canvas with a sized panel holding a sprite button and a grid, and an
// animator with a controller asset.
const char* k_Popup = R"({"object": {
    "name": "Popup",
    "components": [{"type": "engine::RectTransform"},
                   {"type": "engine::Canvas", "fields": {"m_SortingOrder": 7, "m_OverrideSorting": true}}],
    "children": [{"name": "Panel", "transform": {"position": [10, 20, 0]},
        "components": [{"type": "engine::RectTransform", "fields": {
                            "m_AnchorMin": [0, 0], "m_AnchorMax": [0, 0], "m_Pivot": [0, 0],
                            "m_SizeDelta": [300, 200]}},
                       {"type": "engine::Image", "id": "img", "fields": {
                            "m_Sprite": {"$asset": "ui/Frame"}, "m_Color": [1, 0, 0, 0.5],
                            "m_Type": "Filled", "m_FillAmount": 0.25}},
                       {"type": "engine::Button", "id": "btn", "fields": {
                            "m_Interactable": false, "m_TargetGraphic": {"$ref": "img"},
                            "m_OnClick": [{"target": {"$ref": "btn"}, "method": "Press"}]}},
                       {"type": "engine::GridLayoutGroup", "fields": {
                            "m_CellSize": [50, 40], "m_Constraint": "FixedColumnCount",
                            "m_ConstraintCount": 3,
                            "m_Padding": {"left": 4, "top": 6}}},
                       {"type": "engine::Animator",
                       "fields": {"m_Controller": {"$asset": "anim/Popup"}}}]}]}})";

TEST(UiContent, TemplatesBuildUiComponentsWithTheirFieldsAndAssets) {
    testing::World world;
    InstallContent("/nonexistent");
    // Both registrations come before the load, because the JSON names its component and asset
    // types by string.
    RegisterUiTypes();
    RegisterAnimTypes();
    // An asset is referred to by its path without the ".asset.json" ending, so "ui/Frame" in the
    // popup finds the first file. The template under "resources/" is loaded by the rest of its
    // path, "Popup".
    const auto report = AssetDatabase::LoadFiles({
        {"ui/Frame.asset.json", R"({"type": "engine::Sprite", "fields": {"size": [64, 32]}})"},
        {"anim/Popup.asset.json", R"({"type": "engine::AnimatorController", "fields": {
            "parameters": [{"name": "Open", "type": "Trigger"}],
            "states": [{"name": "Hidden"}, {"name": "Shown"}],
            "transitions": [{"to": "Shown", "conditions": [{"mode": "If", "parameter": "Open"}]}]}})"},
        {"resources/Popup.template.json", k_Popup},
    });
    // GoogleTest evaluates the streamed message only when the assertion fails, so errors.front()
    // is not called for a good report.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* popupTemplate = Resources::Load<ObjectTemplate>("Popup");
    ASSERT_NE(popupTemplate, nullptr);
    SceneObject& popup = Instantiate(*popupTemplate);

    auto* canvas = popup.GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 7);
    EXPECT_TRUE(canvas->overrideSorting());
    SceneObject& panel = popup.transform().GetChild(0).sceneObject();
    // The panel's JSON also gives a plain "transform" position; the cast proves that its
    // RectTransform component became the object's transform.
    auto* rect = dynamic_cast<RectTransform*>(&panel.transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta(), (Vector2{300, 200}));
    auto* image = panel.GetComponent<Image>();
    // Asserted rather than expected, since the next lines dereference the sprite.
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->name(), "Frame");
    EXPECT_EQ(image->sprite()->size, (Vector2{64, 32}));
    EXPECT_EQ(image->type(), ImageType::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    auto* button = panel.GetComponent<Button>();
    EXPECT_FALSE(button->interactable());
    // The "$ref" must lead to the Image on this instance. Comparing addresses catches a reference
    // that stayed with some other object, which comparing field values would miss.
    EXPECT_EQ(button->targetGraphic().get(), image);
    EXPECT_EQ(button->onClick().PersistentListenerCount(), 1u);
    auto* grid = panel.GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->constraint, GridConstraint::FixedColumnCount);
    EXPECT_FLOAT_EQ(grid->padding.top, 6.0f);
    auto* animator = panel.GetComponent<Animator>();
    ASSERT_TRUE(animator->runtimeAnimatorController());
    // The controller's only transition names no source state and waits for "Open". One step must
    // consume the trigger and finish in "Shown", although "Hidden" is listed first.
    animator->SetTrigger("Open");
    world.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Shown"));
}

} // namespace
} // namespace engine
