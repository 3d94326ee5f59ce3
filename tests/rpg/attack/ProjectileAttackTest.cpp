/*
 * Fires bolts in a stepped world and checks health, sounds and pool counts after given flight
 * times. MakeShooter builds a template, a muzzle and a shooter, and stores the strategy, the
 * template and the event relay in the fixture for the tests to use. Fire then runs one frame,
 * hands targets to the strategy and triggers the relay event that launches the bolt, and Fly moves
 * time on. Counts go by template, so m_Bolt has to be the one the current shooter fires. Tests
 * that build several shooters clear the scene and the pool between them.
 */
#include "tests/support/AttackTestSupport.h"
#include "tests/support/SoundTestSupport.h"

#include "engine/object/Destroy.h"
#include "rpg/attack/ProjectileAttackStrategy.h"
#include "rpg/attack/ProjectileConfigSO.h"
#include "rpg/attack/StraightProjectile.h"
#include "services/pools/PoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace AttackTestKit;
using Corvane::PoolManagement::PoolManager;

namespace {

constexpr float k_Step = 0.02f; // one physics step per frame

class ProjectileAttack : public soundtest::SoundFixture {
protected:
    // Types are registered before content is loaded, and the pool manager is in the scene before a
    // shooter exists.
    ProjectileAttack() {
        RegisterRpgTypes();
        LoadContent();
        m_Sounds = &Spawn();
        engine::SceneObject::Create("PoolManager").AddComponent<PoolManager>();
        AddUpdateSystem();
    }

    // A projectile template tuned by a config asset whose config fields are given as JSON.
    StraightProjectile& MakeBolt(const std::string& configFields) {
        // The counter gives each config its own path, a/Bolt0, then a/Bolt1, so a test that builds
        // several shooters loads a new asset each time instead of meeting the old one.
        const std::string path = "a/Bolt" + std::to_string(m_Configs++);
        const auto report = engine::AssetDatabase::LoadFiles(
            {{path + ".asset.json",
              R"({"type": "Corvane::RPG::ProjectileConfigSO", "fields": {"m_Config": {)" + configFields +
                  "}}}"}});
        EXPECT_TRUE(report.ok()) << (report.ok() ? "" : report.errors.front());
        auto& object = engine::SceneObject::Create("Bolt");
        // Switched off before any component is added, so the template is inactive throughout its
        // setup and only copies of it fly.
        object.SetActive(false);
        auto* body = object.AddComponent<engine::Rigidbody>();
        auto* collider = object.AddComponent<engine::SphereCollider>();
        collider->radius(0.1f);
        auto* bolt = object.AddComponent<StraightProjectile>();
        bolt->projectileRb(body);
        bolt->projectileCollider(collider);
        bolt->projectileConfigSO(&soundtest::Asset<BaseProjectileConfigSO>(path));
        return *bolt;
    }

    // A shooter at the origin facing +z, firing from just in front of itself.
    TestEntity& MakeShooter(Stats stats, const std::string& configFields = "") {
        // Kept because the pool is queried by template; BoltsOut reads whichever template was made
        // last.
        m_Bolt = &MakeBolt(configFields);
        auto& muzzle = engine::SceneObject::Create("Muzzle");
        // Flight starts at z 0.7, so a target at z 4 is 3.3 units away, less the radii of bolt and
        // target.
        muzzle.transform().position({0, 0, 0.7f});
        m_Controller = std::make_shared<EntityAttackController>();
        // With auto attack off, shots come from the tests' own PerformAttack calls.
        m_Controller->isAutoAttack(false);
        m_Strategy = std::make_shared<ProjectileAttackStrategy>();
        m_Strategy->projectilePrefab(m_Bolt);
        m_Strategy->projectileSpawnPoint(&muzzle.transform());
        // The strategy launches on this relay's event, so a test decides the exact moment of the
        // hit frame.
        m_Relay = muzzle.AddComponent<AnimationEventTrigger>();
        m_Strategy->animationEventTrigger(m_Relay);
        TestEntity& shooter =
            MakeFighter("Shooter", {0, 0, 0}, k_HeroLayer, std::move(stats), {m_Controller, m_Strategy});
        return shooter;
    }

