/*
 * Checks a panel controller that shows and hides by playing animations: forward for a show, and
 * for a hide either the same animation backward or a separate one. Each case builds the animations
 * and the panel on two objects, activates both, verifies the events raised by creation, then runs
 * a script and compares the event log and the show animation's last value. Keeping the objects
 * apart lets a case switch off the animations while the panel stays active.
 */
#include "ui/visibility/EZAnimVisibility.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "tests/support/UiToolkitTestSupport.h"
#include "ui/visibility/EZAnimFloat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    bool showByDefault;
    bool withHideAnim;
    bool animsActive;
    const char* script; // frames of 0.1 s; the animations last 0.4 s
    const char* events; // after creation
    float showValue;    // the show animation's last value (0 at its start, 1 at its end)
};

// A hide that takes over the show animation runs its full length again: started at frame 2 it ends
// at 2 + 4 = 6, and the show's end event is lost. With a separate hide animation both run on, so
// the show still ends at 4.
std::vector<Case> Cases() {
    return {
        {"show", false, false, true, "Show 4", "startShow@0 endShow@4", 1.0f},
        {"hide plays the show animation backward", true, false, true, "Hide 4", "startHide@0 endHide@4",
         0.0f},
        {"a hide cancels a running show of the same animation", false, false, true, "Show 2 Hide 4",
         "startShow@0 startHide@2 endHide@6", 0.0f},
        {"separate animations run side by side", false, true, true, "Show 2 Hide 4",
         "startShow@0 startHide@2 endShow@4 endHide@6", 1.0f},
        {"show immediately ends during the call", false, false, true, "ShowImmediately",
         "startShow@0 endShow@0", 1.0f},
        {"hide immediately puts the show animation at its start", true, false, true, "HideImmediately",
         "startHide@0 endHide@0", 0.0f},
        {"an inactive animation never ends", false, false, false, "Show 6", "startShow@0", 0.0f},
    };
}

TEST(EZAnimVisibility, EventOrderAndValuesPerActionScript) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::SceneObject& panel = uitest::InactiveObject("Panel");
        engine::SceneObject& animObject = uitest::InactiveObject("Anims");
        auto* show = animObject.AddComponent<Corvane::EZAnimFloat>();
        show->duration(0.4f);
        show->To(1.0f);
        // Outside the range 0 to 1, so a listener that was never called fails the checks.
        float showValue = -1.0f;
        show->editorAnimationCallBack().AddListener([&showValue](float v) { showValue = v; });
        Corvane::EZAnimFloat* hide = nullptr;
        auto* visibility = panel.AddComponent<EZAnimVisibility>();
        visibility->showAnim(show);
        visibility->showByDefault(c.showByDefault);
        if (c.withHideAnim) {
            hide = animObject.AddComponent<Corvane::EZAnimFloat>();
            hide->duration(0.4f);
            visibility->hideAnim(hide);
        }
        uitest::EventLog log;
        // Attached before activation, because creation itself raises a start and an end event.
        log.Attach(*visibility);
        animObject.SetActive(true);
        panel.SetActive(true);
        EXPECT_EQ(log.str(), c.showByDefault ? "startShow@0 endShow@0" : "startHide@0 endHide@0");
        // With a separate hide animation the show value after creation is left unchecked.
        if (!c.withHideAnim) {
            EXPECT_FLOAT_EQ(showValue, c.showByDefault ? 1.0f : 0.0f);
        }
        log.clear();
        // Switched off only now, so creation still reached the animations.
        animObject.SetActive(c.animsActive);
        uitest::RunScript(world, c.script, uitest::ContractActions(*visibility), 0.1);
        EXPECT_EQ(log.str(), c.events);
        EXPECT_NEAR(showValue, c.showValue, 1e-5f);
    }
}

} // namespace
