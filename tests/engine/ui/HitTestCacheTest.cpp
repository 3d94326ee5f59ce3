#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/Destroy.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "tests/support/UiTestSupport.h"

// The hit test keeps what it read from the UI tree until the tree changes, so every change below is
// made between two hit tests at the same, still pointer: the second must see it.

namespace engine {
namespace {

using namespace uitest;

// The hits at a screen point, in the event system's order, as "name@depth".
std::vector<std::string> HitsAt(const Vector2& point) {
    std::vector<RaycastResult> results;
    PointerEventData e;
    e.position = point;
    EventSystem::current()->RaycastAll(e, results);
    std::vector<std::string> names;
    for (const RaycastResult& r : results)
        names.push_back(r.gameObject->name() + "@" + std::to_string(r.depth));
    return names;
}

SceneObject* FindBelow(Transform& t, const std::string& name) {
    if (t.name() == name) return &t.sceneObject();
    for (Transform* child : t.children())
        if (SceneObject* found = FindBelow(*child, name)) return found;
    return nullptr;
}

// An object of the canvas by name, inactive ones included.
SceneObject& Object(const std::string& name) {
    SceneObject* canvas = SceneObject::Find("Canvas");
    SceneObject* o = canvas != nullptr ? FindBelow(canvas->transform(), name) : nullptr;
    if (o == nullptr) throw std::runtime_error("no object " + name);
    return *o;
}

template <class T> T& Get(const std::string& name) {
    T* c = Object(name).GetComponent<T>();
    if (c == nullptr) throw std::runtime_error("no component on " + name);
    return *c;
}

RectTransform& Rect(const std::string& name) {
    return Get<RectTransform>(name);
}

// A canvas over the screen holding a panel (0, 0, 400, 400) with an image "Target" (0, 0, 100, 100)
// in it, and an image "Late" over the whole panel after it; the pointer rests at (50, 50).
void BuildPanel() {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas.transform(), "Panel", 0, 0, 400, 400);
    MakeImage(panel, "Target", 0, 0, 100, 100);
    MakeImage(canvas.transform(), "Late", 0, 0, 400, 400);
}

// A masked panel (0, 0, 50, 50) with an image of its own and a child image "Inner" over it, and then
// "Under", an image (0, 0, 200, 200) after them; the pointer rests at (120, 120), outside the mask.
void BuildMasked() {
    Canvas& canvas = MakeCanvas();
    Image& masked = MakeImage(canvas.transform(), "Masked", 0, 0, 50, 50);
    masked.sceneObject().AddComponent<Mask>();
    MakeImage(*masked.rectTransform(), "Inner", 0, 0, 200, 200);
    MakeImage(canvas.transform(), "Under", 0, 0, 200, 200);
}

// A rectangle mask "Clip" (0, 0, 200, 200) over an image "Inside" of its size; the pointer rests at (50, 50).
void BuildRectMasked() {
    Canvas& canvas = MakeCanvas();
    RectTransform& clip = MakeRect(canvas.transform(), "Clip", 0, 0, 200, 200);
    clip.sceneObject().AddComponent<RectMask2D>();
    MakeImage(clip, "Inside", 0, 0, 200, 200);
}

// The panel, its image turned to face away about its centre (50, 50), where the pointer rests.
void BuildTurnedTarget() {
    BuildPanel();
    RectTransform& target = Rect("Target");
    target.pivot({0.5f, 0.5f});
    target.anchoredPosition({50, 50});
    target.localRotation(Quaternion::Euler(0, 180, 0));
}

// Two canvases over each other: "Low" on the canvas of order 0, "High" on one of order 1 ("Other");
// the pointer rests at (50, 50).
void BuildTwoCanvases() {
    Canvas& low = MakeCanvas("Canvas", 0);
    MakeImage(low.transform(), "Low", 0, 0, 100, 100);
    Canvas& high = MakeCanvas("Other", 1);
    MakeImage(high.transform(), "High", 0, 0, 100, 100);
}

// A panel "Holder" (0, 0, 400, 400) holding a nested canvas "Inner" with a raycaster of its own that
// stretches over the holder and is an image itself; the pointer rests at (300, 300).
void BuildNestedCanvas() {
    Canvas& canvas = MakeCanvas();
    RectTransform& holder = MakeRect(canvas.transform(), "Holder", 0, 0, 400, 400);
    RectTransform& inner = MakeRect(holder, "Inner", 0, 0, 0, 0);
    inner.anchorMax({1, 1});
    inner.sceneObject().AddComponent<Canvas>();
    inner.sceneObject().AddComponent<GraphicRaycaster>();
    inner.sceneObject().AddComponent<Image>();
}

struct ChangeCase {
    const char* name;
    std::function<void()> build;
    Vector2 pointer;
    std::vector<std::string> before;
    std::function<void()> change;
    std::vector<std::string> after;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class HitTestUnderAStillPointer : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(HitTestUnderAStillPointer, SeesTheChange) {
    const ChangeCase& c = GetParam();
    testing::World world;
    c.build();
    world.Step(1);
    EXPECT_EQ(HitsAt(c.pointer), c.before);
    EXPECT_EQ(HitsAt(c.pointer), c.before); // asked again, nothing changed
    c.change();
    EXPECT_EQ(HitsAt(c.pointer), c.after);
    world.Step(1);
    EXPECT_EQ(HitsAt(c.pointer), c.after);
}

const std::vector<std::string> k_Both{"Late@1", "Target@0"};
const std::vector<std::string> k_LateOnly{"Late@1"};

INSTANTIATE_TEST_SUITE_P(
    Changes, HitTestUnderAStillPointer,
    ::testing::Values(
        ChangeCase{.name = "TargetMoves",
                   .build = BuildPanel,
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change =
                       [] {
                           Rect("Target").anchoredPosition({200, 200});
                       },
                   .after = k_LateOnly},
        ChangeCase{.name = "TargetShrinks",
                   .build = BuildPanel,
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change =
                       [] {
                           Rect("Target").sizeDelta({20, 20});
                       },
                   .after = k_LateOnly},
        ChangeCase{.name = "PanelMoves",
                   .build = BuildPanel,
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change =
                       [] {
                           Rect("Panel").localPosition({300, 0, 0});
                       },
                   .after = k_LateOnly},
        ChangeCase{.name = "PanelTurnsAway",
                   .build = BuildPanel,
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change = [] { Rect("Panel").localRotation(Quaternion::Euler(0, 180, 0)); },
                   .after = k_LateOnly},
        ChangeCase{.name = "PanelHidden",
                   .build = BuildPanel,
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change = [] { Object("Panel").SetActive(false); },
                   // The hidden image no longer takes a place in the draw order.
                   .after = {"Late@0"}},
        ChangeCase{.name = "PanelShown",
                   .build =
                       [] {
                           BuildPanel();
                           Object("Panel").SetActive(false);
                       },
                   .pointer = {50, 50},
                   .before = {"Late@0"},
                   .change = [] { Object("Panel").SetActive(true); },
                   .after = k_Both},
        ChangeCase{.name = "GroupStopsBlocking",
                   .build =
                       [] {
                           BuildPanel();
                           Object("Panel").AddComponent<CanvasGroup>();
                       },
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change = [] { Get<CanvasGroup>("Panel").blocksRaycasts(false); },
                   .after = k_LateOnly},
        ChangeCase{.name = "InnerGroupIgnoresItsParents",
                   .build =
                       [] {
                           BuildPanel();
                           Object("Panel").AddComponent<CanvasGroup>()->blocksRaycasts(false);
                           Object("Target").AddComponent<CanvasGroup>();
                       },
                   .pointer = {50, 50},
                   .before = k_LateOnly,
                   .change = [] { Get<CanvasGroup>("Target").ignoreParentGroups(true); },
                   .after = k_Both},
        ChangeCase{.name = "GroupDisabled",
                   .build =
                       [] {
                           BuildPanel();
                           Object("Panel").AddComponent<CanvasGroup>()->blocksRaycasts(false);
                       },
                   .pointer = {50, 50},
                   .before = k_LateOnly,
                   .change = [] { Get<CanvasGroup>("Panel").enabled(false); },
                   .after = k_Both},
        ChangeCase{.name = "NoLongerARaycastTarget",
                   .build = BuildPanel,
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change = [] { Get<Image>("Target").raycastTarget(false); },
                   // It still draws, so it keeps its place in the order.
                   .after = k_LateOnly},
        ChangeCase{.name = "GraphicAdded",
                   .build =
                       [] {
                           BuildPanel();
                           MakeRect(Rect("Panel"), "Bare", 0, 0, 100, 100);
                       },
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change = [] { Object("Bare").AddComponent<Image>(); },
                   .after = {"Late@2", "Bare@1", "Target@0"}},
        ChangeCase{.name = "GraphicRemoved",
                   .build = BuildPanel,
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change = [] { DestroyImmediate(Get<Image>("Target")); },
                   .after = {"Late@0"}},
        ChangeCase{.name = "GraphicDisabled",
                   .build = BuildPanel,
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change = [] { Get<Image>("Target").enabled(false); },
                   .after = {"Late@0"}},
        ChangeCase{.name = "ObjectDestroyed",
                   .build = BuildPanel,
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change = [] { DestroyImmediate(Object("Panel")); },
                   .after = {"Late@0"}},
        ChangeCase{.name = "Reordered",
                   .build = BuildPanel,
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change = [] { Rect("Late").SetAsFirstSibling(); },
                   .after = {"Target@1", "Late@0"}},
        ChangeCase{.name = "MovedUnderAHiddenParent",
                   .build =
                       [] {
                           BuildPanel();
                           MakeRect(Rect("Panel"), "Hidden", 0, 0, 400, 400).sceneObject().SetActive(false);
                       },
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change = [] { Rect("Target").SetParent(&Rect("Hidden"), false); },
                   .after = {"Late@0"}},
        ChangeCase{.name = "NestedCanvasTakesItsGraphicsAway",
                   .build =
                       [] {
                           BuildPanel();
                           Object("Panel").AddComponent<Canvas>()->enabled(false);
                       },
                   .pointer = {50, 50},
                   .before = k_Both,
                   // The nested canvas has no raycaster of its own, so nothing hits its image.
                   .change = [] { Get<Canvas>("Panel").enabled(true); },
                   .after = {"Late@0"}},
        ChangeCase{.name = "MaskDisabled",
                   .build = BuildMasked,
                   .pointer = {120, 120},
                   .before = {"Under@1"},
                   .change = [] { Get<Mask>("Masked").enabled(false); },
                   // Unmasked, the inner image is hit and counts in the order again.
                   .after = {"Under@2", "Inner@1"}},
        ChangeCase{.name = "MaskInverted",
                   .build = BuildMasked,
                   .pointer = {120, 120},
                   .before = {"Under@1"},
                   .change = [] { Get<Mask>("Masked").inverted = true; },
                   .after = {"Under@2", "Inner@1"}},
        ChangeCase{.name = "MaskedPanelMovesUnderThePointer",
                   .build = BuildMasked,
                   .pointer = {120, 120},
                   .before = {"Under@1"},
                   .change =
                       [] {
                           Rect("Masked").anchoredPosition({100, 100});
                       },
                   .after = {"Under@2", "Inner@1", "Masked@0"}},
        ChangeCase{.name = "TargetScaledDown",
                   .build = BuildPanel,
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change =
                       [] {
                           Rect("Target").localScale({0.2f, 0.2f, 1.0f});
                       },
                   .after = k_LateOnly},
        ChangeCase{.name = "TargetPadded",
                   .build = BuildPanel,
                   .pointer = {50, 50},
                   .before = k_Both,
                   .change =
                       [] {
                           Get<Image>("Target").raycastPadding({60, 60, 0, 0});
                       },
                   .after = k_LateOnly},
        ChangeCase{.name = "RectMaskPadded",
                   .build = BuildRectMasked,
                   .pointer = {50, 50},
                   .before = {"Inside@0"},
                   .change = [] { Get<RectMask2D>("Clip").padding = Vector4(100, 100, 0, 0); },
                   .after = {}},
        ChangeCase{.name = "ReversedGraphicsCountAgain",
                   .build = BuildTurnedTarget,
                   .pointer = {50, 50},
                   .before = k_LateOnly,
                   .change = [] { Get<GraphicRaycaster>("Canvas").ignoreReversedGraphics = false; },
                   .after = k_Both},
        ChangeCase{.name = "CanvasOrderChanged",
                   .build = BuildTwoCanvases,
                   .pointer = {50, 50},
                   .before = {"High@0", "Low@0"},
                   .change = [] { Get<Canvas>("Canvas").sortingOrder(2); },
                   .after = {"Low@0", "High@0"}},
        ChangeCase{.name = "HolderOfANestedCanvasShrinks",
                   .build = BuildNestedCanvas,
                   .pointer = {300, 300},
                   .before = {"Inner@0"},
                   .change =
                       [] {
                           Rect("Holder").sizeDelta({200, 200});
                       },
                   .after = {}}),
    [](const ::testing::TestParamInfo<ChangeCase>& param) { return std::string(param.param.name); });

// Hit-tests from its OnEnable, while the objects below it are still being switched on.
class EarlyLook : public Behaviour {
public:
    std::vector<std::string> seen;

protected:
    void OnEnable() override { seen = HitsAt({50, 50}); }
};

// A hit test made while a panel is being shown (its own hooks run before its children go live) is
// no reason to miss the children afterwards.
TEST(HitTestUnderAStillPointerWhileShowing, SeesWhatWentLiveAfterAnEarlierLook) {
    testing::World world;
    BuildPanel();
    SceneObject& panel = Object("Panel");
    auto* look = panel.AddComponent<EarlyLook>();
    world.Step(1);
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(look->seen, (std::vector<std::string>{"Late@0"}));
    EXPECT_EQ(HitsAt({50, 50}), k_Both);
}

// A world canvas is hit through its camera: moving the camera moves the hit under a still pointer.
TEST(HitTestUnderAStillPointerOnAWorldCanvas, FollowsTheCamera) {
    testing::World world;
    Screen::SetResolution(800, 600);
    SceneObject& cameraObject = SceneObject::Create("Camera");
    cameraObject.tag("MainCamera");
    cameraObject.transform().position({0, 0, -10});
    cameraObject.AddComponent<Camera>();
    SceneObject& o = SceneObject::Create("World");
    o.SetActive(false);
    auto* rect = o.AddComponent<RectTransform>();
    o.AddComponent<Canvas>()->renderMode(RenderMode::WorldSpace);
    o.SetActive(true);
    rect->sizeDelta({200, 100});
    o.transform().localScale({0.01f, 0.01f, 0.01f});
    o.AddComponent<GraphicRaycaster>();
    SceneObject::Create("EventSystem").AddComponent<EventSystem>();
    MakeImage(*rect, "Board", 0, 0, 200, 100);
    world.Step(1);
    const Vector2 centre{400, 300};
    EXPECT_EQ(HitsAt(centre), (std::vector<std::string>{"Board@0"}));
    cameraObject.transform().position({5, 0, -10});
    EXPECT_TRUE(HitsAt(centre).empty());
    cameraObject.transform().position({0, 0, -10});
    EXPECT_EQ(HitsAt(centre), (std::vector<std::string>{"Board@0"}));
}

// A control follows the canvas groups above it: their switches, their coming and going, and its own move
// out from under them.
TEST(ControlUnderCanvasGroups, FollowsEveryChangeOfTheGroups) {
    testing::World world;
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas.transform(), "Panel", 0, 0, 400, 400);
    Image& image = MakeImage(panel, "Button", 200, 200, 100, 100); // away from the resting mouse
    auto* button = image.sceneObject().AddComponent<Button>();
    world.Step(1);
    ASSERT_EQ(button->currentSelectionState(), SelectionState::Normal);