    // Remembers the targets and reaches the clip's hit frame.
    void Fire(std::vector<Entity*> targets) {
        Sync();
        m_World.Step(1, k_Step); // the strategy listens from the entity's start
        m_Strategy->PerformAttack(targets);
        m_Relay->TriggerAnimationEvent("ProjectileAttack");
    }
    void Fly(float seconds) { m_World.StepSeconds(seconds, k_Step); }
    int BoltsOut() const { return PoolManager::CountActive(*m_Bolt); }
    // Counts one-shots by clip name over the whole history, so sounds from earlier shots in the
    // same test are included. Entries without a clip are passed over.
    int Sounds(const std::string& clip) const {
        int count = 0;
        for (const auto& shot : m_Sounds->sfxAudioSource()->oneShotHistory())
            count += shot.clip && shot.clip->name() == clip ? 1 : 0;
        return count;
    }

    int m_Configs = 0;
    SoundManager* m_Sounds = nullptr;
    StraightProjectile* m_Bolt = nullptr;
    AnimationEventTrigger* m_Relay = nullptr;
    std::shared_ptr<EntityAttackController> m_Controller;
    std::shared_ptr<ProjectileAttackStrategy> m_Strategy;
};

// At speed 10 a bolt covers 0.2 units per k_Step, and one hit takes a target from 100 to 90.
const Stats k_Fast = {
    {StatType::AttackDamage, 10}, {StatType::ProjectileSpeed, 10}, {StatType::AttackRange, 20}};

// Takes its list by value, so k_Fast stays unchanged for the other tests.
Stats With(Stats stats, std::vector<IStatContributor::BaseValueStat> more) {
    stats.insert(stats.end(), more.begin(), more.end());
    return stats;
}

// A capacity of 2 means three hits in all: the aimed one and two ricochets. The ally stands in the
// line of fire at z 2, so its full health shows that the layer mask works.
TEST_F(ProjectileAttack, ARunLaunchesFliesThroughAlliesHitsRicochetsTwiceAndEnds) {
    MakeShooter(With(k_Fast, {{StatType::RicochetCapacity, 2}}),
                R"("m_HitSound": {"m_EnumType": "GeneralSFX", "m_EnumName": "Confetti"},
                   "m_LaunchSound": {"m_EnumType": "GeneralSFX", "m_EnumName": "UITapButton"})");
    TestEntity& ally = MakeFighter("Ally", {0, 0, 2}, k_HeroLayer, {});
    TestEntity& first = MakeEnemy("First", {0, 0, 4});
    TestEntity& second = MakeEnemy("Second", {3, 0, 4});
    TestEntity& third = MakeEnemy("Third", {-3, 0, 8});
    Fire({&first});
    ASSERT_EQ(m_Strategy->inFlightProjectiles().size(), 1u);
    Projectile& bolt = *m_Strategy->inFlightProjectiles().front();
    EXPECT_EQ(bolt.attackSource(), m_Controller->entity());
    EXPECT_EQ(bolt.excludeLayers(), 1 << k_HeroLayer);
    EXPECT_EQ(bolt.ricochetCount(), 2);
    // The config names a sound entry while the history holds clip names, so UITapButton is looked
    // for as Tap.
    EXPECT_EQ(Sounds("Tap"), 1) << "launch sound";
    std::vector<std::string> hits;
    // Added after the launch but before time moves, so the first hit is recorded too.
    bolt.onTargetHit.Add([&hits](Projectile&, engine::Collider* collider) {
        hits.push_back(collider ? collider->sceneObject().name() : "none");
    });

    // After 0.2 s the bolt has gone 2 of the 3.3 units; after 0.4 s it could have gone 4, so the
    // hit falls between the two checks.
    Fly(0.2f);
    EXPECT_EQ(first.GetCurrentHealth(), 100.0f) << "still in flight";
    Fly(0.2f);
    EXPECT_EQ(first.GetCurrentHealth(), 90.0f);
    EXPECT_EQ(bolt.ricochetCount(), 1);
    // The remaining legs are 3 units to Second and about 7.2 to Third, roughly 1 s at speed 10, so
    // 2 s leaves room to spare.
    Fly(2.0f);
    EXPECT_EQ(ally.GetCurrentHealth(), 100.0f) << "the shooter's team is passed through";
    EXPECT_EQ(second.GetCurrentHealth(), 90.0f);
    EXPECT_EQ(third.GetCurrentHealth(), 90.0f);
    EXPECT_EQ(hits, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(Sounds("Confetti"), 3) << "hit sounds";
    EXPECT_EQ(BoltsOut(), 0) << "the life ended at the last hit and the bolt went back";
    EXPECT_TRUE(m_Strategy->inFlightProjectiles().empty());
}

// At speed 1 the bolt covers about 2 units of the way to z 60, so only the lifetime can end it.
// The checks at 1.9 s and 2.1 s bracket the configured 2 s.
TEST_F(ProjectileAttack, AProjectileThatHitsNothingEndsAfterItsLifetime) {
    MakeShooter({{StatType::ProjectileSpeed, 1}, {StatType::AttackRange, 100}}, R"("m_LifeTime": 2)");
    TestEntity& far = MakeEnemy("Far", {0, 0, 60});
    Fire({&far});
    Fly(1.9f);
    EXPECT_EQ(BoltsOut(), 1);
    Fly(0.2f);
    EXPECT_EQ(BoltsOut(), 0);
    EXPECT_EQ(far.GetCurrentHealth(), 100.0f);
    // The bolt is reused for the next shot.
    m_Strategy->PerformAttack({&far});
    m_Relay->TriggerAnimationEvent("ProjectileAttack");
    // The total stays at ten after a second shot, so the launch took a pooled bolt and made no
    // eleventh.
    EXPECT_EQ(PoolManager::Count(*m_Bolt), 10) << "the ten made with the pool";
    EXPECT_EQ(BoltsOut(), 1);
}

TEST_F(ProjectileAttack, ADestroyedShooterEndsItsProjectilesInFlight) {
    TestEntity& shooter = MakeShooter({{StatType::ProjectileSpeed, 2}, {StatType::AttackDamage, 10}});
    TestEntity& target = MakeEnemy("Target", {0, 0, 4});
    Fire({&target});
    // The bolt is near z 1.7 by now, still short of the target at z 4.
    Fly(0.5f);
    ASSERT_EQ(BoltsOut(), 1);
    engine::Destroy(shooter.sceneObject());
    Fly(k_Step);
    EXPECT_EQ(BoltsOut(), 0) << "back in the pool with its shooter gone";
    // Three more seconds at speed 2 would carry a live bolt 6 units, past the target, so full
    // health shows that it really stopped.
    Fly(3.0f);
    EXPECT_EQ(target.GetCurrentHealth(), 100.0f);
    EXPECT_EQ(PoolManager::CountInactive(*m_Bolt), PoolManager::Count(*m_Bolt));
}

TEST_F(ProjectileAttack, AStrategyTakenOffItsEntityEndsItsProjectilesInFlight) {
    TestEntity& shooter = MakeShooter({{StatType::ProjectileSpeed, 2}, {StatType::AttackDamage, 10}});
    TestEntity& target = MakeEnemy("Target", {0, 0, 4});
    Fire({&target});
    Fly(0.5f);
    ASSERT_EQ(BoltsOut(), 1);
    shooter.RemoveEntityComponent(m_Strategy);
    // The fixture shares ownership, so its pointer must go as well or it would keep the strategy
    // alive. The count is read with no frame in between.
    m_Strategy.reset();
    EXPECT_EQ(BoltsOut(), 0);
    Fly(3.0f);
    EXPECT_EQ(target.GetCurrentHealth(), 100.0f);
}

// A capacity of 3 launches at once, by frame 3 and by frame 6, which is 0.075 s apart at 0.025 s a
// frame. A capacity of 2.9 gives two shots, so the fraction is dropped, and 0 still gives one.
TEST_F(ProjectileAttack, AVolleyFiresCapacityShotsAnIntervalApart) {
    struct VolleyCase {
        float capacity;
        std::vector<int> outAfterFrames; // bolts out after 0, 2, 3, 5, 6 and 12 frames of 0.025 s
    };
    const std::vector<VolleyCase> cases = {{3, {1, 1, 2, 2, 3, 3}},
                                           {1, {1, 1, 1, 1, 1, 1}},
                                           {0, {1, 1, 1, 1, 1, 1}},
                                           {2.9f, {1, 1, 2, 2, 2, 2}}};
    for (const VolleyCase& c : cases) {
        SCOPED_TRACE(c.capacity);
        // At speed 0.1 the bolts move about 0.03 units in the whole run, so none lands and the
        // number in flight equals the number launched.
        TestEntity& shooter = MakeShooter({{StatType::ProjectileSpeed, 0.1f},
                                           {StatType::AttackRange, 100},
                                           {StatType::ProjectileCapacity, c.capacity}});
        TestEntity& far = MakeEnemy("Far", {0, 0, 60});
        Fire({&far});
        // Steps between readings, not totals; they add up to 0, 2, 3, 5, 6 and 12.
        const std::vector<int> frames = {0, 2, 1, 2, 1, 6};
        std::vector<int> out;
        for (int frames_ : frames) {
            if (frames_ > 0) m_World.Step(frames_, 0.025f);
            out.push_back(static_cast<int>(m_Strategy->inFlightProjectiles().size()));
        }
        EXPECT_EQ(out, c.outAfterFrames);
        // Leftover enemies, bolts or pools would change the next case's counts. m_Bolt is not
        // valid again until the next MakeShooter sets it.
        engine::DestroyImmediate(shooter.sceneObject());
        engine::DestroyImmediate(far.sceneObject());
        engine::DestroyImmediate(m_Bolt->sceneObject());
        PoolManager::Clear();
    }
}

TEST_F(ProjectileAttack, RemainingRicochetsHitTheLastTargetAtIntervals) {
    MakeShooter(With(k_Fast, {{StatType::RicochetCapacity, 2}}),
                R"("m_ApplyRemainingRicochetsToLastTarget": true)");
    TestEntity& only = MakeEnemy("Only", {0, 0, 2});
    Fire({&only});
    std::vector<float> healthByStep;
    for (int i = 0; i < 30; ++i) {
        Fly(k_Step);
        healthByStep.push_back(only.GetCurrentHealth());
    }
    // If no reading is 90 the index becomes 30, and the assertion below stops the test before it
    // is used. Passing means the largest index read later is 19.
    const auto firstHit = std::find(healthByStep.begin(), healthByStep.end(), 90.0f) - healthByStep.begin();
    ASSERT_LT(firstHit, 10);
    // 0.1 s (5 steps) of delay, then the second interval hit 0.1 s later.
    EXPECT_EQ(healthByStep[static_cast<std::size_t>(firstHit + 4)], 90.0f);
    EXPECT_EQ(healthByStep[static_cast<std::size_t>(firstHit + 5)], 80.0f);
    EXPECT_EQ(healthByStep[static_cast<std::size_t>(firstHit + 9)], 80.0f);
    EXPECT_EQ(healthByStep[static_cast<std::size_t>(firstHit + 10)], 70.0f);
    EXPECT_EQ(healthByStep.back(), 70.0f);
    EXPECT_EQ(BoltsOut(), 0);
}

// Three hits go First, Second, First, which leaves 80 and 90. A bolt that could strike the same
// target twice running would not have to visit Second at all.
TEST_F(ProjectileAttack, WithoutTheSameTargetRuleARicochetMayReturnButNotToTheTargetJustHit) {
    MakeShooter(With(k_Fast, {{StatType::RicochetCapacity, 2}}), R"("m_PreventRicochetToSameTarget": false)");
    TestEntity& first = MakeEnemy("First", {0, 0, 3});
    TestEntity& second = MakeEnemy("Second", {2, 0, 3});
    Fire({&first});
    Fly(3.0f);
    EXPECT_EQ(first.GetCurrentHealth(), 80.0f);
    EXPECT_EQ(second.GetCurrentHealth(), 90.0f);
    EXPECT_EQ(BoltsOut(), 0);
}

// The volume has a collider but no entity, on the enemy layer and in the bolt's path. Empty config
// fields must ignore it, so ignoring is the default; when it counts, the bolt ends there and the
// target behind stays at 100.
TEST_F(ProjectileAttack, TriggerCollidersAreIgnoredOnlyWhileTheConfigSaysSo) {
    for (const bool ignore : {true, false}) {
        SCOPED_TRACE(ignore);
        TestEntity& shooter = MakeShooter(k_Fast, ignore ? "" : R"("m_IgnoreTriggerCollider": false)");
        auto& volume = engine::SceneObject::Create("Volume");
        volume.layer(k_EnemyLayer);
        volume.transform().position({0, 0, 2});
        auto* trigger = volume.AddComponent<engine::SphereCollider>();
        trigger->radius(0.3f);
        trigger->isTrigger(true);
        TestEntity& target = MakeEnemy("Target", {0, 0, 4});
        Fire({&target});
        Fly(1.0f);
        EXPECT_EQ(target.GetCurrentHealth(), ignore ? 90.0f : 100.0f);
        EXPECT_EQ(BoltsOut(), 0);
        engine::DestroyImmediate(shooter.sceneObject());
        engine::DestroyImmediate(target.sceneObject());
        engine::DestroyImmediate(volume);
        engine::DestroyImmediate(m_Bolt->sceneObject());
        PoolManager::Clear();
    }
}

// Near is 1.5 units from the direct target, inside the radius of 3, and Far is 5 away, outside it.
// Direct ends at 90 and not 80, so the area pass does not add a second hit to it.
TEST_F(ProjectileAttack, AnAreaHitDamagesTheOthersInTheAreaAndTheDirectTargetOnce) {
    MakeShooter(With(k_Fast, {{StatType::DamageAreaRadius, 3}}), R"("m_DamageAreaType": "AoE")");
    TestEntity& direct = MakeEnemy("Direct", {0, 0, 4});
    TestEntity& near = MakeEnemy("Near", {1.5f, 0, 4});
    TestEntity& far = MakeEnemy("Far", {0, 0, 9});
    MakeFighter("Ally", {-1.5f, 0, 4}, k_HeroLayer, {});
    Fire({&direct});
    Fly(1.0f);
    EXPECT_EQ(direct.GetCurrentHealth(), 90.0f);
    EXPECT_EQ(near.GetCurrentHealth(), 90.0f);
    EXPECT_EQ(far.GetCurrentHealth(), 100.0f);
}

// Writes out the steps of Fire because the death has to fall between PerformAttack and the hit
// frame. The remembered target must also be dropped from the list.
TEST_F(ProjectileAttack, ATargetGoneBeforeTheHitFrameIsNotShotAt) {
    MakeShooter(k_Fast);
    TestEntity& target = MakeEnemy("Target", {0, 0, 4});
    Sync();
    m_World.Step(1, k_Step);
    m_Strategy->PerformAttack({&target});
    target.Die();
    m_Relay->TriggerAnimationEvent("ProjectileAttack");
    EXPECT_EQ(BoltsOut(), 0);
    EXPECT_TRUE(m_Strategy->attackTargets().empty());
}

} // namespace
