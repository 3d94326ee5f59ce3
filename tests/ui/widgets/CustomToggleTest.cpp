/*
 * Checks a toggle skin that moves a knob and recolours a background as the toggle changes. Each
 * case builds the parts on an inactive object, wires them up, activates it and then replays a
 * script of switches. The knob's anchored position and the background colour are compared at the
 * end, so a case sees both the state at creation and the effect of notifications.
 */
#include "ui/widgets/CustomToggle.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vector2;

// The editor colour differs from the on and off colours, so finding it at the end shows that the
// skin never touched the background.
const Color k_Editor(0.5f, 0.5f, 0.5f, 1.0f);
const Color k_On(0.0f, 1.0f, 0.0f, 1.0f);
const Color k_Off(1.0f, 0.0f, 0.0f, 1.0f);

struct ToggleCase {
    const char* name;
    // The authored anchored position, which stands for off. The on position is its negation: (-30,
    // 4) becomes (30, -4).
    Vector2 knob;
    bool startsOn;
    // Tokens: "on", "off" (through the toggle, notifying), "quietOn" (without notification).
    const char* script;
    Vector2 expectedKnob;
    Color expectedBackground;
};

TEST(CustomToggle, MirrorsTheKnobThroughItsAnchorWhenOn) {
    const std::vector<ToggleCase> cases = {
        {"starts off: editor place and colour", {-30.0f, 0.0f}, false, "", {-30.0f, 0.0f}, k_Editor},
        {"starts on: mirrored at creation", {-30.0f, 0.0f}, true, "", {30.0f, 0.0f}, k_On},
        {"switched on", {-30.0f, 0.0f}, false, "on", {30.0f, 0.0f}, k_On},
        {"switched on and off", {-30.0f, 0.0f}, false, "on off", {-30.0f, 0.0f}, k_Off},
        {"both coordinates mirror", {-30.0f, 4.0f}, false, "on", {30.0f, -4.0f}, k_On},
        {"starts on, switched off: back to the editor place",
         {-30.0f, 4.0f},
         true,
         "off",
         {-30.0f, 4.0f},
         k_Off},
        {"a change without notification is not followed",
         {-30.0f, 0.0f},
         false,
         "quietOn",
         {-30.0f, 0.0f},
         k_Editor},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        engine::SceneObject& object = engine::SceneObject::Create("Switch");
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        auto* background = object.AddComponent<engine::Image>();
        background->color(k_Editor);
        auto* toggle = object.AddComponent<engine::Toggle>();
        // The starting state is set before the skin exists, so the skin has to read it on
        // activation and cannot learn it from a notification.
        toggle->SetIsOnWithoutNotify(c.startsOn);
        auto* knob =
            engine::SceneObject::Create("Knob", &object.transform()).AddComponent<engine::RectTransform>();
        knob->anchoredPosition(c.knob);
        auto* custom = object.AddComponent<CustomToggle>();
        custom->m_UIHandleRectTransform = knob;
        custom->m_Background = background;
        custom->m_BackgroundONColor = k_On;
        custom->m_BackgroundOFFColor = k_Off;
        object.SetActive(true);
        ASSERT_EQ(custom->m_Toggle.get(), toggle);
        // The recorded place is the authored one even when the toggle starts on and the knob has
        // already moved; switching off needs it to find the way back.
        EXPECT_EQ(custom->m_HandlePosition, c.knob);
        std::istringstream script(c.script);
        for (std::string token; script >> token;) {
            if (token == "on") toggle->isOn(true);
            if (token == "off") toggle->isOn(false);
            // Changes the toggle's value without telling listeners, so knob and background stay as
            // they were.
            if (token == "quietOn") toggle->SetIsOnWithoutNotify(true);
        }
        EXPECT_FLOAT_EQ(knob->anchoredPosition().x, c.expectedKnob.x);
        EXPECT_FLOAT_EQ(knob->anchoredPosition().y, c.expectedKnob.y);
        EXPECT_EQ(background->color(), c.expectedBackground);
    }
}

} // namespace
