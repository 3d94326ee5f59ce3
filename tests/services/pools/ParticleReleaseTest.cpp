/*
 * Checks how particle effects go back to their pool, at once or after a delay in game time, and
 * how a scaling mode spreads over a hierarchy. The fixture sets up a manager and a pool with two
 * prewarmed effects. Tests take an effect through the manager, release it through the extension
 * functions and step the world to let the delay pass. The manager's counts then show whether the
 * effect has come back.
 */
#include "tests/support/PoolTestSupport.h"

#include "engine/object/Destroy.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameTypes.h"
#include "services/pools/ParticleSystemExtensions.h"
#include "services/pools/PoolManager.h"

using namespace Corvane::PoolManagement;
using engine::ParticleSystem;
using engine::Ref;

namespace {

class ParticleReleaseTest : public pooltest::PoolFixture {
protected:
    // The types must be registered before components are added. The manager comes before the pool
    // so that the pool finds it when it is created.
    ParticleReleaseTest() {
        RegisterGameTypes(); // the presentation layers and every module
        m_Manager = engine::SceneObject::Create("PoolManager").AddComponent<PoolManager>();
        m_Effect = engine::SceneObject::Create("Hit").AddComponent<ParticleSystem>();
        m_Effect->main.duration = 1.5f;
        m_Pool = PoolManager::GetOrCreatePool<ParticleSystem>(*m_Effect, false, 2);
    }
    PoolManager* m_Manager = nullptr;
    ParticleSystem* m_Effect = nullptr;
    std::shared_ptr<ComponentObjectPool<ParticleSystem>> m_Pool;
};

TEST_F(ParticleReleaseTest, DelaysReturnTheEffectAfterThatMuchGameTime) {
    struct Case {
        const char* name;
        float delay;
        double returnedBy; // seconds of game time after which the effect is back
    };
    // The value 1e-45f is the smallest positive float, so it is not equal to zero, yet it must
    // count as no delay. For both of the first two cases the effect is back before the world steps
    // at all.
    for (const Case c : {Case{"zero", 0.0f, 0.0}, Case{"tiny", 1e-45f, 0.0}, Case{"play time", 1.5f, 1.5}}) {
        const Ref<ParticleSystem> effect = PoolManager::Get<ParticleSystem>(*m_Effect);
        ASSERT_TRUE(effect) << c.name;
        ParticleSystemExtensions::Release(effect, *m_Effect, c.delay);
        if (c.returnedBy == 0.0) {
            EXPECT_EQ(PoolManager::CountActive(*m_Effect), 0) << c.name;
            continue;
        }
        // For a delay of 1.5 this stops at 1.4 seconds, with the effect still out; the next 0.2
        // seconds lead to 1.6, past the due time.
        m_World.StepSeconds(c.returnedBy - 0.1);
        EXPECT_EQ(PoolManager::CountActive(*m_Effect), 1) << c.name;
        m_World.StepSeconds(0.2);
        EXPECT_EQ(PoolManager::CountActive(*m_Effect), 0) << c.name;
    }
}

TEST_F(ParticleReleaseTest, ADelayedReleaseByKeyPlacesTheEffectUnderTheParentKeepingItsWorldPosition) {
    const std::string key = PoolManager::KeyOf(*m_Effect);
    const Ref<ParticleSystem> effect = PoolManager::Get<ParticleSystem>(key);
    effect->transform().position(engine::Vector3(3, 4, 5));
    engine::SceneObject& parent = engine::SceneObject::Create("Parent");
    parent.transform().position(engine::Vector3(1, 1, 1));
    ParticleSystemExtensions::Release(effect, key, 0.5f, &parent.transform());
    // The new parent is applied when the delay ends and not at the call, so the effect stays where
    // it was until then.
    EXPECT_NE(effect->transform().parent(), &parent.transform());
    m_World.StepSeconds(0.6);
    EXPECT_EQ(effect->transform().parent(), &parent.transform());
    // The parent stands at (1, 1, 1) and the effect must stay at (3, 4, 5) in the world, so its
    // local position has to become (2, 3, 4).
    EXPECT_TRUE(engine::Vector3::Approximately(effect->transform().position(), engine::Vector3(3, 4, 5)));
    EXPECT_EQ(PoolManager::CountInactive(key), 2);
}

TEST_F(ParticleReleaseTest, AReleaseWithoutDelayAlsoPlacesTheEffectUnderTheParentFirst) {
    const std::string key = PoolManager::KeyOf(*m_Effect);
    const Ref<ParticleSystem> effect = PoolManager::Get<ParticleSystem>(key);
    engine::SceneObject& enemy = engine::SceneObject::Create("Enemy");
    // The effect follows another object while in use, as a hit effect on an enemy would. The
    // release must take it away from there.
    effect->transform().SetParent(&enemy.transform());
    effect->transform().position(engine::Vector3(3, 4, 5));
    ParticleSystemExtensions::Release(effect, key, 0.0f, &m_Manager->transform());
    // No step lies between the call and this check, so the change of parent happens within the
    // call.
    EXPECT_EQ(effect->transform().parent(), &m_Manager->transform());
    EXPECT_TRUE(engine::Vector3::Approximately(effect->transform().position(), engine::Vector3(3, 4, 5)));
    EXPECT_EQ(PoolManager::CountInactive(key), 2);
}

TEST_F(ParticleReleaseTest, AnEffectWhoseHolderDiesBeforeItsReleaseIsDroppedAndThePoolGoesOn) {
    const Ref<ParticleSystem> effect = PoolManager::Get<ParticleSystem>(*m_Effect);
    engine::SceneObject& enemy = engine::SceneObject::Create("Enemy");
    effect->transform().SetParent(&enemy.transform());
    // Due at 1.5 seconds. The holder is destroyed at 0.5 and the world runs on to 2.0, so the
    // release comes due for an effect that no longer exists.
    ParticleSystemExtensions::Release(effect, *m_Effect, 1.5f, &m_Manager->transform());
    m_World.StepSeconds(0.5);
    engine::Destroy(enemy); // the effect ends with the object it followed
    m_World.StepSeconds(1.5);
    EXPECT_FALSE(effect);
    // Of the two prewarmed items the lost one is no longer counted, neither as active nor as part
    // of the total.
    EXPECT_EQ(PoolManager::Count(*m_Effect), 1);
    EXPECT_EQ(PoolManager::CountInactive(*m_Effect), 1);
    EXPECT_EQ(PoolManager::CountActive(*m_Effect), 0);
    std::vector<Ref<ParticleSystem>> taken;
    // Three takes from one free item force the pool to create two more, which shows that the lost
    // effect has not blocked it.
    for (int i = 0; i < 3; ++i) {
        taken.push_back(PoolManager::Get<ParticleSystem>(*m_Effect));
        ASSERT_TRUE(taken.back());
    }
    EXPECT_EQ(PoolManager::CountActive(*m_Effect), 3);
    for (const auto& item : taken)
        ParticleSystemExtensions::Release(item, *m_Effect, 0.0f);
    EXPECT_EQ(PoolManager::CountInactive(*m_Effect), 3);
    EXPECT_EQ(PoolManager::Count(*m_Effect), 3);
    // An error inside a delayed release would not reach the test as a throw, so the log is
    // searched for it.
    EXPECT_TRUE(m_World.log().Texts(engine::LogLevel::Exception).empty());
}

TEST_F(ParticleReleaseTest, TheScalingModeReachesActiveDescendantsOnly) {
    engine::SceneObject& root = engine::SceneObject::Create("Root");
    ParticleSystem* own = root.AddComponent<ParticleSystem>();
    ParticleSystem* child =
        engine::SceneObject::Create("Child", &root.transform()).AddComponent<ParticleSystem>();
    engine::SceneObject& hidden = engine::SceneObject::Create("Hidden", &root.transform());
    ParticleSystem* inactive = hidden.AddComponent<ParticleSystem>();
    // Must precede the call below: the search passes over inactive objects, so this system keeps
    // its Local mode.
    hidden.SetActive(false);
    ParticleSystemExtensions::ChangeParticleScalingMode(*own, engine::ParticleSystemScalingMode::Hierarchy);
    EXPECT_EQ(own->main.scalingMode, engine::ParticleSystemScalingMode::Hierarchy);
    EXPECT_EQ(child->main.scalingMode, engine::ParticleSystemScalingMode::Hierarchy);
    EXPECT_EQ(inactive->main.scalingMode, engine::ParticleSystemScalingMode::Local);
}

} // namespace
