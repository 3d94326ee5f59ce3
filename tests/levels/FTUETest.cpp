/*
 * Checks how tutorial steps are recorded in Prefs, how an object shows itself only the first time,
 * and how an overlay with a cut-out is laid over a control. Prefs are kept in a temporary folder,
 * so a reload can stand in for a restart. The overlay tests place the control and the overlay on
 * two world canvases with different centres and scales, call ShowForceScreen, and then compare
 * world positions and the state of the cover and hand.
 */
#include "levels/FTUEHelper.h"
#include "levels/FTUEManager.h"
#include "levels/LevelsTypes.h"
#include "tests/support/TempFolderTestSupport.h"

#include "engine/assets/DataAsset.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vector3;

// The steps that the fresh-install check goes through; a new step is covered there only once it is
// added here.
const std::vector<FTUESaveKey> k_Steps = {
    FTUESaveKey::ForcePlayChapter_1,      FTUESaveKey::ForcePlayChapter_2,
    FTUESaveKey::ForceUpgradeSkillTree_1, FTUESaveKey::ForceUpgradeSkillTree_2,
    FTUESaveKey::ForceUpgradeSkillTree_3, FTUESaveKey::ShowButtonArrow,
};

class FTUEFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        // Set before a test touches Prefs, so that values are read from and saved to this test's
        // own folder.
        engine::Prefs::SetDataFolder(folder.path());
    }
    // Runs before the fixture's members are destroyed, so the folder still exists while Prefs is
    // reset.
    void TearDown() override { engine::Prefs::ResetForTesting(); }

    engine::testing::World world;
    engine::test::TempFolder folder;
};

TEST_F(FTUEFixture, OnlyAStoredOneCompletesAStepAndEveryChangeIsSavedAtOnce) {
    for (FTUESaveKey step : k_Steps) {
        EXPECT_FALSE(FTUEHelper::IsCompleted(step)) << "fresh install";
        EXPECT_TRUE(FTUEHelper::ShouldShowFTUE(step));
    }
    engine::Prefs::SetInt("ForcePlayChapter_2", 2);
    EXPECT_FALSE(FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2)) << "2 is not 1";

    FTUEHelper::SetCompleted(FTUESaveKey::ForcePlayChapter_1);
    FTUEHelper::SetCompleted(FTUESaveKey::ForceUpgradeSkillTree_1);
    FTUEHelper::SetCompleted(FTUESaveKey::ShowButtonArrow);
    // Resetting and deleting differ: a reset step keeps its key with the value 0, while a deleted
    // one loses its key. Both then count as not completed.
    FTUEHelper::ResetFTUE(FTUESaveKey::ForceUpgradeSkillTree_1);
    FTUEHelper::DeleteFTUE(FTUESaveKey::ShowButtonArrow);
    // Written after the last helper call, so nothing saves it. Its loss shows that Reload really
    // goes back to the saved data, and that the helpers saved the other values themselves.
    engine::Prefs::SetInt("Unsaved", 1);
    engine::Prefs::Reload(); // a crash right after the changes
    EXPECT_FALSE(engine::Prefs::HasKey("Unsaved")) << "the reload drops what was not saved";
    EXPECT_TRUE(FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1));
    EXPECT_EQ(engine::Prefs::GetInt("ForcePlayChapter_1", 0), 1);
    EXPECT_FALSE(FTUEHelper::IsCompleted(FTUESaveKey::ForceUpgradeSkillTree_1));
    EXPECT_TRUE(engine::Prefs::HasKey("ForceUpgradeSkillTree_1"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Prefs::GetInt("ForceUpgradeSkillTree_1", -1), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("ShowButtonArrow"));
    EXPECT_EQ(engine::Prefs::GetInt("ForcePlayChapter_2", 0), 2) << "saved along with the others";
}

