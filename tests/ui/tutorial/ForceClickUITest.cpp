/*
 * Checks an overlay that lifts chosen objects above itself by giving them canvases with higher
 * sorting orders, and that puts them back on release. MakeOverlay builds the overlay with a
 * separate hand object; ForceClick then takes a list of entries, an optional hand position and a
 * pause flag, and DisableForceClick undoes the lift. State recorded in the entries tells the
 * release what to keep, restore or remove. Further tests cover objects that are inactive when
 * lifted, a second force during the first, and a release with nothing lifted.
 */
#include "ui/tutorial/ForceClickUI.h"

#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/UiToolkitTypes.h"
#include "ui/widgets/CanvasSortOrderUpdater.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Corvane::UI::ForceClickUI;
using Channels = engine::AdditionalCanvasShaderChannels;

// The hand is an object of its own, not a component of the overlay, and is kept here so that tests
// can check whether a release switched it off.
struct Overlay {
    ForceClickUI* ui = nullptr;
    engine::SceneObject* hand = nullptr;
};

// The overlay stays inactive until its hand is assigned, so its first activation finds the canvas,
// image and hand in place. The hand itself starts active, which the idle-release test relies on.
Overlay MakeOverlay() {
    RegisterUiToolkitTypes();
    engine::SceneObject& object = engine::SceneObject::Create("Overlay");
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Canvas>();
    object.AddComponent<engine::Image>()->enabled(false);
    Overlay out;
    out.ui = object.AddComponent<ForceClickUI>();
    out.hand = &engine::SceneObject::Create("Hand");
    out.ui->forceClickHand = out.hand->AddComponent<engine::RectTransform>();
    object.SetActive(true);
    return out;
}

// The "had" flags say what the object carries before the lift, the "After" flags what must remain
// once it is released. Whatever was there beforehand stays and whatever the lift added goes, so in
// the table the two pairs agree.
struct EntryCase {
    const char* name;
    bool hadCanvas;
    bool hadRaycaster;
    bool clickable;
    bool active;
    bool canvasAfter;
    bool raycasterAfter;
};

