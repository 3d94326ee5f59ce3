/*
 * Checks two kinds of pooled feedback over simulated time: particle effects and popup texts. Both
 * fixtures build an inactive template and a pool owner, then step the world to see copies
 * activate, run and go back. An effect copy returns through a delayed call set up for its longest
 * possible run, while the popup pool does not exist until the text manager has had its first
 * frame.
 */
#include "levels/LevelsTypes.h"
#include "levels/feedback/TextManager.h"
#include "levels/feedback/VFXPool.h"
#include "levels/feedback/ZR_EntityEffectSystem.h"

#include "engine/object/DelayedCalls.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vector3;

namespace {

// A pool and a template effect of 1 s with particles living up to 0.5 s: each copy runs 1.5 s.
class VFXPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        pool = SceneObject::Create("VFXPool").AddComponent<VFXPool>();
        SceneObject& object = SceneObject::Create("Sparks");
        // The template stays inactive so that it does not run in the scene itself; Play activates
        // the copies.
        object.SetActive(false);
        prefab = object.AddComponent<ParticleSystem>();
        prefab->main.duration = 1.0f;
        // The upper end of the range counts for the return time: 1.0 + 0.5 = 1.5 s. Using 0.2
        // would cut off particles that are still alive.
        prefab->main.startLifetime = engine::MinMaxCurve(0.2f, 0.5f);
        prefab->main.loop = false;
        parent = &SceneObject::Create("Hero").transform();
    }

    engine::testing::World world;
    VFXPool* pool = nullptr;
    ParticleSystem* prefab = nullptr;
    engine::Transform* parent = nullptr;
};

TEST_F(VFXPoolTest, OneTemplatePlayedTwiceUsesTwoCopiesThatComeBackToOneQueue) {
    ParticleSystem* first = pool->Play(*prefab, Vector3(1, 0, 0), engine::Quaternion::identity(), parent);
    // The first copy is still out, so this call needs another one.
    ParticleSystem* second = pool->Play(*prefab, Vector3(2, 0, 0), engine::Quaternion::identity(), parent);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform().parent(), parent);
    EXPECT_TRUE(first->sceneObject().activeSelf());
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FLOAT_EQ(first->sceneObject().GetComponent<VFXAutoReturn>()->maxDuration(), 1.5f);
    EXPECT_EQ(pool->IdleCount(*prefab), 0u);

    // The copies are due at 1.5 s, so the two steps look just before it, at 1.4 s, and just after
    // it, at 1.6 s.
    world.StepSeconds(1.4, 0.1);
    EXPECT_TRUE(first->sceneObject().activeSelf()) << "not back before duration + longest lifetime";
    world.StepSeconds(0.2, 0.1);
    EXPECT_EQ(pool->IdleCount(*prefab), 2u);
    EXPECT_FALSE(first->sceneObject().activeSelf());
    // A returned copy moves from the hero to the pool and loses its particles, so it no longer
    // depends on its old parent and starts empty next time.
    EXPECT_EQ(first->transform().parent(), &pool->transform());
    EXPECT_EQ(first->particleCount(), 0);

    // Idle copies are taken again before a new one is made.
    ParticleSystem* again = pool->Play(*prefab, Vector3::zero(), engine::Quaternion::identity(), nullptr);
    // Either copy will do, as the order in which the idle ones are reused is not fixed here. One
    // of two is taken, so one stays idle.
    EXPECT_TRUE(again == first || again == second);
    EXPECT_EQ(pool->IdleCount(*prefab), 1u);
}

TEST_F(VFXPoolTest, SetupAgainReplacesThePendingReturn) {
    ParticleSystem* copy = pool->Play(*prefab, Vector3::zero(), engine::Quaternion::identity(), parent);
    ASSERT_NE(copy, nullptr);
    auto* autoReturn = copy->sceneObject().GetComponent<VFXAutoReturn>();
    world.StepSeconds(1.0, 0.1);
    // At 1.0 s the old return is still due at 1.5 s; setting up again moves it to 1.0 + 1.5 = 2.5
    // s. The copy must therefore be active at 2.0 s and back at 2.6 s.
    autoReturn->Setup(*prefab, *pool);
    EXPECT_EQ(engine::detail::DelayedCalls::pendingCount(), 1);
    world.StepSeconds(1.0, 0.1);
    EXPECT_TRUE(copy->sceneObject().activeSelf()) << "the first return was cancelled";
    world.StepSeconds(0.6, 0.1);
    EXPECT_FALSE(copy->sceneObject().activeSelf());
    // Exactly one idle entry shows that the copy was not queued twice.
    EXPECT_EQ(pool->IdleCount(*prefab), 1u);
}

// A canvas with the text manager and a popup template with a label child.
class TextManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        SceneObject& templateObject = SceneObject::Create("Popup");
        templateObject.SetActive(false);
        auto* popup = templateObject.AddComponent<PopupText>();
        SceneObject& label = SceneObject::Create("Label");
        // The label is a child of its own, so its scale can be animated apart from the popup's.
        label.transform().SetParent(&templateObject.transform(), false);
        popup->richText(label.AddComponent<engine::RichText>());
        canvas = &SceneObject::Create("Canvas");
        manager = canvas->AddComponent<TextManager>();
        manager->popupTextPrefab(engine::Ref<PopupText>(popup));
    }

    engine::testing::World world;
    SceneObject* canvas = nullptr;
    TextManager* manager = nullptr;
};

TEST_F(TextManagerTest, StackTextSwellsFadesAndReturns) {
    TextManager::ShowStackText("+3", engine::Color(1, 1, 1, 1), Vector3::zero(), 1.0f, 70.0f);
    EXPECT_FALSE(TextManager::pool()) << "no pool before the first frame: the text is dropped";
    world.Step();
    ASSERT_TRUE(TextManager::pool());
    // The pool is filled in advance with ten inactive popups, so showing a text takes one of
    // these.
    EXPECT_EQ(TextManager::pool()->countInactive(), 10);

    TextManager::ShowStackText("+3", engine::Color(1, 1, 1, 1), Vector3::zero(), 1.0f, 70.0f);
    EXPECT_EQ(TextManager::pool()->countActive(), 1);
    const PopupText* shown = nullptr;
    // The idle popups are children of the canvas as well, so the active one has to be picked out.
    for (engine::Transform* child : canvas->transform().children()) {
        if (child->sceneObject().activeSelf()) shown = child->sceneObject().GetComponent<PopupText>();
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(&shown->transform(), canvas->transform().children().back()) << "drawn over the others";
    engine::RichText& label = *shown->richText();
    EXPECT_EQ(label.text(), "+3");
    EXPECT_FLOAT_EQ(label.fontSize(), 70.0f);

    // Small steps of 0.005 s sample the swell closely enough to find the scale near its 1.2 peak
    // within 0.02.
    world.StepSeconds(0.35, 0.005);
    EXPECT_NEAR(label.transform().localScale().x, 1.2f, 0.02f);
    EXPECT_LT(label.color().a, 1.0f) << "the fade starts with the swell";
    // This brings the total to 1.05 s, just past the 1.0 passed to ShowStackText, when the scale
    // is back at 1 and the popup is idle. The label can still be read because the popup is kept in
    // the pool, not destroyed.
    world.StepSeconds(0.7, 0.005);
    EXPECT_NEAR(label.transform().localScale().x, 1.0f, 0.01f);
    EXPECT_EQ(TextManager::pool()->countActive(), 0);
}

} // namespace
