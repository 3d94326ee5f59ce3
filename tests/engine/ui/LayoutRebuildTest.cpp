// Layout runs in the frame only for what changed: a frame where nothing changes rebuilds nothing, one
// changing text rebuilds its own layout alone, and every kind of change that moves things is seen.
#include "tests/support/UiTestSupport.h"

#include "engine/testing/World.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using namespace uitest;

// Counts how often layout asks it for its size.
class CountingElement : public Behaviour, public ILayoutElement {
public:
    // Goes up whenever layout collects this object's horizontal input. An unchanged value across a
    // frame shows that its list was left alone.
    int asked = 0;
    void CalculateLayoutInputHorizontal() override { ++asked; }
    float preferredHeight() const override { return 20.0f; }
};

// Two independent lists on one canvas, each a vertical group of texts.
struct TwoLists {
    // The order of these members matters, as each initialiser uses ones above it: the lists need
    // the canvas, and the texts and counters need their list.
    Canvas& canvas = MakeCanvas();
    RectTransform& left = List("Left", 0);
    RectTransform& right = List("Right", 400);
    std::vector<Text*> leftTexts = Texts(left);
    std::vector<Text*> rightTexts = Texts(right);
    // The counter sits on the list object itself, beside the layout group, so it reports on that
    // list and not on a single item.
    CountingElement& leftCounter = *left.sceneObject().AddComponent<CountingElement>();
    CountingElement& rightCounter = *right.sceneObject().AddComponent<CountingElement>();

    RectTransform& List(const std::string& name, float x) {
        RectTransform& list = MakeRect(*canvas.rectTransform(), name, x, 0, 300, 600);
        auto* group = list.sceneObject().AddComponent<VerticalLayoutGroup>();
        // With no expanding and with heights controlled, items take their preferred height and
        // stack from the top. A taller item therefore pushes down those after it, which is what
        // the tests measure.
        group->childForceExpandHeight = false;
        group->childControlHeight = true;
        return list;
    }
    // Gives three items named after the list, such as Left0 to Left2, in sibling order, so index 0
    // is the topmost.
    static std::vector<Text*> Texts(RectTransform& list) {
        std::vector<Text*> texts;
        for (int i = 0; i < 3; ++i) {
            RectTransform& item = MakeRect(list, list.name() + std::to_string(i), 0, 0, 10, 10);
            texts.push_back(item.sceneObject().AddComponent<Text>());
            texts.back()->text("line");
        }
        return texts;
    }
    // Corner 1 is the upper left one. World y grows upward, so an item that moves down gets a
    // smaller value.
    static float Top(const Text* text) {
        Vector3 corners[4];
        text->rectTransform()->GetWorldCorners(corners);
        return corners[1].y;
    }
};

TEST(LayoutRebuild, QuietFramesRebuildNothing) {
    testing::World world;
    TwoLists lists;
    // The first frame does the initial layout, so the counts are read only after it.
    world.Step();
    const int rebuilt = LayoutRebuilder::rebuiltCount();
    const int leftAsked = lists.leftCounter.asked;
    // Ten frames also catch a layout that keeps marking itself as changed.
    world.Step(10);
    EXPECT_EQ(LayoutRebuilder::rebuiltCount(), rebuilt);
    EXPECT_EQ(lists.leftCounter.asked, leftAsked);
}

TEST(LayoutRebuild, OneChangingTextRebuildsItsLayoutAlone) {
    testing::World world;
    TwoLists lists;
    world.Step();
    const float below = TwoLists::Top(lists.leftTexts[1]);
    const int rightAsked = lists.rightCounter.asked;
    for (int frame = 0; frame < 5; ++frame) {
        const int rebuilt = LayoutRebuilder::rebuiltCount();
        const int leftAsked = lists.leftCounter.asked;
        // The first line grows by one x per frame, so each pass assigns a text that differs from
        // the one before.
        lists.leftTexts[0]->text(std::string(static_cast<std::size_t>(frame + 1), 'x') + "\nsecond line");
        world.Step();
        // Exactly one more: the changed text must not cause a second rebuild in the same frame,
        // nor one for the list beside it.
        EXPECT_EQ(LayoutRebuilder::rebuiltCount(), rebuilt + 1);
        EXPECT_GT(lists.leftCounter.asked, leftAsked);
    }
    EXPECT_EQ(lists.rightCounter.asked, rightAsked);
    // The taller first text pushed the next one down.
    EXPECT_LT(TwoLists::Top(lists.leftTexts[1]), below);
}

// Each change that moves the list's items is seen in the next frame.
struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture and reach the scene only
    // through their argument.
    void (*change)(TwoLists& lists);
};

class LayoutChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(LayoutChange, RelaysOutTheList) {
    testing::World world;
    TwoLists lists;
    world.Step();
    // The third text is watched because it has items above it. Its place has to be read after the
    // first layout, or the initial placement alone would pass for a change.
    const float before = TwoLists::Top(lists.leftTexts[2]);
    GetParam().change(lists);
    world.Step();
    EXPECT_NE(TwoLists::Top(lists.leftTexts[2]), before);
}

// The changes reach the watched text in different ways: an item above it grows, leaves or arrives,
// it moves to the front itself, or the list's own rect changes.
const ChangeCase k_Changes[] = {
    {"TextChange", [](TwoLists& l) { l.leftTexts[0]->text("one\ntwo\nthree"); }},
    {"FontSize", [](TwoLists& l) { l.leftTexts[0]->fontSize(40.0f); }},
    {"ChildDeactivated", [](TwoLists& l) { l.leftTexts[0]->sceneObject().SetActive(false); }},
    {"SiblingOrder", [](TwoLists& l) { l.leftTexts[2]->transform().SetAsFirstSibling(); }},
    {"ChildAdded",
     [](TwoLists& l) {
         RectTransform& item = MakeRect(l.left, "New", 0, 0, 10, 10);
         item.sceneObject().AddComponent<LayoutElement>()->preferredHeight(30.0f);
         // Left at the end, the new item would come below the watched text and not move it.
         item.SetAsFirstSibling();
     }},
    {"ChildMovedAway", [](TwoLists& l) { l.leftTexts[0]->transform().SetParent(&l.right, false); }},
    {"ElementSize",
     [](TwoLists& l) {
         // The element shares its object with a Text, and its 90 has to win over the height of one
         // line.
         l.leftTexts[1]->sceneObject().AddComponent<LayoutElement>()->preferredHeight(90.0f);
     }},
    {"ListResized",
     [](TwoLists& l) {
         l.left.sizeDelta({300, 300});
     }},
};

// The name becomes part of the gtest test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Changes, LayoutChange, ::testing::ValuesIn(k_Changes),
                         [](const ::testing::TestParamInfo<ChangeCase>& test) { return test.param.name; });

} // namespace
} // namespace engine