TEST_F(FTUEFixture, ShowOnceShowsItsObjectOnTheFirstCreationOnlyAlsoAfterARestart) {
    const auto create = [] {
        SceneObject& object = SceneObject::Create("Arrow");
        // Kept inactive until the key is set, so that the component does not start with its
        // default step.
        object.SetActive(false);
        object.AddComponent<FTUEShowOnce>()->ftueSaveKey = FTUESaveKey::ShowButtonArrow;
        object.SetActive(true);
        return &object;
    };
    // The first activation leaves the object visible and marks the step completed at the same
    // time. The second object is activated in the same way but ends up inactive.
    EXPECT_TRUE(create()->activeSelf());
    EXPECT_TRUE(FTUEHelper::IsCompleted(FTUESaveKey::ShowButtonArrow));
    EXPECT_FALSE(create()->activeSelf());
    engine::Prefs::Reload();
    EXPECT_FALSE(create()->activeSelf());
    EXPECT_FALSE(FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1)) << "only its own step";
}

// A camera at (0, 0, -10) over an 800 x 600 screen; the control on one world canvas, the overlay on
// another in the same plane, placed and scaled differently.
class ForceScreenFixture : public FTUEFixture {
protected:
    void SetUp() override {
        FTUEFixture::SetUp();
        engine::Screen::SetResolution(800, 600);
        SceneObject& eye = SceneObject::Create("Camera");
        eye.tag("MainCamera");
        eye.transform().position({0, 0, -10});
        // Has to exist before WorldCanvas is called, because that method hands this camera to each
        // canvas.
        camera = eye.AddComponent<engine::Camera>();

        engine::Canvas& gameCanvas = WorldCanvas("Game", {1.0f, 0.5f, 0.0f}, 0.01f);
        SceneObject& control = SceneObject::Create("Control", &gameCanvas.transform());
        controlRect = control.AddComponent<engine::RectTransform>();
        controlRect->sizeDelta({60.0f, 30.0f});
        // Off centre, scaled by 1.5 and turned by 30 degrees, so that an ignored position, scale
        // or rotation would show in the comparison.
        controlRect->anchoredPosition({40.0f, -20.0f});
        control.transform().localScale({1.5f, 1.5f, 1.0f});
        control.transform().rotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
        forceImg = control.AddComponent<engine::Image>();
        sprite = &engine::CreateAsset<engine::Sprite>();
        forceImg->sprite(engine::Ref<engine::Sprite>(sprite));
        forceImg->pixelsPerUnitMultiplier(2.5f);

        engine::Canvas& overlayCanvas = WorldCanvas("Overlay", {-0.5f, -0.25f, 0.0f}, 0.02f);
        SceneObject& overlay = SceneObject::Create("FTUE", &overlayCanvas.transform());
        // The overlay stays inactive while its parts are built and the manager's references are
        // filled in; it is switched on at the end of this method.
        overlay.SetActive(false);
        overlay.AddComponent<engine::RectTransform>();
        group = overlay.AddComponent<engine::CanvasGroup>();
        group->alpha(0.0f);
        auto* visibility = overlay.AddComponent<Corvane::CanvasGroupVisibility>();
        visibility->canvasGroup(engine::Ref<engine::CanvasGroup>(group));
        // With no animation time, one world step is enough for the group to reach its final alpha.
        visibility->animationTime(0.0f);
        SceneObject& panel = SceneObject::Create("Panel", &overlay.transform());
        panel.AddComponent<engine::RectTransform>();
        // Shifts the mask's parent away from the overlay's origin, so a position worked out in the
        // overlay's space instead of the panel's would miss the control.
        panel.transform().localPosition({-30.0f, 10.0f, 0.0f});
        SceneObject& maskObject = SceneObject::Create("Mask", &panel.transform());
        maskRect = maskObject.AddComponent<engine::RectTransform>();
        mask = maskObject.AddComponent<engine::Image>();
        SceneObject& handObject = SceneObject::Create("Hand", &overlay.transform());
        hand = handObject.AddComponent<engine::RectTransform>();
        SceneObject& coverObject = SceneObject::Create("Cover", &overlay.transform());
        coverObject.AddComponent<engine::RectTransform>();
        cover = coverObject.AddComponent<engine::Image>();
        // The manager has to bring this alpha of 0.7 back after a call that cleared the cover.
        cover->color(engine::Color(0.0f, 0.0f, 0.0f, 0.7f));
        manager = overlay.AddComponent<FTUEManager>();
        manager->visibilityController = engine::Ref<Corvane::CanvasGroupVisibility>(visibility);
        manager->handTransform = engine::Ref<engine::RectTransform>(hand);
        manager->maskImg = engine::Ref<engine::Image>(mask);
        manager->coverLayer = engine::Ref<engine::Image>(cover);
        overlay.SetActive(true);
    }