// Three lifted objects at a time, each from the table; after the release each is as it was.
TEST(ForceClickUI, LiftsEntriesAboveTheOverlayAndPutsThemBack) {
    const std::vector<EntryCase> cases = {
        {"own canvas kept", true, false, false, true, true, false},
        {"added canvas removed", false, false, false, true, false, false},
        {"clickable gets a raycaster for the time", false, false, true, true, false, false},
        {"own raycaster kept", true, true, true, true, true, true},
        {"inactive object", false, false, false, false, false, false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        Overlay overlay = MakeOverlay();
        // The lifted orders are expected to start one above this value, at 999.
        ASSERT_EQ(overlay.ui->canvas->sortingOrder(), 998);
        std::vector<engine::SceneObject*> objects;
        std::vector<ForceClickUI::Data> data;
        // Three objects show that the orders count up in list order: 999, 1000 and 1001.
        for (int k = 0; k < 3; ++k) {
            engine::SceneObject& object = engine::SceneObject::Create("Target");
            object.AddComponent<engine::RectTransform>();
            if (c.hadCanvas) {
                auto* own = object.AddComponent<engine::Canvas>();
                // An order of 5 and a single shader channel differ from what the lift sets, so a
                // canvas that was not restored is noticed after the release.
                own->sortingOrder(5);
                own->additionalShaderChannels(Channels::Normal);
            }
            if (c.hadRaycaster) {
                object.AddComponent<engine::GraphicRaycaster>();
            }
            object.SetActive(c.active);
            objects.push_back(&object);
            data.emplace_back(engine::Ref<engine::SceneObject>(object), c.clickable);
        }
        // The hand takes x and y of the given position as its anchored position. The last argument
        // is the pause flag, read back through wasPaused.
        overlay.ui->ForceClick(
            data, ForceClickUI::ForceClickHandData(engine::Vector3(10.0f, 20.0f, 0.0f), true), true);
        EXPECT_TRUE(overlay.ui->IsActive());
        EXPECT_TRUE(overlay.ui->wasPaused);
        EXPECT_EQ(overlay.ui->forceClickHand->anchoredPosition(), engine::Vector2(10.0f, 20.0f));
        for (int k = 0; k < 3; ++k) {
            auto* lifted = objects[k]->GetComponent<engine::Canvas>();
            ASSERT_NE(lifted, nullptr);
            EXPECT_EQ(lifted->sortingOrder(), 999 + k);
            EXPECT_TRUE(lifted->overrideSorting());
            EXPECT_EQ(static_cast<int>(lifted->additionalShaderChannels()), 31);
            EXPECT_EQ(objects[k]->GetComponent<engine::GraphicRaycaster>() != nullptr,
                      c.clickable || c.hadRaycaster);
            // Only the inactive case is expected to carry an updater, which applies the order when
            // the object is activated later.
            EXPECT_EQ(objects[k]->GetComponent<CanvasSortOrderUpdater>() != nullptr, !c.active);
            // The caller's own entries hold the recorded defaults.
            EXPECT_EQ(data[k].defaultHasCanvas, c.hadCanvas);
            // An object without a canvas of its own leaves the recorded order at 0.
            EXPECT_EQ(data[k].defaultSortOrderValue, c.hadCanvas ? 5 : 0);
            // Expected true just for a clickable entry that brought its own raycaster; where the
            // lift adds one, the flag stays false and the release takes the raycaster away.
            EXPECT_EQ(data[k].defaultHasGraphicRayCaster, c.clickable && c.hadRaycaster);
        }

        // The checks below run without a world step, so added canvases, raycasters and updaters
        // must be gone as soon as this call returns.
        overlay.ui->DisableForceClick();
        EXPECT_FALSE(overlay.ui->IsActive());
        EXPECT_FALSE(overlay.ui->wasPaused);
        EXPECT_FALSE(overlay.ui->currentForce);
        EXPECT_FALSE(overlay.hand->activeSelf());
        for (engine::SceneObject* object : objects) {
            auto* canvas = object->GetComponent<engine::Canvas>();
            EXPECT_EQ(canvas != nullptr, c.canvasAfter);
            // Reached in the cases whose object had its own canvas; order, override and channels
            // must be back at the values from before the lift.
            if (canvas != nullptr) {
                EXPECT_EQ(canvas->sortingOrder(), 5);
                EXPECT_FALSE(canvas->overrideSorting());
                EXPECT_EQ(canvas->additionalShaderChannels(), Channels::Normal);
            }
            EXPECT_EQ(object->GetComponent<engine::GraphicRaycaster>() != nullptr, c.raycasterAfter);
            EXPECT_EQ(object->GetComponent<CanvasSortOrderUpdater>(), nullptr);
        }
    }
}

// Setting the order to 0 while the object is inactive wipes out what the lift wrote, so the 999
// found after activation must have been applied by the activation itself. One step later the
// helper component is gone.
TEST(ForceClickUI, InactiveObjectTakesItsOrderWhenActivated) {
    engine::testing::World world;
    Overlay overlay = MakeOverlay();
    engine::SceneObject& object = engine::SceneObject::Create("Later");
    object.AddComponent<engine::RectTransform>();
    // Must precede ForceClick, since an object that is active at the lift gets no updater.
    object.SetActive(false);
    std::vector<ForceClickUI::Data> data{ForceClickUI::Data(engine::Ref<engine::SceneObject>(object))};
    overlay.ui->ForceClick(data, std::nullopt, false);
    object.GetComponent<engine::Canvas>()->sortingOrder(0);
    object.SetActive(true);
    EXPECT_EQ(object.GetComponent<engine::Canvas>()->sortingOrder(), 999);
    world.Step(1, 0.1);
    EXPECT_EQ(object.GetComponent<CanvasSortOrderUpdater>(), nullptr);
}

// A release without a force must return before it reaches the hand. A second force during the
// first must change nothing: its object gets no canvas, and since it alone asks for a pause,
// wasPaused staying false shows that its flag was not taken over.
TEST(ForceClickUI, SecondForceAndIdleReleaseAreIgnored) {
    engine::testing::World world;
    Overlay overlay = MakeOverlay();
    overlay.ui->DisableForceClick();
    EXPECT_TRUE(overlay.hand->activeSelf()); // nothing was active: the hand is untouched
    engine::SceneObject& first = engine::SceneObject::Create("First");
    engine::SceneObject& second = engine::SceneObject::Create("Second");
    std::vector<ForceClickUI::Data> a{ForceClickUI::Data(engine::Ref<engine::SceneObject>(first))};
    std::vector<ForceClickUI::Data> b{ForceClickUI::Data(engine::Ref<engine::SceneObject>(second))};
    overlay.ui->ForceClick(a, std::nullopt, false);
    overlay.ui->ForceClick(b, std::nullopt, true);
    EXPECT_EQ(second.GetComponent<engine::Canvas>(), nullptr);
    EXPECT_FALSE(overlay.ui->wasPaused);
    // Asserted rather than expected, because the next line dereferences it.
    ASSERT_TRUE(overlay.ui->currentForce);
    EXPECT_EQ(overlay.ui->currentForce->size(), 1u);
}

} // namespace
