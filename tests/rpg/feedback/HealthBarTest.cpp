/*
 * Checks a health bar through its whole life: binding to an entity, moving under a shared
 * container, following on screen, animating changes, and ending with its entity. Tests change
 * health by hits or by setting it directly, then read the number, the two fills, the scale and the
 * position. Number and primary fill change at once, while the trailing fill, the punch and the
 * position need frames, so tests step the world before checking those. The last test leaves the
 * config out and shows how little the bar does then.
 */
#include "tests/support/FeedbackTestSupport.h"

#include "engine/object/Destroy.h"
#include "engine/object/FindObjects.h"
#include "engine/player/SceneManager.h"
#include "game/GameTypes.h"
#include "rpg/damage/HitAttack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace FeedbackTestKit;
using engine::Vector3;

namespace {

// Looks only at the root objects of the active scene, so a match nested under another object is
// not counted.
int ObjectsNamed(const std::string& name) {
    int count = 0;
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects()) {
        count += root->name() == name ? 1 : 0;
    }
    return count;
}

// An entity of 100 health, two units wide and tall, with a bar tuned by the default config.
class HealthBarTest : public ::testing::Test {
protected:
    HealthBarTest() {
        RegisterGameTypes();
        m_Camera = &MakeMainCamera();
        m_Config = &engine::CreateAsset<HealthBarConfigSO>();
        m_Asset = &MakeAsset({{StatType::MaxHealth, 100.0f}});
        m_Asset->visualBounds(engine::Bounds(Vector3(0, 1, 0), Vector3(2, 2, 2)));
        // No step follows: binding, the move to the container and hiding all happen while the
        // entity is being made, and the first test checks them without a frame passing.
        m_Made = MakeEntityWithBar(m_Asset, m_Config, "Goblin", Vector3(2, 0, 3));
    }
    HealthBar& bar() { return *m_Made.bar.bar; }
    TestEntity& entity() { return *m_Made.entity; }
    const Bar& parts() const { return m_Made.bar; }
    void Hit(float damage) { entity().TakeDamage(HitAttack(damage, 0.0f, 2.0f, 0.0f, nullptr)); }
    // Position + up x centre height + size x (0, 0.75, 0).
    Vector3 ExpectedScreenPoint() const {
        // Height 1 for the visual centre plus 0.75 x 2 for the size gives the 2.5.
        return m_Camera->WorldToScreenPoint(m_Made.entity->transform().position() + Vector3(0, 2.5f, 0));
    }

    engine::testing::World world;
    engine::Camera* m_Camera = nullptr;
    HealthBarConfigSO* m_Config = nullptr;
    TestEntitySO* m_Asset = nullptr;
    EntityWithBar m_Made;
};

TEST_F(HealthBarTest, AtCreationTheBarIsBoundShowsFullHealthLeavesTheEntityAndHides) {
    EXPECT_EQ(bar().bindingEntity(), &entity());
    // The bar points at the entity's own health object, so later changes reach it without the test
    // passing any values along.
    EXPECT_EQ(bar().minMaxFloatProgress().get(), &entity().health());
    EXPECT_EQ(parts().number->text(), "100");
    EXPECT_FLOAT_EQ(parts().primaryFill(), 1.0f);
    ASSERT_NE(HealthBar::healthBarContainer(), nullptr);
    EXPECT_EQ(bar().transform().parent(), HealthBar::healthBarContainer());
    EXPECT_EQ(HealthBar::healthBarContainer()->name(), "HealthBarContainer");
    EXPECT_FALSE(bar().sceneObject().activeSelf()) << "hidden until the level shows it";
}

TEST_F(HealthBarTest, AHitJumpsTheNumberAndPrimaryFillAndTheTrailFollowsAfterItsDelay) {
    bar().Show();
    Hit(40.0f);
    EXPECT_EQ(parts().number->text(), "60");
    EXPECT_NEAR(parts().primaryFill(), 0.6f, 1e-5f);
    // The trail still shows the old health right after the hit; the gap from 0.6 to 1 is the
    // health just lost.
    EXPECT_FLOAT_EQ(parts().secondaryFill(), 1.0f);
    world.StepSeconds(0.5);
    EXPECT_NEAR(parts().secondaryFill(), 1.0f, 1e-5f) << "still waiting out its delay";
    world.StepSeconds(0.25);
    const float midway = parts().secondaryFill();
    // At 0.75 seconds the trail has to be strictly between the two values, which rules out a jump
    // at the end of the delay. By 1.05 seconds it has arrived.
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, 0.6f);
    world.StepSeconds(0.3);
    EXPECT_NEAR(parts().secondaryFill(), 0.6f, 1e-5f);
    EXPECT_NEAR(parts().primaryFill(), 0.6f, 1e-5f);
}

