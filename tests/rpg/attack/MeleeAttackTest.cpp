/*
 * Follows a melee swing from the attack decision to the damage. The strategy remembers the targets
 * and triggers the animator; the clip's marked frame calls AnimationEventTrigger, and its event
 * text makes the strategy strike, play the hit sound and show a pooled spark. The tests either let
 * the animation run in stepped time or raise the event by hand through m_Relay. The strategy
 * listens only once the entity has started, so hand-raised events come after a first step.
 */
#include "tests/support/AttackTestSupport.h"
#include "tests/support/SoundTestSupport.h"

#include "engine/anim/AnimatorController.h"
#include "engine/object/Destroy.h"
#include "engine/runtime/Time.h"
#include "rpg/attack/MeleeAttackStrategy.h"
#include "rpg/stats/StatModifier.h"
#include "services/audio/GeneralSFX.h"
#include "services/pools/PoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace AttackTestKit;
using Corvane::PoolManagement::PoolManager;

namespace {

// The animation contract: any state goes to "Attack" on the trigger; the one-second swing (scaled by
// "AttackSpeed") marks its hit at `hitTime` and returns to "MovingBlendTree".
engine::AnimatorController& SwingController(float hitTime, const std::string& eventText) {
    auto& swing = engine::CreateAsset<engine::AnimationClip>();
    swing.length = 1.0f;
    engine::AnimationEvent hit;
    hit.normalizedTime = hitTime;
    // The event is delivered by this function name, so it must match the method of
    // AnimationEventTrigger that the tests also call by hand.
    hit.functionName = "TriggerAnimationEvent";
    hit.stringParameter = eventText;
    swing.events.push_back(hit);
    auto& idle = engine::CreateAsset<engine::AnimationClip>();
    idle.loop = true;
    auto& controller = engine::CreateAsset<engine::AnimatorController>();
    engine::AnimatorControllerParameter attack;
    attack.name = "Attack";
    attack.type = engine::AnimatorControllerParameterType::Trigger;
    engine::AnimatorControllerParameter speed;
    speed.name = "AttackSpeed";
    speed.defaultFloat = 1.0f;
    controller.parameters = {attack, speed};
    engine::AnimatorState moving;
    moving.name = "MovingBlendTree";
    moving.clip = engine::Ref<engine::AnimationClip>(&idle);
    engine::AnimatorState swinging;
    swinging.name = "Attack";
    swinging.clip = engine::Ref<engine::AnimationClip>(&swing);
    swinging.speedParameter = "AttackSpeed";
    controller.states = {moving, swinging};
    // The from field stays unset, which is what lets this transition start in any state.
    engine::AnimatorStateTransition toAttack;
    toAttack.to = "Attack";
    engine::AnimatorCondition triggered;
    triggered.parameter = "Attack";
    toAttack.conditions = {triggered};
    engine::AnimatorStateTransition back;
    back.from = "Attack";
    back.to = "MovingBlendTree";
    // No condition is attached: the clip running out is what ends the swing.
    back.hasExitTime = true;
    controller.transitions = {toAttack, back};
    return controller;
}

class MeleeAttack : public soundtest::SoundFixture {
protected:
    MeleeAttack() {
        RegisterRpgTypes();
        LoadContent();
        m_Sounds = &Spawn();
        engine::SceneObject::Create("PoolManager").AddComponent<PoolManager>();
        AddUpdateSystem();
        auto& spark = engine::SceneObject::Create("Spark");
        spark.SetActive(false);
        m_Spark = spark.AddComponent<engine::ParticleSystem>();
        m_Spark->main.duration = 0.5f;
    }

