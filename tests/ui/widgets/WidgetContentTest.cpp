/*
 * Loads one JSON screen template through the asset database, instantiates it in a test world and
 * checks that the widgets on it received their authored fields and references. The template wires
 * widgets to each other by "$ref" ids, so a check on one child often proves a link to another. The
 * checks share a single live screen and run in order: some change it, as the greyscale call and
 * the deselect do, and the frame step comes last.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "game/GameTypes.h"
#include "items/RarityType.h"
#include "ui/UiToolkitTypes.h"
#include "ui/responses/HapticSelectionResponse.h"
#include "ui/responses/OutlineImageSelectionResponse.h"
#include "ui/responses/ScaleButtonAnimationResponse.h"
#include "ui/widgets/AnimationEventTrigger.h"
#include "ui/widgets/CanvasSortOrderUpdater.h"
#include "ui/widgets/CustomToggle.h"
#include "ui/widgets/GrayscaleUI.h"
#include "ui/widgets/GridResizer.h"
#include "ui/widgets/MultiImageButton.h"
#include "ui/widgets/RandomCardUI.h"
#include "ui/widgets/ScaleGridLayoutGroup.h"
#include "ui/widgets/ScreenClampedUI.h"
#include "ui/widgets/TextCopier.h"

#include <gtest/gtest.h>

namespace {

// A screen authored as a template with one of each widget, wired in content.
const char* k_Screen = R"({"object": {
    "name": "Screen",
    "components": [
      {"type": "engine::RectTransform"},
      {"type": "GrayscaleUI", "fields": {
          "grayscaleMat": {"name": "Locked", "shaderName": "UI/Grayscale"},
          "excludeList": [{"$ref": "badge"}]}},
      {"type": "AnimationEventTrigger"},
      {"type": "AnimationEventListener", "fields": {"eventList": [
          {"eventString": "Hit", "action": [{"target": {"$ref": "grid"}, "method": "UpdateView",
          "args": []}]}]}}],
    "children": [
      {"name": "Grid", "components": [
          {"type": "engine::RectTransform"},
          {"type": "engine::GridLayoutGroup", "id": "layout", "fields": {"m_Constraint": "FixedColumnCount",
              "m_CellSize": [100, 50]}},
          {"type": "ScaleGridLayoutGroup", "id": "grid", "fields": {
              "cellScale": 0.5, "fixedColumn": 2, "spacing": [10, 10], "startingPointOffset": [0, 0]}}],
       "children": [{"name": "A", "components": [{"type": "engine::RectTransform"}]},
                    {"name": "B", "components": [{"type": "engine::RectTransform"}]}]},
      {"name": "Frame", "components": [
          {"type": "engine::RectTransform", "id": "frame"},
          {"type": "GridResizer", "fields": {"gridLayoutGroup": {"$ref": "layout"},
              "resizeInfos": [{"rectTransform": {"$ref": "frame"}, "initSize": 20}]}}]},
      {"name": "Badge", "components": [{"type": "engine::Image", "id": "badge"}]},
      {"name": "Card", "components": [
          {"type": "RandomCardUI", "fields": {"amountText": {"$ref": "amount"}, "rarityBackgroundMappings": [
              {"rarity": "Rare", "backgroundImage": {"$ref": "rareBackground"}}]}}],
       "children": [
          {"name": "Amount", "components": [{"type": "engine::RichText", "id": "amount",
          "fields": {"m_Text": "?"}}]},
          {"name": "Rare", "components": [{"type": "engine::Image", "id": "rareBackground",
          "enabled": false}]}]},
      {"name": "Switch", "components": [
          {"type": "engine::RectTransform"},
          {"type": "engine::Image", "id": "switchBackground"},
          {"type": "engine::Toggle", "fields": {"m_IsOn": true}},
          {"type": "CustomToggle", "fields": {"m_UIHandleRectTransform": {"$ref": "knob"},
              "m_Background": {"$ref": "switchBackground"}, "m_BackgroundONColor": [0, 1, 0, 1],
              "m_BackgroundOFFColor": [1, 0, 0, 1]}}],
       "children": [{"name": "Knob", "transform": {"position": [-30, 0, 0]},
                     "components": [{"type": "engine::RectTransform", "id": "knob"}]}]},
      {"name": "Play", "components": [
          {"type": "engine::Image", "id": "playImage"},
          {"type": "engine::Button", "id": "playButton"},
          {"type": "ScaleButtonAnimationResponse", "fields": {"m_Button": {"$ref": "playButton"},
              "m_MouseDownScale": [0.9, 0.9, 0.9]}},
          {"type": "HapticSelectionResponse", "fields": {"hapticType": "Success"}},
          {"type": "OutlineImageSelectionResponse", "fields": {"m_Behaviour": "SetActive",
              "m_OutlineImage": {"$ref": "playImage"}}}]},
      {"name": "Multi", "components": [
          {"type": "MultiImageTargetGraphics", "fields": {"targetGraphics": [{"$ref": "badge"}]}},
          {"type": "MultiImageButton"}]},
      {"name": "Title", "components": [
          {"type": "engine::RichText", "id": "title", "fields": {"m_Text": "Trophy Road"}}]},
      {"name": "TitleShadow", "components": [
          {"type": "engine::RichText"},
          {"type": "TextCopier", "fields": {"sourceTMP": {"$ref": "title"}}},
          {"type": "ScreenClampedUI", "fields": {"clampLeft": true}}]},
      {"name": "Lifted", "components": [
          {"type": "engine::Canvas", "id": "canvas"},
          {"type": "CanvasSortOrderUpdater", "fields": {"SortOrder": 1001}}]}]}})";

// Finds a child by name and returns its component of type T by reference. The child itself must
// exist, as the result of Find is used directly; a missing component throws, which gtest reports
// as a failure of the test with the child's name in the message.
template <class T> T& In(engine::SceneObject& root, const char* child) {
    T* found = root.transform().Find(child)->sceneObject().GetComponent<T>();
    if (found == nullptr) throw std::runtime_error(std::string("nothing on ") + child);
    return *found;
}

TEST(WidgetContent, AScreenOfWidgetsLoadsAndRuns) {
    // Declared first, so it is destroyed after the other locals of the test.
    engine::testing::World world;
    // This folder is not expected to exist: the screen comes from the text handed to LoadFiles
    // below.
    engine::InstallContent("/nonexistent");
    // Both registrations come before the load, since the template names its component types as
    // strings such as "GrayscaleUI".
    RegisterGameTypes();
    RegisterUiToolkitTypes();
    // The path decides the name to load by: "resources/Screen.template.json" is asked for as
    // "Screen", without folder and suffix.
    const auto report = engine::AssetDatabase::LoadFiles({{"resources/Screen.template.json", k_Screen}});
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // error list.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* screenTemplate = engine::Resources::Load<engine::ObjectTemplate>("Screen");
    ASSERT_NE(screenTemplate, nullptr);
    engine::SceneObject& screen = engine::Instantiate(*screenTemplate);

    auto* grey = screen.GetComponent<GrayscaleUI>();
    ASSERT_NE(grey, nullptr);
    ASSERT_TRUE(grey->grayscaleMat);
    EXPECT_EQ(grey->grayscaleMat->shaderName(), "UI/Grayscale");
    // The call is made on the root and has to reach the children: Title takes the greyscale
    // material, while Badge stands in excludeList and keeps none.
    grey->SetGrayscale(true);
    EXPECT_EQ(In<engine::RichText>(screen, "Title").material(), grey->grayscaleMat);
    EXPECT_EQ(In<engine::Image>(screen, "Badge").material(), nullptr);

    // "Hit" matches the eventString of the listener on the same object, whose action calls
    // UpdateView on the grid by name. The scale of 0.5 on child 1, which is B, is the authored
    // cellScale, so it shows that the whole chain ran.
    screen.GetComponent<AnimationEventTrigger>()->TriggerAnimationEvent("Hit");
    engine::SceneObject& grid = screen.transform().Find("Grid")->sceneObject();
    EXPECT_FLOAT_EQ(grid.transform().GetChild(1).localScale().x, 0.5f);

    In<GridResizer>(screen, "Frame").UpdateSize();
    // 20 is the authored initSize and 50 the cell height of the referenced layout, taken twice:
    // 120 in all. The fixedColumn of 2 belongs to ScaleGridLayoutGroup, not to the layout that
    // GridResizer refers to.
    EXPECT_FLOAT_EQ(In<engine::RectTransform>(screen, "Frame").sizeDelta().y, 20.0f + 50.0f * 2);

    // The Rare image is authored disabled and the amount as "?", so both checks below can pass
    // only through this call.
    In<RandomCardUI>(screen, "Card").Setup(RarityType::Rare, 12);
    EXPECT_TRUE(In<engine::Image>(screen.transform().Find("Card")->sceneObject(), "Rare").enabled());
    EXPECT_EQ(In<engine::RichText>(screen.transform().Find("Card")->sceneObject(), "Amount").text(), "x12");

    engine::SceneObject& knob = screen.transform().Find("Switch")->transform().Find("Knob")->sceneObject();
    // The knob is authored at x = -30 with the toggle on, and nothing here calls the toggle: the
    // move to +30 and the ON colour must come from instantiation, before any frame step.
    EXPECT_FLOAT_EQ(knob.GetComponent<engine::RectTransform>()->anchoredPosition().x, 30.0f);
    EXPECT_EQ(In<engine::Image>(screen, "Switch").color(), engine::Color(0, 1, 0, 1));

    EXPECT_EQ(In<ScaleButtonAnimationResponse>(screen, "Play").m_MouseDownScale,
              engine::Vector3(0.9f, 0.9f, 0.9f));
    // Authored as the string "Success", so this also covers reading an enum by name.
    EXPECT_EQ(In<HapticSelectionResponse>(screen, "Play").hapticType, HapticTypes::Success);
    // The outline image is the one on Play itself, so with the "SetActive" behaviour deselecting
    // switches off the whole Play object. Checks that need Play active belong above this line.
    In<OutlineImageSelectionResponse>(screen, "Play").Deselect();
    EXPECT_FALSE(screen.transform().Find("Play")->sceneObject().activeSelf());

    // The button has no fields in the template; its one graphic comes from the
    // MultiImageTargetGraphics beside it.
    EXPECT_EQ(In<MultiImageButton>(screen, "Multi").graphics.size(), 1u);
    // The shadow's own text is not authored, so this value can only be the copy of Title's.
    EXPECT_EQ(In<engine::RichText>(screen, "TitleShadow").text(), "Trophy Road");
    EXPECT_NE(screen.transform().Find("TitleShadow")->sceneObject().GetComponent<ScreenClampedUI>(), nullptr);
    // The order is already applied before the first step; after that step the updater component is
    // gone from the object.
    EXPECT_EQ(In<engine::Canvas>(screen, "Lifted").sortingOrder(), 1001);
    world.Step();
    EXPECT_EQ(screen.transform().Find("Lifted")->sceneObject().GetComponent<CanvasSortOrderUpdater>(),
              nullptr);
}

} // namespace