TEST_F(HealthBarTest, ASecondHitRestartsTheTrailFromWhereItStandsAfterTheFullDelay) {
    bar().Show();
    Hit(20.0f);
    world.StepSeconds(0.2);
    // Total damage is now 40, so the primary fill drops to 0.6 while the trail, still waiting,
    // stands at 1. The delay counts anew from this hit.
    Hit(20.0f);
    EXPECT_NEAR(parts().primaryFill(), 0.6f, 1e-5f);
    world.StepSeconds(0.45); // 0.65 s after the first hit: its trail would be moving by now
    EXPECT_NEAR(parts().secondaryFill(), 1.0f, 1e-5f);
    world.StepSeconds(0.6);
    EXPECT_NEAR(parts().secondaryFill(), 0.6f, 1e-5f);
}

TEST_F(HealthBarTest, TheNumberIsTheHealthRoundedHalfToEven) {
    const struct {
        float health;
        // Halves go to the even neighbour: 59.5 becomes 60 but 58.5 becomes 58. A living entity
        // with 0.4 health therefore reads 0. The fill uses the unrounded health, so 58.5 fills
        // 0.585.
        const char* text;
    } cases[] = {{59.5f, "60"}, {58.5f, "58"}, {58.6f, "59"}, {0.4f, "0"}, {100.0f, "100"}};
    for (const auto& c : cases) {
        entity().health().currentHealth(c.health);
        EXPECT_EQ(parts().number->text(), c.text) << c.health;
        EXPECT_NEAR(parts().primaryFill(), c.health / 100.0f, 1e-5f) << c.health;
    }
}

TEST_F(HealthBarTest, DamageAndHealsPunchTheBarAlikeAndItSettlesBackToItsScale) {
    bar().Show();
    const Vector3 rest = parts().rect->localScale();
    std::vector<Vector3> punches;
    for (const float change : {-30.0f, 30.0f}) {
        // Goes down to 70 and back up to 100, so both changes are equally large and stay within
        // the health's range.
        entity().health().currentHealth(entity().GetCurrentHealth() + change);
        world.Step(3); // a tenth of the punch: its first swing at its widest
        punches.push_back(parts().rect->localScale());
        world.StepSeconds(0.5);
        EXPECT_TRUE(Vector3::Approximately(parts().rect->localScale(), rest));
    }
    // The widest point is 0.27 above the resting scale.
    EXPECT_NEAR(punches[0].x, rest.x + 0.3f * 0.9f, 1e-3f);
    EXPECT_TRUE(Vector3::Approximately(punches[0], punches[1])) << "a heal punches like damage";

    // A change during a punch completes the running one first, so the scale never drifts.
    entity().health().currentHealth(50.0f);
    world.Step(3);
    // Arrives three frames into the running punch, while the bar is stretched. Were that stretched
    // scale taken as the new resting one, the bar would settle too large and the last check would
    // fail.
    entity().health().currentHealth(40.0f);
    world.StepSeconds(0.6);
    EXPECT_TRUE(Vector3::Approximately(parts().rect->localScale(), rest));
}

TEST_F(HealthBarTest, TheBarFollowsItsEntityOnScreenThroughDamage) {
    bar().Show();
    world.Step();
    EXPECT_TRUE(ScreenNear(parts().rect->position(), ExpectedScreenPoint()));
    for (const Vector3& to : {Vector3(-3, 0, 6), Vector3(0, 2, 1)}) {
        entity().transform().position(to);
        Hit(10.0f);
        // The bar takes its new position during a frame, so moving the entity is not visible on it
        // until the world steps.
        world.Step();
        EXPECT_TRUE(ScreenNear(parts().rect->position(), ExpectedScreenPoint()));
    }
    EXPECT_EQ(parts().number->text(), "80");
}

TEST_F(HealthBarTest, SpawningShowsTheBarAndDeathHidesIt) {
    entity().Initialize(); // spawns again
    EXPECT_TRUE(bar().sceneObject().activeSelf());
    // Damage equal to the full health is enough to kill. No step is needed before the check, as
    // the bar hides during the hit itself.
    Hit(100.0f);
    ASSERT_TRUE(entity().IsDead());
    EXPECT_FALSE(bar().sceneObject().activeSelf());
}