    // A melee hero at the origin facing +z, driven by the swing animation and auto attack.
    TestEntity& MakeMeleeHero(Stats stats, DamageAreaType area = DamageAreaType::Single, float hitTime = 0.5f,
                              const std::string& eventText = "MeleeAttack") {
        // Fresh objects on each call. A test that makes a second hero must be done with the first,
        // because the members then point to the new one.
        m_Controller = std::make_shared<EntityAttackController>();
        m_Melee = std::make_shared<MeleeAttackStrategy>();
        m_Melee->damageAreaType(area);
        m_Melee->attackHitEffectPrefab(m_Spark);
        m_Melee->hitSound(SoundID(GeneralSFX::Confetti));
        // Animator and relay share one object, apart from the hero's own, and the strategy is
        // linked to both before MakeFighter brings the hero up.
        auto& object = engine::SceneObject::Create("HeroModel");
        m_Animator = object.AddComponent<engine::Animator>();
        m_Animator->runtimeAnimatorController(
            engine::Ref<engine::AnimatorController>(&SwingController(hitTime, eventText)));
        m_Relay = object.AddComponent<AnimationEventTrigger>();
        m_Melee->animator(m_Animator);
        m_Melee->animationEventTrigger(m_Relay);
        return MakeFighter("Hero", {0, 0, 0}, k_HeroLayer, std::move(stats), {m_Controller, m_Melee});
    }

    // Goes through the whole one-shot history of the source and does not reset it, so repeated
    // calls give a running total. Entries without a clip are skipped.
    int HitSounds() const {
        int count = 0;
        for (const auto& shot : m_Sounds->sfxAudioSource()->oneShotHistory())
            count += shot.clip && shot.clip->name() == "Confetti" ? 1 : 0;
        return count;
    }
    int SparksShowing() const { return PoolManager::CountActive(*m_Spark); }

