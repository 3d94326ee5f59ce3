/*
 * Plays a scripted press, move and release over a scroll view and checks at which steps the
 * component beside it reports a drag.
 */
#include "levels/CustomScrollRect.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/testing/World.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// The relay hears the scroll view's drags through the engine's pointer events.
TEST(CustomScrollRect, IsDraggingFromBeginToEndOfADrag) {
    engine::testing::World world;
    engine::Canvas& canvas = engine::uitest::MakeCanvas();
    engine::Image& view = engine::uitest::MakeImage(*canvas.rectTransform(), "View", 0, 0, 800, 600);
    view.sceneObject().AddComponent<engine::ScrollRect>();
    // Placed on the same object as the ScrollRect, so the pointer events for the view reach it
    // too.
    auto* relay = view.sceneObject().AddComponent<CustomScrollRect>();
    EXPECT_FALSE(relay->isDragging);

    engine::InputFeed::Play(std::make_shared<engine::InputScript>(
        engine::InputScript::Parse("0 down 400 300\n1 move 450 300\n2 move 500 300\n4 up 500 300\n")));
    world.Step(1);
    EXPECT_FALSE(relay->isDragging) << "a press alone is no drag";
    world.Step(1);
    EXPECT_TRUE(relay->isDragging) << "the first move past the threshold begins it";
    // Covers the second move and step 3, for which the script has no entry: a pointer held still
    // keeps the drag going.
    world.Step(2);
    EXPECT_TRUE(relay->isDragging);
    world.Step(1);
    EXPECT_FALSE(relay->isDragging) << "the release ends it";
}
