/*
 * Exercises a button that tints a list of graphics on state changes instead of its single target
 * graphic. MakeButton assembles the button and, if asked, its list component; the tests then push
 * a state through DoStateTransition and read crossFadeColor from the images. A transition also
 * fills the button's graphics member from the list, which two tests inspect directly. The button's
 * own image serves as a control, wired as target graphic yet expected to stay white.
 */
#include "ui/widgets/MultiImageButton.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UiToolkitTypes.h"
#include "ui/widgets/MultiImageTargetGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Color;
using engine::SelectionState;

// The using-declaration makes DoStateTransition callable from the tests, which can then set a
// state directly without simulating input.
class TestButton : public MultiImageButton {
public:
    using MultiImageButton::DoStateTransition;
};

// The five state colours differ in all four channels, alpha included, so a tint taken from the
// wrong state cannot pass.
const Color k_Normal(0.1f, 0.2f, 0.3f, 1.0f);
const Color k_Highlighted(0.2f, 0.3f, 0.4f, 0.9f);
const Color k_Pressed(0.3f, 0.4f, 0.5f, 0.8f);
const Color k_Selected(0.4f, 0.5f, 0.6f, 0.7f);
const Color k_Disabled(0.5f, 0.6f, 0.7f, 0.6f);
const Color k_White(1.0f, 1.0f, 1.0f, 1.0f);

bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

// Plain pointers into the scene; the Rig owns none of them. The listed vector stays empty when the
// button is built without a list.
struct Rig {
    TestButton* button = nullptr;
    std::vector<engine::Image*> listed;
    engine::Image* own = nullptr;
};

// A button whose own target graphic is not listed, and two listed graphics around an empty entry.
Rig MakeButton(engine::SelectableTransition transition, bool withList) {
    engine::SceneObject& object = engine::SceneObject::Create("Button");
    // Stays inactive while it is assembled, so activation at the end finds the list, transition
    // and colours in place. That activation puts the Normal tint on the listed images, which is
    // the starting point of the fade cases.
    object.SetActive(false);
    Rig rig;
    rig.own = object.AddComponent<engine::Image>();
    if (withList) {
        auto* list = object.AddComponent<MultiImageTargetGraphics>();
        for (int i = 0; i < 2; ++i) {
            rig.listed.push_back(
                engine::SceneObject::Create("Part", &object.transform()).AddComponent<engine::Image>());
        }
        // The empty entry sits between the images, so a loop that stopped at it would leave the
        // second one untinted.
        list->targetGraphics = {rig.listed[0], nullptr, rig.listed[1]};
    }
    rig.button = object.AddComponent<TestButton>();
    rig.button->targetGraphic(rig.own);
    rig.button->transition(transition);
    engine::ColorBlock block;
    block.normalColor = k_Normal;
    block.highlightedColor = k_Highlighted;
    block.pressedColor = k_Pressed;
    block.selectedColor = k_Selected;
    block.disabledColor = k_Disabled;
    // Expected tints are the plain block colours, so this factor must not reach the graphics: a
    // pressed red of 0.3 stays 0.3 and does not become 0.6.
    block.colorMultiplier = 2.0f;
    block.fadeDuration = 0.5f;
    rig.button->colors(block);
    object.SetActive(true);
    return rig;
}

struct TintCase {
    const char* name;
    engine::SelectableTransition transition;
    bool withList;
    SelectionState state;
    bool instant;
    int frames;
    Color listedTint;
};

TEST(MultiImageButton, TintsEveryListedGraphicWithTheStateColour) {
    const auto tint = engine::SelectableTransition::ColorTint;
    // An instant change shows with 0 frames stepped. The same change as a fade still reads Normal
    // at 0 frames and must have reached Pressed after 31, past the 0.5 second duration. The
    // sprite-swap row stays white because not even the Normal tint is applied on activation.
    const std::vector<TintCase> cases = {
        {"normal", tint, true, SelectionState::Normal, true, 0, k_Normal},
        {"highlighted", tint, true, SelectionState::Highlighted, true, 0, k_Highlighted},
        {"pressed", tint, true, SelectionState::Pressed, true, 0, k_Pressed},
        {"selected", tint, true, SelectionState::Selected, true, 0, k_Selected},
        {"disabled", tint, true, SelectionState::Disabled, true, 0, k_Disabled},
        {"unknown state is white", tint, true, static_cast<SelectionState>(7), true, 0, k_White},
        {"fading has not begun", tint, true, SelectionState::Pressed, false, 0, k_Normal},
        {"fade done in the block's duration, unscaled", tint, true, SelectionState::Pressed, false, 31,
         k_Pressed},
        {"other transitions leave the list alone", engine::SelectableTransition::SpriteSwap, true,
         SelectionState::Pressed, true, 0, k_White},
    };
    for (const TintCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        Rig rig = MakeButton(c.transition, c.withList);
        // With scaled time stopped, a fade can finish only if it runs on unscaled time.
        engine::Time::timeScale(0.0f);
        rig.button->DoStateTransition(c.state, c.instant);
        world.Step(c.frames);
        for (engine::Image* graphic : rig.listed) {
            EXPECT_TRUE(Near(graphic->crossFadeColor(), c.listedTint))
                << graphic->crossFadeColor().ToString();
        }
        // The button's own graphic is not listed, so the tint never reaches it.
        EXPECT_EQ(rig.own->crossFadeColor(), k_White);
    }
}

// Without the list component the button must not fall back to tinting its target graphic.
TEST(MultiImageButton, WithoutAListTintsNothing) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    Rig rig = MakeButton(engine::SelectableTransition::ColorTint, false);
    rig.button->DoStateTransition(SelectionState::Pressed, true);
    EXPECT_EQ(rig.own->crossFadeColor(), k_White);
    EXPECT_TRUE(rig.button->graphics.empty());
}

// The list is read again at every transition, so graphics listed later are tinted too.
TEST(MultiImageButton, ReadsTheListAtEveryTransition) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    Rig rig = MakeButton(engine::SelectableTransition::ColorTint, true);
    auto* late = engine::SceneObject::Create("Late").AddComponent<engine::Image>();
    // Appended after activation has already run a transition, so a list cached back then would
    // miss this image.
    rig.button->sceneObject().GetComponent<MultiImageTargetGraphics>()->targetGraphics.emplace_back(late);
    rig.button->DoStateTransition(SelectionState::Highlighted, true);
    EXPECT_EQ(late->crossFadeColor(), k_Highlighted);
    // Two listed images, the empty entry and the late one: the null is kept in graphics, not
    // filtered out.
    EXPECT_EQ(rig.button->graphics.size(), 4u);
}

} // namespace