    // Builds a canvas 400 x 300 units in size, which at scale 0.01 covers 4 x 3 world units and at
    // 0.02 covers 8 x 6. The object is inactive until the render mode and camera are set.
    engine::Canvas& WorldCanvas(const std::string& name, const Vector3& centre, float scale) {
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        auto* rect = object.AddComponent<engine::RectTransform>();
        auto* canvas = object.AddComponent<engine::Canvas>();
        canvas->renderMode(engine::RenderMode::WorldSpace);
        canvas->worldCamera(engine::Ref<engine::Camera>(camera));
        object.SetActive(true);
        rect->sizeDelta({400.0f, 300.0f});
        object.transform().position(centre);
        object.transform().localScale({scale, scale, scale});
        return *canvas;
    }

    // The tolerance is in world units: 0.001 is a tenth of a unit on the canvas scaled by 0.01.
    static bool Near(const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-3f; }

    engine::Camera* camera = nullptr;
    engine::RectTransform* controlRect = nullptr;
    engine::Image* forceImg = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* maskRect = nullptr;
    engine::Image* mask = nullptr;
    engine::RectTransform* hand = nullptr;
    engine::Image* cover = nullptr;
    FTUEManager* manager = nullptr;
};

TEST_F(ForceScreenFixture, TheCutOutLiesOverTheControlSeenThroughTheCanvasCamera) {
    manager->ShowForceScreen(*forceImg, {0.25f, -0.5f}, true, true);
    world.Step();
    EXPECT_EQ(mask->sprite().get(), sprite);
    EXPECT_FLOAT_EQ(mask->pixelsPerUnitMultiplier(), 2.5f);
    EXPECT_TRUE(Near(maskRect->position(), controlRect->position()))
        << "world -> screen -> the panel's local space puts the cut-out where the control shows";
    EXPECT_FLOAT_EQ(maskRect->localPosition().z, 0.0f);
    // Size and local scale equal the control's own 60 x 30 and 1.5, although the two canvases are
    // scaled differently.
    EXPECT_NEAR(maskRect->rect().width(), 60.0f, 1e-3f);
    EXPECT_NEAR(maskRect->rect().height(), 30.0f, 1e-3f);
    EXPECT_NEAR(maskRect->localScale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(engine::Quaternion::Angle(maskRect->rotation(), controlRect->rotation()), 0.0f, 1e-2f);
    // The hand's offset is added in world space, without the control's rotation or scale.
    EXPECT_TRUE(Near(hand->position(), controlRect->position() + Vector3(0.25f, -0.5f, 0.0f)));
    EXPECT_TRUE(hand->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(cover->color().a, 0.7f) << "the authored darkening";
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());

    manager->Hide();
    world.Step();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

// Turning the darkening off changes only the colour of the cover. Its object and component must
// stay on.
TEST_F(ForceScreenFixture, WithoutHandAndDarkeningTheCoverIsClearButStillThere) {
    manager->ShowForceScreen(*forceImg, {0.0f, 0.0f}, false, false);
    world.Step();
    EXPECT_FALSE(hand->sceneObject().activeSelf());
    EXPECT_EQ(cover->color(), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(cover->sceneObject().activeSelf());
    EXPECT_TRUE(cover->enabled()) << "a clear cover still blocks every other tap";
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    // The next call moves the overlay on and darkens again.
    manager->ShowForceScreen(*forceImg, {0.0f, 0.0f}, true, true);
    // No step is run first, so the colour must be set within the call itself.
    EXPECT_FLOAT_EQ(cover->color().a, 0.7f);
    EXPECT_EQ(manager->OriginalCoverColor(), engine::Color(0.0f, 0.0f, 0.0f, 0.7f));
}

} // namespace