    auto* group = panel.sceneObject().AddComponent<CanvasGroup>();
    world.Step(1);
    EXPECT_TRUE(button->IsInteractable());
    group->interactable(false);
    EXPECT_FALSE(button->IsInteractable());
    world.Step(1);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);

    group->enabled(false);
    EXPECT_TRUE(button->IsInteractable());
    group->enabled(true);
    EXPECT_FALSE(button->IsInteractable());

    // A group below that ignores its parents lets the control act again.
    auto* own = image.sceneObject().AddComponent<CanvasGroup>();
    EXPECT_FALSE(button->IsInteractable());
    own->ignoreParentGroups(true);
    EXPECT_TRUE(button->IsInteractable());
    DestroyImmediate(*own);
    EXPECT_FALSE(button->IsInteractable());

    image.rectTransform()->SetParent(&canvas.transform(), false);
    EXPECT_TRUE(button->IsInteractable());
    world.Step(1);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
    image.rectTransform()->SetParent(&panel, false);
    EXPECT_FALSE(button->IsInteractable());
    panel.sceneObject().SetActive(false); // the group is off with its object
    EXPECT_TRUE(button->IsInteractable());
}

// Whether a canvas is a root, and the order it draws in, follow where it is put.
TEST(CanvasNesting, FollowsReparentingAndActivation) {
    testing::World world;
    Canvas& outer = MakeCanvas("Outer", 3);
    Canvas& inner = MakeCanvas("Inner", 7);
    EXPECT_TRUE(inner.isRootCanvas());
    EXPECT_EQ(inner.EffectiveSortingOrder(), 7);
    inner.transform().SetParent(&outer.transform(), false);
    EXPECT_FALSE(inner.isRootCanvas());
    EXPECT_EQ(inner.EffectiveSortingOrder(), 3);
    outer.sortingOrder(4);
    EXPECT_EQ(inner.EffectiveSortingOrder(), 4);
    outer.sceneObject().AddComponent<CanvasGroup>(); // an unrelated change leaves the answer alone
    EXPECT_FALSE(inner.isRootCanvas());
    // The canvas above is no longer found on an inactive object.
    outer.sceneObject().SetActive(false);
    EXPECT_TRUE(inner.isRootCanvas());
    EXPECT_EQ(inner.EffectiveSortingOrder(), 7);
    outer.sceneObject().SetActive(true);
    EXPECT_FALSE(inner.isRootCanvas());
    inner.transform().SetParent(nullptr, false);
    EXPECT_TRUE(inner.isRootCanvas());
}

TEST(CanvasNesting, ARemovedParentCanvasMakesARoot) {
    testing::World world;
    Canvas& outer = MakeCanvas("Outer", 3);
    Canvas& inner = MakeCanvas("Inner", 7);
    inner.transform().SetParent(&outer.transform(), false);
    EXPECT_EQ(inner.EffectiveSortingOrder(), 3);
    DestroyImmediate(*outer.sceneObject().GetComponent<GraphicRaycaster>());
    DestroyImmediate(outer);
    EXPECT_TRUE(inner.isRootCanvas());
    EXPECT_EQ(inner.EffectiveSortingOrder(), 7);
}

} // namespace
} // namespace engine
