/*
 * Drives a battle progress view with fight events raised by hand and checks its wave text,
 * markers, slider and alpha. The fixture builds a level standing on a combat phase, wires a view
 * to hand-made UI parts and then activates it. The tests raise the static start and end events of
 * RPGPhase and step the world, since the slider moves over time. A start event carries the number
 * of sub-waves, while the wave number comes from the phase the level stands on.
 */
#include "levels/screens/BattleProgressUI.h"
#include "levels/LevelsTypes.h"
#include "levels/ZR_LevelController.h"
#include "levels/phases/RPGPhase.h"
#include "levels/phases/SurferPhase.h"
#include "tests/support/LevelHeroTestSupport.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace BattleProgressUITest {

// A level controller laid out by hand: combat, runner, combat, runner, combat (three waves), standing
// on the given phase.
class LaidOutLevel : public ZR_LevelController {
public:
    // Even indices become combat phases, so index 2 is the second of three and gives "WAVE 2/3",
    // while index 4 gives "WAVE 3/3". A second call swaps in five new phases and can move the
    // level in mid-test.
    void Lay(int32_t index) {
        phases.clear();
        for (int i = 0; i < 5; ++i) {
            engine::SceneObject& object = engine::SceneObject::Create("Phase", &transform());
            LevelPhaseBase* phase = nullptr;
            if (i % 2 == 0) {
                phase = object.AddComponent<RPGPhase>();
            } else {
                phase = object.AddComponent<SurferPhase>();
            }
            phases.emplace_back(phase);
        }
        currentPhaseIndex = index;
    }

    static void Reflect(engine::TypeBuilder<LaidOutLevel>& t) { t.Base<ZR_LevelController>(); }
};

} // namespace BattleProgressUITest

namespace {

using BattleProgressUITest::LaidOutLevel;
using engine::SceneObject;

class BattleProgressUIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        engine::Register<LaidOutLevel>();
        level = SceneObject::Create("Level").AddComponent<LaidOutLevel>();
        level->Lay(2);
        SceneObject::Create("Game").AddComponent<LevelHeroKit::HeldLevelGame>()->Hold(*level);

        SceneObject& panel = SceneObject::Create("BattleProgress");
        // Kept inactive until its references are set, so that activation finds the view fully
        // wired.
        panel.SetActive(false);
        panel.AddComponent<engine::RectTransform>();
        group = panel.AddComponent<engine::CanvasGroup>();
        group->alpha(0.0f);
        auto* visibility = panel.AddComponent<Corvane::CanvasGroupVisibility>();
        visibility->canvasGroup(engine::Ref<engine::CanvasGroup>(group));
        // With no fade time, one step is enough for a shown panel to reach alpha 1.
        visibility->animationTime(0.0f);
        ui = panel.AddComponent<BattleProgressUI>();
        ui->visibility = engine::Ref<Corvane::CanvasGroupVisibility>(visibility);
        ui->waveTxt = engine::Ref<engine::RichText>(
            SceneObject::Create("Wave", &panel.transform()).AddComponent<engine::RichText>());
        SceneObject& bar = SceneObject::Create("Slider", &panel.transform());
        bar.AddComponent<engine::RectTransform>();
        slider = bar.AddComponent<engine::Slider>();
        ui->slider = engine::Ref<engine::Slider>(slider);
        // One marker more than the longest fight below has sub-waves (three), so a surplus marker
        // can be seen to be off.
        for (int j = 0; j < 4; ++j)
            ui->nodes.emplace_back(&SceneObject::Create("Marker", &panel.transform()));
        panel.SetActive(true);
    }

    // Reads each marker's own flag, so the result does not depend on the panel being active.
    std::vector<bool> Markers() const {
        std::vector<bool> active;
        for (const auto& node : ui->nodes)
            active.push_back(node->activeSelf());
        return active;
    }

    // One sub-wave ends and its slider tween runs out.
    void EndSubWave() {
        RPGPhase::OnEndFight.Invoke();
        // Longer than the 0.5 s tween, so the slider rests on its final value when the caller
        // reads it.
        world.StepSeconds(0.6);
    }

    engine::testing::World world;
    LaidOutLevel* level = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Slider* slider = nullptr;
    BattleProgressUI* ui = nullptr;
};

TEST_F(BattleProgressUIFixture, AStartShowsTheWaveAndTheMarkersOfItsSubWaves) {
    RPGPhase::OnStartFight.Invoke(3);
    world.Step();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(ui->IsShowing());
    EXPECT_EQ(ui->waveTxt->text(), "WAVE 2/3") << "the second combat phase of three waves";
    EXPECT_EQ(ui->MaxSubWave(), 3);
    EXPECT_EQ(ui->CurrentSubWaveIndex(), 0);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(Markers(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(BattleProgressUIFixture, ThreeSubWavesFillTheSliderAndOnlyThenAcceptTheNextStart) {
    RPGPhase::OnStartFight.Invoke(3);
    RPGPhase::OnEndFight.Invoke();
    world.StepSeconds(0.25);
    EXPECT_GT(slider->value(), 0.0f);
    EXPECT_LT(slider->value(), 1.0f / 3.0f) << "the slider tweens over 0.5 s";
    // 0.25 + 0.35 = 0.6 s, past the end of the tween, so the value is now exactly one sub-wave of
    // three.
    world.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f / 3.0f);

    // A start during the fight is ignored: the count and the progress stay.
    level->Lay(4);
    RPGPhase::OnStartFight.Invoke(1);
    // Had the second start been taken, the maximum would be 1 and the text "WAVE 3/3".
    EXPECT_EQ(ui->MaxSubWave(), 3);
    EXPECT_EQ(ui->waveTxt->text(), "WAVE 2/3");

    EndSubWave();
    EXPECT_FLOAT_EQ(slider->value(), 2.0f / 3.0f);
    EXPECT_TRUE(ui->IsShowing());
    EndSubWave();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // IsShowing tells that a fight is in progress, not that the panel is visible: the third end of
    // three clears it while alpha stays 1.
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "the panel stays up until the next fight";

    RPGPhase::OnStartFight.Invoke(2);
    EXPECT_EQ(ui->MaxSubWave(), 2);
    EXPECT_EQ(ui->CurrentSubWaveIndex(), 0);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(ui->waveTxt->text(), "WAVE 3/3");
    EXPECT_EQ(Markers(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(BattleProgressUIFixture, TheFirstFightsLoneEndBeforeAnyStartChangesNothing) {
    RPGPhase::OnEndFight.Invoke();
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(ui->CurrentSubWaveIndex(), 0);
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

    // The view still opens on the next combat phase.
    RPGPhase::OnStartFight.Invoke(1);
    EndSubWave();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_FALSE(ui->IsShowing());
}

TEST_F(BattleProgressUIFixture, ADestroyedViewNoLongerListens) {
    // The events are static and may have other listeners, so the counts are compared with their
    // own earlier values and not with zero.
    const std::size_t starts = RPGPhase::OnStartFight.HandlerCount();
    const std::size_t ends = RPGPhase::OnEndFight.HandlerCount();
    engine::Destroy(ui->sceneObject());
    world.Step();
    EXPECT_EQ(RPGPhase::OnStartFight.HandlerCount(), starts - 1);
    EXPECT_EQ(RPGPhase::OnEndFight.HandlerCount(), ends - 1);
    // No expectation follows; the events and the wait only have to run through with the view gone.
    RPGPhase::OnStartFight.Invoke(3);
    RPGPhase::OnEndFight.Invoke();
    world.StepSeconds(0.6);
}

} // namespace
