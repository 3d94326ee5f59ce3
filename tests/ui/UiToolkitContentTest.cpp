/*
 * Loads a popup template and two data assets from JSON text, instantiates the popup and runs its
 * parts for a few frames, so the authored type names, field names and references are checked along
 * with the behaviour they configure. All checks share one popup and one world clock: a step taken
 * for one part also advances whatever was started before it. Each part is found by its object name
 * in the template and driven for just long enough to finish.
 */
#include "core/variables/ValueVariables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/GameTypes.h"
#include "tests/support/UiToolkitTestSupport.h"
#include "ui/UiToolkitTypes.h"
#include "ui/text/IntValueTextUI.h"
#include "ui/visibility/AnimationConfigSO.h"
#include "ui/visibility/CanvasGroupVisibility.h"
#include "ui/visibility/ComposeCanvasElementVisibilityController.h"
#include "ui/visibility/EZAnimFloat.h"
#include "ui/visibility/EZAnimSequence.h"
#include "ui/visibility/RectTransformTween.h"
#include "ui/visibility/ScaleTweeningVisibilityAnimation.h"
#include "ui/visibility/TweeningAnimationVisibility.h"

#include <gtest/gtest.h>

namespace {

// A popup authored as a template: a group fanning out to a fade and a slide, a tweened scale panel
// configured by an asset, a counting label and a value animation sequence.
const char* k_Popup = R"({"object": {
    "name": "Popup",
    "components": [{"type": "Corvane::ComposeCanvasElementVisibilityController", "fields": {
        "visibilityControllers": [{"$ref": "fadeObject"}, {"$ref": "slideObject"}]}}],
    "children": [
      {"name": "Fade", "id": "fadeObject", "components": [
        {"type": "engine::CanvasGroup", "id": "group"},
        {"type": "Corvane::CanvasGroupVisibility", "fields": {
            "_CanvasGroup": {"$ref": "group"}, "_AnimationTime": 0.2, "_ShowByDefault": false,
            "_IsIndependentUpdate": true}}]},
      {"name": "Slide", "id": "slideObject", "components": [
        {"type": "engine::RectTransform", "id": "rect"},
        {"type": "Corvane::RectTransformTween", "fields": {
            "container": {"$ref": "rect"}, "hidePosition": [0, -300], "transitionDuration": 0.25,
            "showByDefault": true}}]},
      {"name": "Scaled", "components": [
        {"type": "ScaleTweeningVisibilityAnimation", "id": "scale", "fields": {
            "m_DefaultVisibilityState": "Hidden", "m_ConfigPair": "GeneralConfig",
            "m_GeneralAnimationConfigSO": {"$asset": "ui/Quick"}}},
        {"type": "TweeningAnimationVisibility",
        "fields": {"m_TweeningVisibilityAnimation": {"$ref": "scale"}}}]},
      {"name": "Label", "components": [
        {"type": "engine::RichText", "id": "label", "fields": {"m_Text": "Lv. {value}"}},
        {"type": "IntValueTextUI", "fields": {
            "m_TextAdapter": {"m_TextType": "RichText", "m_RichText": {"$ref": "label"}},
            "m_ValueVariable": {"$asset": "vars/Level"}}}]},
      {"name": "Anims", "components": [
        {"type": "Corvane::EZAnimFloat", "id": "anim", "fields": {"duration": 0.5, "from": 1, "to": 3}},
        {"type": "Corvane::EZAnimSequence", "fields": {"delay": 0.1,
            "animInfos": [{"anims": [{"$ref": "anim"}], "waitForSeconds": 0.2}]}}]}]}})";

