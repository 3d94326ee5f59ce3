/*
 * Checks how combat effects let go when their target or the manager that drives them is destroyed.
 * The tests put effects on an entity or on a bare CountingTarget with manager->AddEffect, destroy
 * one side, and then look at the effects, the manager's update list and the pools. The test holds
 * the effects in shared pointers, so their target can still be read once the target is freed. Pool
 * counts are compared with values taken before the effects were made, since the pools are static
 * and may already hold active objects.
 */
#include "tests/support/EffectTestSupport.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/object/Destroy.h"
#include "rpg/effects/DOTEffect.h"
#include "rpg/effects/IStatModifiableTarget.h"
#include "rpg/effects/StatModifierEffect.h"
#include "rpg/effects/StunEffect.h"
#include "rpg/stats/EntityStats.h"
#include "rpg/stats/StatModifier.h"

#include <gtest/gtest.h>

using namespace EffectTestKit;
using EntityTestKit::MakeAsset;
using EntityTestKit::MakeEntity;

namespace {

// A target component that counts the calls it gets, through a counter it does not own.
class CountingTarget : public engine::Behaviour, public ICombatEffectTarget, public IStatModifiableTarget {
public:
    // Must be set before the first modifier arrives, as both modifier methods write through it.
    // The counter lives in the test because it is read after this component is freed.
    int* calls = nullptr;
    engine::Transform* GetVFXAnchor(VFXAnchor) override { return &transform(); }
    void AddStatModifier(const std::shared_ptr<StatModifier>&) override { ++*calls; }
    void RemoveStatModifier(const std::shared_ptr<StatModifier>&) override { ++*calls; }
};

class CombatEffectTargetEndTest : public ::testing::Test, protected EffectWorld {
protected:
    void TearDown() override { EntitySO::ClearCache(); }

    std::shared_ptr<CombatEffect> Modifier(float value, float duration = 0.0f) {
        StatModifierEffect::Data data;
        data.statModifier.statType(StatType::AttackDamage);
        data.statModifier.value(value);
        data.duration = duration;
        return data.GetEffect(CombatEffectTag::By_System, -1, nullptr);
    }
    std::shared_ptr<CombatEffect> Dot(float duration = 5.0f) {
        return std::make_shared<DOTEffect>(1, 1.0f, 0.0f, 0.5f, duration, CombatEffectTag::By_System, -1);
    }
    std::shared_ptr<CombatEffect> Stun(float duration = 5.0f) {
        return std::make_shared<StunEffect>(duration, CombatEffectTag::By_System, -1);
    }
    // Loads a one-object template from inline text and makes it the hip visual of the manager's
    // default set. The returned template is the key by which a test later finds the pool of its
    // copies.
    engine::ObjectTemplate& UseHipVisual() {
        const auto report = engine::AssetDatabase::LoadFiles(
            {{"tests/HipVFX.template.json", R"({"object": {"name": "HipVFX"}})"}});
        EXPECT_TRUE(report.ok());
        auto& visual = *engine::AssetDatabase::Load<engine::ObjectTemplate>("tests/HipVFX");
        auto vfx = std::make_shared<DOTEffect::VFX>();
        vfx->hipVFX = engine::Ref<engine::ObjectTemplate>(&visual);
        manager->defaultVFXs({vfx});
        return visual;
    }
    Entity& Target(float maxHealth = 100.0f) {
        return MakeEntity(&MakeAsset({{StatType::MaxHealth, maxHealth}, {StatType::AttackDamage, 10.0f}}), {},
                          "Target");
    }
};

TEST_F(CombatEffectTargetEndTest, DestroyingAnEntityRemovesEveryEffectFirstAndKeepsThePoolsWhole) {
    engine::ObjectTemplate& visual = UseHipVisual();
    const int modifiers = StatModifier::pool().countActive();
    const int tables = EntityStats::pool().countActive();
    Entity& target = Target();
    std::vector<std::shared_ptr<CombatEffect>> effects = {Modifier(5.0f), Modifier(-2.0f, 3.0f), Dot(),
                                                          Stun()};
    for (const auto& effect : effects)
        manager->AddEffect(&target, effect);
    ASSERT_EQ(EffectsOn(*manager, target)->size(), 4u);
    // Base 10, plus 5 from the lasting modifier, minus 2 from the timed one.
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 13.0f);
    world.Step(1, 0.25);

    engine::Destroy(target.sceneObject());
    world.Step(1, 0.25); // the end of the entity runs at the end of this frame
    for (const auto& effect : effects)
        EXPECT_EQ(effect->target(), nullptr);
    EXPECT_TRUE(manager->updateEffects().empty());
    EXPECT_EQ(StatModifier::pool().countActive(), modifiers);
    EXPECT_EQ(EntityStats::pool().countActive(), tables);
    world.Step(4, 0.25); // nothing ticks on the freed entity