    SoundManager* m_Sounds = nullptr;
    engine::ParticleSystem* m_Spark = nullptr;
    engine::Animator* m_Animator = nullptr;
    AnimationEventTrigger* m_Relay = nullptr;
    std::shared_ptr<EntityAttackController> m_Controller;
    std::shared_ptr<MeleeAttackStrategy> m_Melee;
};

TEST_F(MeleeAttack, SwingsHitAtTheMarkedFrameOfTheClipAtTheAttackSpeed) {
    // AttackSpeed 2 plays the one-second swing in 0.5 s (hit at 0.25 s) and runs the cooldown of
    // 1 / FireRate = 2 s at double speed: one swing a second.
    MakeMeleeHero({{StatType::AttackDamage, 10}, {StatType::AttackSpeed, 2}, {StatType::FireRate, 0.5f}});
    TestEntity& enemy = MakeEnemy("Enemy", {0, 0, 2});
    Sync();
    m_World.Step();
    EXPECT_FLOAT_EQ(m_Animator->GetFloat("AttackSpeed"), 2.0f);
    std::vector<float> hitTimes;
    enemy.onDamageTaken.Add([&hitTimes](Entity&, const IAttackable&, const DamageReceivedEventData&) {
        hitTimes.push_back(engine::Time::time());
    });
    // Hits are due about 0.25, 1.25 and 2.25 s after the first decision, so these 2.4 s hold three
    // of them, and 100 - 3 * 10 = 70 health is left.
    m_World.StepSeconds(2.4f, 0.01f);
    ASSERT_EQ(hitTimes.size(), 3u);
    // The tolerance allows for about two steps of 0.01 s, since a hit can only land on a step.
    EXPECT_NEAR(hitTimes[1] - hitTimes[0], 1.0f, 0.021f);
    EXPECT_NEAR(hitTimes[2] - hitTimes[1], 1.0f, 0.021f);
    EXPECT_EQ(enemy.GetCurrentHealth(), 70.0f);
    EXPECT_EQ(HitSounds(), 3);
    EXPECT_TRUE(m_Melee->attackTargets().empty()) << "targets are forgotten after the hit";
}

TEST_F(MeleeAttack, TheAnimatorSpeedFollowsTheStatAndDefaultsToOne) {
    MakeMeleeHero({{StatType::AttackSpeed, 1.5f}});
    m_World.Step();
    EXPECT_FLOAT_EQ(m_Animator->GetFloat("AttackSpeed"), 1.5f);
    const auto bonus = StatModifier::Create(StatType::AttackSpeed, StatModifierType::Flat, 0.5f);
    m_Controller->entity()->AddModifier(bonus);
    // 1.5 + 0.5 = 2 is there without a step in between: the animator is updated by the stat change
    // itself, not by the next frame.
    EXPECT_FLOAT_EQ(m_Animator->GetFloat("AttackSpeed"), 2.0f);
    m_Controller->entity()->RemoveModifier(bonus);
    // Released only after it has been removed from the entity, which would otherwise still hold
    // it.
    StatModifier::Release(bonus);

    // Destroy is deferred, so the step below lets the old hero go before the new one is made.
    engine::Destroy(m_Controller->entity()->sceneObject());
    m_World.Step();
    MakeMeleeHero({});
    // The controller's own default is also 1, so 7 is put in first; reading 1 afterwards proves
    // that the strategy wrote it.
    m_Animator->SetFloat("AttackSpeed", 7.0f);
    m_World.Step();
    EXPECT_FLOAT_EQ(m_Animator->GetFloat("AttackSpeed"), 1.0f) << "without the stat the speed is 1";
}

TEST_F(MeleeAttack, OnlyTheMeleeEventStrikes) {
    MakeMeleeHero({{StatType::AttackDamage, 10}}, DamageAreaType::Single, 0.5f, "ProjectileAttack");
    TestEntity& enemy = MakeEnemy("Enemy", {0, 0, 2});
    Sync();
    // Longer than the swing, so the marked frame has passed with the wrong event text. The targets
    // stay remembered, whereas a real hit would have cleared them.
    m_World.StepSeconds(1.5f);
    EXPECT_FALSE(m_Melee->attackTargets().empty()) << "the attack started";
    EXPECT_EQ(enemy.GetCurrentHealth(), 100.0f);
    // The event text is compared case-sensitively, so this spelling does not strike.
    m_Relay->TriggerAnimationEvent("meleeattack");
    EXPECT_EQ(enemy.GetCurrentHealth(), 100.0f);
    m_Relay->TriggerAnimationEvent("MeleeAttack");
    EXPECT_EQ(enemy.GetCurrentHealth(), 90.0f);
}

TEST_F(MeleeAttack, ATargetThatDiedOrLeftBeforeTheHitFrameIsSpared) {
    MakeMeleeHero({{StatType::AttackDamage, 10}});
    TestEntity& dead = MakeEnemy("Dead", {0, 0, 2});
    TestEntity& gone = MakeEnemy("Gone", {0, 0, 3});
    TestEntity& stays = MakeEnemy("Stays", {0, 0, 4});
    Sync();
    // Left on, auto attack could start an attack of its own in the step below and interfere with
    // the targets chosen by hand.
    m_Controller->isAutoAttack(false);
    m_World.Step(); // the strategy listens from the entity's start
    m_Melee->PerformAttack({&dead, &gone, &stays});
    dead.Die();
    // Moved well out of range but still alive, so this enemy is spared only because distance is
    // checked again at the hit.
    gone.transform().position({0, 0, 30});
    Sync();
    m_Relay->TriggerAnimationEvent("MeleeAttack");
    EXPECT_EQ(gone.GetCurrentHealth(), 100.0f);
    EXPECT_EQ(stays.GetCurrentHealth(), 90.0f);
    EXPECT_EQ(HitSounds(), 1);
    EXPECT_EQ(SparksShowing(), 1);
    m_World.StepSeconds(0.6f);
    EXPECT_EQ(SparksShowing(), 0) << "the spark goes back after its duration";
}

TEST_F(MeleeAttack, CancellingForgetsTheTargetsAndReturnsToMoving) {
    MakeMeleeHero({{StatType::AttackDamage, 10}});
    TestEntity& enemy = MakeEnemy("Enemy", {0, 0, 2});
    Sync();
    // Handed straight to the strategy, so the animator gets its trigger before the first step and
    // is in the Attack state after it.
    m_Melee->PerformAttack({&enemy});
    m_World.Step();
    EXPECT_EQ(m_Animator->GetCurrentAnimatorStateInfo().shortNameHash,
              engine::Animator::StringToHash("Attack"));
    // Cancelling through the controller has to reach both the animator and the strategy: the state
    // goes back to moving, and the event raised below hurts nobody.
    m_Controller->CancelAttack();
    m_World.Step();
    EXPECT_EQ(m_Animator->GetCurrentAnimatorStateInfo().shortNameHash,
              engine::Animator::StringToHash("MovingBlendTree"));
    m_Relay->TriggerAnimationEvent("MeleeAttack");
    EXPECT_EQ(enemy.GetCurrentHealth(), 100.0f);
}

struct AreaCase {
    const char* name;
    Stats heroStats;
    engine::AnimationCurve curve;
    std::vector<float> expectedHealth; // enemies at 1, 3.9 and (out of the area) 6 ahead
};

TEST_F(MeleeAttack, AreaSwingsHitEveryEnemyInTheAreaWithTheFalloff) {
    // Falloff goes by the distance between centres divided by the area radius. With the falling
    // curve the enemy at 1 sits at 1 / 4, so 0.75 * 10 = 7.5, rounded to 8, leaves 92 health; the
    // one at 3.9 gets 0.025 * 10 = 0.25, rounded to 0. A radius stat of 0 counts as given; only
    // when the stat is absent does the attack range take its place.
    const std::vector<AreaCase> cases = {
        {"flat curve: full damage anywhere inside",
         {{StatType::AttackDamage, 10}, {StatType::DamageAreaRadius, 4}},
         engine::AnimationCurve::Linear(0, 1, 1, 1),
         {90, 90, 100}},
        {"falling curve: the edge gets the curve's value near 1",
         {{StatType::AttackDamage, 10}, {StatType::DamageAreaRadius, 4}},
         engine::AnimationCurve::Linear(0, 1, 1, 0),
         {92, 100, 100}}, // 7.5 rounds to 8; 0.25 rounds to 0
        {"negative curve values deal nothing, never heal",
         {{StatType::AttackDamage, 10}, {StatType::DamageAreaRadius, 4}},
         engine::AnimationCurve::Linear(0, -1, 1, -1),
         {100, 100, 100}},
        {"radius 0 deals nothing even with a positive range",
         {{StatType::AttackDamage, 10}, {StatType::DamageAreaRadius, 0}, {StatType::AttackRange, 8}},
         engine::AnimationCurve::Linear(0, 1, 1, 1),
         {100, 100, 100}},
        {"without an area radius the attack range is the area",
         {{StatType::AttackDamage, 10}, {StatType::AttackRange, 8}},
         engine::AnimationCurve::Linear(0, 1, 1, 1),
         {90, 90, 90}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeMeleeHero(c.heroStats, DamageAreaType::AoE);
        m_Melee->damageFalloffCurve(c.curve);
        std::vector<TestEntity*> enemies{&MakeEnemy("Near", {0, 0, 1}), &MakeEnemy("Edge", {0, 0, 3.9f}),
                                         &MakeEnemy("Out", {0, 0, 6})};
        Sync();
        m_World.Step();
        // The remembered target only starts the swing: the area decides who is hit.
        m_Melee->PerformAttack({enemies[2]});
        m_Relay->TriggerAnimationEvent("MeleeAttack");
        for (std::size_t i = 0; i < enemies.size(); ++i)
            EXPECT_EQ(enemies[i]->GetCurrentHealth(), c.expectedHealth[i]) << enemies[i]->name();
        // The cases share one world. The fighters are removed at once, without waiting for a step,
        // or the next area hit could find them too.
        for (TestEntity* enemy : enemies)
            engine::DestroyImmediate(enemy->sceneObject());
        engine::DestroyImmediate(m_Controller->entity()->sceneObject());
    }
}

TEST_F(MeleeAttack, EachAreaTargetShowsTwoHitEffects) {
    MakeMeleeHero({{StatType::AttackDamage, 10}, {StatType::DamageAreaRadius, 4}}, DamageAreaType::AoE);
    MakeEnemy("A", {0, 0, 1});
    MakeEnemy("B", {1, 0, 1});
    MakeFighter("Ally", {0, 0, 2}, k_HeroLayer, {});
    Sync();
    m_World.Step();
    m_Relay->TriggerAnimationEvent("MeleeAttack");
    // Two enemies with two effects each give 4. The ally at distance 2 is inside the area of 4 but
    // adds nothing.
    EXPECT_EQ(HitSounds(), 4);
    EXPECT_EQ(SparksShowing(), 4);
}

} // namespace