TEST(UiToolkitContent, ScreensAuthoredAsTemplatesLoadAndRun) {
    engine::testing::World world;
    engine::InstallContent("/nonexistent");
    // Both registrations come before loading, since the JSON names its component and asset types
    // as strings.
    RegisterGameTypes();
    RegisterUiToolkitTypes();
    // The file names become the asset keys: ui/Quick.asset.json is referred to as "ui/Quick", and
    // resources/Popup.template.json loads from Resources as "Popup".
    const auto report = engine::AssetDatabase::LoadFiles({
        {"ui/Quick.asset.json", R"({"type": "AnimationConfigSO", "fields": {"m_AnimationConfig": {
            "m_Duration": 0.3, "m_Ease": "Linear", "m_RandomDurationRange": {"m_MinValue": 0.1,
            "m_MaxValue": 0.2}}}})"},
        {"vars/Level.asset.json", R"({"type": "IntVariable", "fields": {"m_InitialValue": 4}})"},
        {"resources/Popup.template.json", k_Popup},
    });
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // error list.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* popupTemplate = engine::Resources::Load<engine::ObjectTemplate>("Popup");
    ASSERT_NE(popupTemplate, nullptr);
    engine::SceneObject& popup = engine::Instantiate(*popupTemplate);

    auto* group = popup.GetComponent<Corvane::ComposeCanvasElementVisibilityController>();
    auto* fade = popup.transform().Find("Fade")->sceneObject().GetComponent<Corvane::CanvasGroupVisibility>();
    auto* slide = popup.transform().Find("Slide")->sceneObject().GetComponent<Corvane::RectTransformTween>();
    ASSERT_NE(group, nullptr);
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(slide, nullptr);
    EXPECT_FLOAT_EQ(fade->animationTime(), 0.2f);
    EXPECT_TRUE(fade->isIndependentUpdate());
    EXPECT_FLOAT_EQ(slide->normalizedTime(), 0.0f); // shown by default
    // Addresses are compared: the group hands out the event object of the fade, the first entry of
    // visibilityControllers, not one of its own.
    EXPECT_EQ(&group->GetOnEndShowEvent(), &fade->GetOnEndShowEvent());

    uitest::EventLog log;
    log.Attach(*group);
    group->Hide();
    // Three steps of 0.1 s outlast the 0.2 s fade and the 0.25 s slide, so the slide has gone from
    // 0, shown, to 1, hidden.
    world.Step(3, 0.1);
    EXPECT_EQ(log.str(), "startHide@1 endHide@2");
    EXPECT_FLOAT_EQ(slide->normalizedTime(), 1.0f);

    auto* label = popup.transform().Find("Label")->sceneObject().GetComponent<engine::RichText>();
    // The {value} placeholder in the authored text is filled with the initial value 4 of
    // vars/Level.
    EXPECT_EQ(label->text(), "Lv. 4");

    engine::SceneObject& scaled = popup.transform().Find("Scaled")->sceneObject();
    auto* tweened = scaled.GetComponent<TweeningAnimationVisibility>();
    tweened->Show();
    // These 0.3 s match the duration in ui/Quick and exceed its random range of 0.1 to 0.2, so the
    // panel, hidden by default, has reached full scale.
    world.Step(3, 0.1);
    EXPECT_FLOAT_EQ(scaled.transform().localScale().x, 1.0f);

    engine::SceneObject& anims = popup.transform().Find("Anims")->sceneObject();
    float value = 0.0f;
    auto* anim = anims.GetComponent<Corvane::EZAnimFloat>();
    anim->editorAnimationCallBack().AddListener([&value](float v) { value = v; });
    bool done = false;
    anims.GetComponent<Corvane::EZAnimSequence>()->Play([&done] { done = true; });
    // The sequence takes 0.1 s of delay plus 0.2 s of waiting, which is exactly three steps. It
    // reports done by its own timing, while the 0.5 s animation is still under way.
    world.Step(3, 0.1);
    EXPECT_TRUE(done);
    // The animation runs from 1 to 3 and is 0.2 / 0.5 = 0.4 of the way, which gives 1 + 2 * 0.4 =
    // 1.8.
    EXPECT_FLOAT_EQ(value, 1.8f); // 0.2 s of the 0.5 s animation, started at 0.1 s
}

} // namespace