// A fight's enemies are made under a sub-wave that is not active yet and their bars are hidden before
// they ever woke: the bar wakes on the fight's Show and must stay shown, bound and in the container.
TEST_F(HealthBarTest, ABarFirstWokenByShowStaysShown) {
    engine::SceneObject& wave = engine::SceneObject::Create("Wave");
    wave.SetActive(false);
    engine::SceneObject& enemy = engine::SceneObject::Create("Archer", &wave.transform());
    auto* archer = enemy.AddComponent<TestEntity>();
    archer->entitySO(m_Asset);
    Bar late = MakeHealthBar(enemy.transform(), m_Config);
    archer->health().healthBar(late.bar);
    // Switches off the bar's own flag while its parent is inactive too, so activating the wave
    // afterwards wakes the archer but not the bar.
    late.bar->Hide();
    wave.SetActive(true);
    ASSERT_FALSE(late.bar->sceneObject().activeSelf());

    // This is the bar's first waking, and binding on waking normally ends in hiding. That hide
    // must not undo the Show that caused it.
    late.bar->Show();
    EXPECT_TRUE(late.bar->sceneObject().activeSelf());
    EXPECT_EQ(late.bar->bindingEntity(), archer);
    EXPECT_EQ(late.bar->transform().parent(), HealthBar::healthBarContainer());
    late.bar->Hide();
    late.bar->Show();
    EXPECT_TRUE(late.bar->sceneObject().activeSelf());
}

TEST_F(HealthBarTest, ASecondBarSharesTheOneContainer) {
    auto other = MakeEntityWithBar(m_Asset, m_Config, "Golem");
    EXPECT_EQ(other.bar.bar->transform().parent(), HealthBar::healthBarContainer());
    EXPECT_EQ(bar().transform().parent(), HealthBar::healthBarContainer());
    // The first bar made the container and the second has to find it again; a second container
    // would also collect bars but would be counted here.
    EXPECT_EQ(ObjectsNamed("HealthBarContainer"), 1);
}

TEST_F(HealthBarTest, AnEntityDestroyedUnderItsBarTakesTheBarWithItAtTheNextLateFrame) {
    bar().Show();
    world.Step();
    // Tests false once the bar is destroyed, so it can be asked about the bar afterwards, where a
    // plain pointer could not.
    const engine::Ref<HealthBar> held(&bar());
    engine::Destroy(entity().sceneObject());
    world.Step(); // the entity ends at this frame's end; its health lets the bar go
    // The bar outlives its entity for one frame because it hangs under the container and not under
    // the entity.
    ASSERT_TRUE(held);
    EXPECT_EQ(held->minMaxFloatProgress(), nullptr);
    world.Step(); // the bar's next late frame
    EXPECT_FALSE(held);
    world.Step(3);
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
}

// Uses no fixture, because the fixture always supplies a config; the world therefore has to be
// created first, before any object in it.
TEST(HealthBarWithoutConfig, ABarWithoutItsConfigStaysInertAndShowsChangesAtOnce) {
    engine::testing::World world;
    RegisterGameTypes();
    MakeMainCamera();
    auto& asset = MakeAsset({{StatType::MaxHealth, 50.0f}});
    EntityWithBar made = MakeEntityWithBar(&asset, nullptr);
    HealthBar& bar = *made.bar.bar;
    EXPECT_EQ(bar.bindingEntity(), nullptr);
    EXPECT_EQ(bar.transform().parent(), &made.entity->transform());
    EXPECT_TRUE(bar.sceneObject().activeSelf());
    // The container is made only when a bar binds, so none exists in this world.
    EXPECT_EQ(HealthBar::healthBarContainer(), nullptr);
    made.entity->health().currentHealth(20.0f);
    EXPECT_EQ(made.bar.number->text(), "20");
    EXPECT_NEAR(made.bar.primaryFill(), 0.4f, 1e-5f);
    // Health 20 of 50 fills 0.4. Without a config there is no delay to wait out, so the trailing
    // fill is there at once with the primary one.
    EXPECT_NEAR(made.bar.secondaryFill(), 0.4f, 1e-5f);
    const Vector3 scale = made.bar.rect->localScale();
    world.Step(5);
    EXPECT_EQ(made.bar.rect->localScale(), scale) << "no punch without a config";
}

} // namespace