    // The visual ended with its entity: the pool drops it and hands out a live copy next time.
    Entity& next = Target();
    auto dot = std::static_pointer_cast<DOTEffect>(Dot());
    manager->AddEffect(&next, dot);
    ASSERT_NE(dot->hipVFX().instance(), nullptr);
    EXPECT_EQ(dot->hipVFX().instance()->transform().parent(), &next.transform());
    const auto pool = CombatEffectManager::GetVFXPool(&visual, 3, 100);
    // One copy is out, the one on the new entity: the copy that died with the first entity must no
    // longer count as active.
    EXPECT_EQ(pool->countActive(), 1);
}

TEST_F(CombatEffectTargetEndTest, AnEntityDestroyedByItsOwnDotTickInsideTheWalkIsSafe) {
    Entity& target = Target(1.0f);
    // Death frees the entity on the spot, so it happens in the middle of the manager's own update.
    // With 1 health the first damage tick is enough, and it falls within the single 0.25 step
    // below.
    target.onDead.Add([](Entity& dead) { engine::DestroyImmediate(dead.sceneObject()); });
    const int modifiers = StatModifier::pool().countActive();
    auto dot = Dot();
    // Added after the dot, these two are still on the target when the tick frees it, so each must
    // be detached too and the modifier returned to its pool.
    auto modifier = Modifier(1.0f, 2.0f);
    auto later = Stun();
    manager->AddEffect(&target, dot);
    manager->AddEffect(&target, modifier);
    manager->AddEffect(&target, later);
    world.Step(1, 0.25);
    EXPECT_EQ(dot->target(), nullptr);
    EXPECT_EQ(modifier->target(), nullptr);
    EXPECT_EQ(later->target(), nullptr);
    EXPECT_TRUE(manager->updateEffects().empty());
    EXPECT_EQ(StatModifier::pool().countActive(), modifiers);
    world.Step(3, 0.25);
}

TEST_F(CombatEffectTargetEndTest, EffectsOfADestroyedTargetThatIsNoEntityAreDroppedWithoutCallingIt) {
    int calls = 0;
    auto& object = engine::SceneObject::Create("Dummy");
    auto* dummy = object.AddComponent<CountingTarget>();
    dummy->calls = &calls;
    const int modifiers = StatModifier::pool().countActive();
    auto lasting = Modifier(1.0f);
    auto timed = Modifier(1.0f, 2.0f);
    manager->AddEffect(dummy, lasting);
    manager->AddEffect(dummy, timed);
    EXPECT_EQ(calls, 2);
    engine::DestroyImmediate(object); // no hook tells the manager
    world.Step(1, 0.25);
    world.Step(1, 0.25);
    // Still 2, one per AddStatModifier: a RemoveStatModifier call would have raised it and would
    // have run on a freed component. The pooled modifiers are given back all the same.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(lasting->target(), nullptr);
    EXPECT_EQ(timed->target(), nullptr);
    EXPECT_TRUE(manager->updateEffects().empty());
    EXPECT_EQ(StatModifier::pool().countActive(), modifiers);
}

TEST_F(CombatEffectTargetEndTest, ANewTargetAtAFreedTargetsAddressStartsClean) {
    int calls = 0;
    auto& first = engine::SceneObject::Create("First");
    auto* gone = first.AddComponent<CountingTarget>();
    gone->calls = &calls;
    auto old = Modifier(1.0f);
    manager->AddEffect(gone, old);
    engine::DestroyImmediate(first);
    // Whatever lives at that address now, the old effect must not be found on it.
    world.Step();
    const std::vector<std::shared_ptr<CombatEffect>>* effects = nullptr;
    // The old pointer serves only as an address to look up. A record kept under it would be found
    // by a later target allocated at the same place.
    EXPECT_FALSE(manager->TryGetEffectsOnTarget(gone, effects));
    EXPECT_EQ(old->target(), nullptr);
}

TEST_F(CombatEffectTargetEndTest, DestroyingTheManagerFirstDetachesEveryEffectFromLiveTargets) {
    const int modifiers = StatModifier::pool().countActive();
    auto& target =
        MakeLockEntity(&MakeAsset({{StatType::MaxHealth, 10.0f}, {StatType::AttackDamage, 10.0f}}));
    auto modifier = Modifier(5.0f);
    auto stun = Stun();
    manager->AddEffect(&target, modifier);
    manager->AddEffect(&target, stun);
    // The manager goes while the target lives on, so undoing the effects falls to its destruction:
    // attack returns from 15 to 10 and no Move lock remains.
    engine::DestroyImmediate(manager->sceneObject());
    EXPECT_EQ(modifier->target(), nullptr);
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 10.0f);
    EXPECT_EQ(target.locks(ControlLockType::Move), 0);
    EXPECT_EQ(StatModifier::pool().countActive(), modifiers);
    // The entity ends after the manager is gone, and the two steps that follow run without one.
    engine::DestroyImmediate(target.sceneObject());
    world.Step(2);
}

} // namespace
