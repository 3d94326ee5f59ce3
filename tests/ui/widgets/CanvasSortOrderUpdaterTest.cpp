#include "ui/widgets/CanvasSortOrderUpdater.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct UpdaterCase {
    const char* name;
    bool hasCanvas;
    bool startsActive;
};

// The updater acts at its first enabling and is gone at the end of that frame.
TEST(CanvasSortOrderUpdater, AppliesTheOrderOnceThenRemovesItself) {
    const std::vector<UpdaterCase> cases = {
        {"active object with a canvas", true, true},
        {"inactive object, enabled later", true, false},
        {"no canvas: removes itself all the same", false, true},
    };
    for (const UpdaterCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        engine::SceneObject& object = engine::SceneObject::Create("Lifted");
        object.AddComponent<engine::RectTransform>();
        engine::Canvas* canvas = c.hasCanvas ? object.AddComponent<engine::Canvas>() : nullptr;
        object.SetActive(c.startsActive);
        // The order is set before the first enabling, as a caller adds and configures it.
        object.SetActive(false);
        object.AddComponent<CanvasSortOrderUpdater>()->SortOrder = 1003;
        world.Step();
        EXPECT_NE(object.GetComponent<CanvasSortOrderUpdater>(), nullptr) << "waits for its enabling";
        object.SetActive(true);
        if (canvas != nullptr) {
            EXPECT_TRUE(canvas->overrideSorting());
            EXPECT_EQ(canvas->sortingOrder(), 1003);
        }
        EXPECT_NE(object.GetComponent<CanvasSortOrderUpdater>(), nullptr) << "gone only at the frame's end";
        world.Step();
        EXPECT_EQ(object.GetComponent<CanvasSortOrderUpdater>(), nullptr);
        if (canvas != nullptr) {
            // Acting once: a later change of the canvas stays.
            canvas->sortingOrder(4);
            object.SetActive(false);
            object.SetActive(true);
            EXPECT_EQ(canvas->sortingOrder(), 4);
        }
    }
}

} // namespace
