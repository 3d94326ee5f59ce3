/*
 * Exercises the concrete effect kinds: damage and healing over time, stuns, and stat modifiers
 * with fixed or chapter-scaled values. A typical test fills a Data record, lets GetEffect make the
 * effect, attaches it through the manager, steps the world in fixed frames and reads health, stats
 * or control locks. Modifiers come from a shared pool, so tests compare its active count before
 * and after to show that none stays taken. Further tests cover descriptions, named parameters and
 * pooled visuals.
 */
#include "tests/support/EffectTestSupport.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "rpg/effects/DOTEffect.h"
#include "rpg/effects/HealEffect.h"
#include "rpg/effects/MiniStunEffect.h"
#include "rpg/effects/ScalableStatModifierEffect.h"
#include "rpg/effects/StatModifierEffect.h"
#include "rpg/effects/StatScalingHelper.h"
#include "rpg/effects/StunEffect.h"
#include "rpg/stats/StatModifier.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace EffectTestKit;
using EntityTestKit::MakeAsset;
using EntityTestKit::MakeEntity;

namespace {

using Stats = std::vector<IStatContributor::BaseValueStat>;

// The base supplies the world and the manager. The entity cache and the localization are static
// and would leak into the next test, so TearDown resets both.
class CombatEffectKindsTest : public ::testing::Test, protected EffectWorld {
protected:
    void TearDown() override {
        EntitySO::ClearCache();
        engine::Localization::Reset();
    }

    // Each call builds a new asset and entity, so two targets never share health. MaxHealth is
    // appended here, so callers pass it as the first argument and leave it out of the extra stats.
    TestEntity& Target(float maxHealth = 100.0f, Stats extra = {}) {
        extra.push_back({StatType::MaxHealth, maxHealth});
        return MakeEntity(&MakeAsset(extra), {}, "Target");
    }
    // Health after each frame of `seconds`.
    std::vector<float> HealthTimeline(Entity& entity, int frames, double seconds) {
        // The starting health is not recorded: the first entry already includes whatever the first
        // frame did.
        std::vector<float> health;
        for (int i = 0; i < frames; ++i) {
            world.Step(1, seconds);
            health.push_back(entity.GetCurrentHealth());
        }
        return health;
    }
    // Registers a template from JSON text held in memory and loads it back. For "HipVFX" the
    // spliced text is {"object": {"name": "HipVFX"}}, and the asset key is the path without
    // ".template.json".
    engine::ObjectTemplate& LoadVisual(const std::string& name) {
        const auto report = engine::AssetDatabase::LoadFiles(
            {{"tests/" + name + ".template.json", R"({"object": {"name": ")" + name + R"("}})"}});
        EXPECT_TRUE(report.ok());
        return *engine::AssetDatabase::Load<engine::ObjectTemplate>("tests/" + name);
    }
};

TEST_F(CombatEffectKindsTest, DotFlatDamageAddsTheOwnersAttackShare) {
    DOTEffect::Data data;
    data.baseDmg = 5.0f;
    data.atkPercent = 0.5f;
    data.timeStep = 1.0f;
    data.duration = 1.0f;
    // The owner's attack of 20 at a share of 0.5 adds 10 to the base 5, which gives the 15
    // expected below. Without owner stats the share adds nothing.
    auto& owner = Target(100.0f, {{StatType::AttackDamage, 20.0f}});
    auto plain = std::static_pointer_cast<DOTEffect>(data.GetEffect(CombatEffectTag::By_System, -1, nullptr));
    auto owned = std::static_pointer_cast<DOTEffect>(
        data.GetEffect(CombatEffectTag::By_System, 3, owner.entityStats().get()));
    EXPECT_FLOAT_EQ(plain->flatDmg(), 5.0f);
    EXPECT_FLOAT_EQ(owned->flatDmg(), 15.0f);
    EXPECT_EQ(owned->ownedCombatantID(), 3);
    // The record was given By_System alone; the kind adds Negative itself, and removal by tag
    // depends on that.
    EXPECT_EQ(plain->tags(), CombatEffectTag::By_System | CombatEffectTag::Negative);

    auto& first = Target();
    auto& second = Target();
    manager->AddEffect(&first, plain);
    manager->AddEffect(&second, owned);
    // The first tick falls on the first step, so a single step already takes the full 5 and 15.
    world.Step();
    EXPECT_FLOAT_EQ(first.GetCurrentHealth(), 95.0f);
    EXPECT_FLOAT_EQ(second.GetCurrentHealth(), 85.0f);
}

TEST_F(CombatEffectKindsTest, DotOfLimitThreeAppliedFourTimesTicksWithThreeStacksAndEndsWithItsPeriod) {
    DOTEffect::Data data;
    data.maxStack = 3;
    data.baseDmg = 1.0f;
    data.tarHpMaxPercent = 0.01f;
    data.timeStep = 0.5f;
    data.duration = 1.0f;
    auto& target = Target(1000.0f);
    std::vector<std::shared_ptr<CombatEffect>> made;
    for (int i = 0; i < 4; ++i) {
        // Each round makes a separate effect object. The first one gets attached and the later
        // ones are merged into it, so the checks below read the stacks from made.front().
        made.push_back(data.GetEffect(CombatEffectTag::By_System, -1, nullptr));
        manager->AddEffect(&target, made.back());
    }
    ASSERT_EQ(EffectsOn(*manager, target)->size(), 1u);
    EXPECT_EQ(made.front()->stackCount(), 3);
    std::vector<float> hits;
    // Recording each hit shows how many ticks there were and how large each was, which the health
    // values alone leave open. The attack source is null because the effect was made without owner
    // stats.
    target.onDamageTaken.Add(
        [&hits](Entity&, const IAttackable& source, const DamageReceivedEventData& received) {
            EXPECT_EQ(source.GetAttackSource(), nullptr);
            hits.push_back(received.damage);
        });
    // A tick is 3 x 1 + 3 x 1 % of 1000 = 33; ticks at once, then every 0.5 s; the period ends at 1 s.
    EXPECT_EQ(HealthTimeline(target, 4, 0.25), (std::vector<float>{967, 967, 934, 934}));
    // Frames 1 and 3 tick. Frame 4 reaches the end of the period and must not add a third hit.
    EXPECT_EQ(hits, (std::vector<float>{33, 33}));
    EXPECT_EQ(made.front()->target(), nullptr);
    EXPECT_EQ(EffectsOn(*manager, target), nullptr);
}

TEST_F(CombatEffectKindsTest, StackingKeepsTheLargerPerTickNumbers) {
    auto& target = Target(1000.0f);
    // The arguments are stack limit, flat damage, share of maximum health, tick step, duration,
    // tags and owner id. Each effect is stronger in one of the two damage numbers, so the merge
    // cannot simply keep one effect's pair.
    auto weak = std::make_shared<DOTEffect>(5, 2.0f, 0.05f, 1.0f, 1.0f, CombatEffectTag::By_System, -1);
    auto strong = std::make_shared<DOTEffect>(5, 7.0f, 0.01f, 1.0f, 1.0f, CombatEffectTag::By_System, -1);
    manager->AddEffect(&target, weak);
    manager->AddEffect(&target, strong);
    EXPECT_EQ(weak->stackCount(), 2);
    // The two numbers are raised independently: the flat 7 comes from the second effect and the 5
    // % stays from the first. A tick is then 2 x (7 + 50) = 114, leaving 886.
    EXPECT_FLOAT_EQ(weak->flatDmg(), 7.0f);
    EXPECT_FLOAT_EQ(weak->hpMaxPercentDmg(), 0.05f);
    world.Step(1, 0.25);
    EXPECT_FLOAT_EQ(target.GetCurrentHealth(), 1000.0f - 2 * (7.0f + 50.0f));
}

TEST_F(CombatEffectKindsTest, HealOverTimeHealsByItsStacksAndStopsAtFullHealth) {
    HealEffect::Data data;
    data.maxStack = 2;
    data.flatHeal = 5.0f;
    data.hpMaxPercentHeal = 0.1f;
    data.timeStep = 0.5f;
    data.duration = 2.0f;
    auto& target = Target(100.0f);
    // Healing needs room to show, so the target starts at 30 of 100 health.
    target.DamageTarget(70.0f, 0.0f);
    auto effect = data.GetEffect(CombatEffectTag::By_System, -1, nullptr);
    EXPECT_EQ(effect->tags(), CombatEffectTag::By_System | CombatEffectTag::Positive);
    manager->AddEffect(&target, effect);
    manager->AddEffect(&target, data.GetEffect(CombatEffectTag::By_System, -1, nullptr));
    // 2 x (5 + 10 % of 100) = 30 per tick, every 0.5 s.
    EXPECT_EQ(HealthTimeline(target, 6, 0.25), (std::vector<float>{60, 60, 90, 90, 100, 100}));
}

TEST_F(CombatEffectKindsTest, MiniStunOnItsLastStackStartsNoStunThatWouldOutlastThePeriod) {
    MiniStunEffect::Data data;
    data.duration = 1.0f;
    data.timeStep = 0.25f;
    data.stunDuration = 0.5f;
    // This target counts its locks by type, so two overlapping mini stuns read as 2 and a stun
    // that is not given back stays visible.
    auto& target = MakeLockEntity(&MakeAsset({{StatType::MaxHealth, 10.0f}}));
    auto effect =
        std::static_pointer_cast<MiniStunEffect>(data.GetEffect(CombatEffectTag::By_System, -1, nullptr));
    manager->AddEffect(&target, effect);
    std::vector<int> locks;
    std::vector<std::size_t> stuns;
    for (int i = 0; i < 4; ++i) {
        world.Step(1, 0.25);
        // Locks and running stuns are sampled side by side; the two lists must agree in every
        // frame, or a stun would have ended without returning its lock.
        locks.push_back(target.locks(ControlLockType::Move));
        stuns.push_back(effect->stunTimes().size());
    }
    // Stuns start at 0, 0.25 and 0.5 s (each released on the update after its time runs out); none in
    // the last 0.5 s, and ending the effect gives back the one still running.
    EXPECT_EQ(locks, (std::vector<int>{1, 2, 2, 0}));
    EXPECT_EQ(stuns, (std::vector<std::size_t>{1, 2, 2, 0}));
    for (ControlLockType type : CombatEffect::STUN_CONTROL_LOCKS)
        EXPECT_EQ(target.locks(type), 0);
}

TEST_F(CombatEffectKindsTest, StunHoldsTheLocksWhileAttachedAndReapplyingRestartsIt) {
    StunEffect::Data data;
    data.duration = 0.5f;
    auto& target = MakeLockEntity(&MakeAsset({{StatType::MaxHealth, 10.0f}}));
    manager->AddEffect(&target, data.GetEffect(CombatEffectTag::By_System, -1, nullptr));
    // The lock is taken by AddEffect itself, before any frame has run.
    EXPECT_TRUE(target.IsControlLocked(ControlLockType::Attack));
    world.Step(1, 0.25);
    // Applied 0.25 s into a 0.5 s stun. The first period would end at 0.5 s, but the restart moves
    // the end to 0.75 s, so the target is still locked after the next frame and free after the one
    // after it.
    manager->AddEffect(&target, data.GetEffect(CombatEffectTag::By_System, -1, nullptr));
    EXPECT_EQ(target.locks(ControlLockType::Attack), 1); // absorbed, not a second stun
    world.Step(1, 0.25);
    EXPECT_TRUE(target.IsControlLocked(ControlLockType::Move));
    world.Step(1, 0.25);
    for (ControlLockType type : CombatEffect::STUN_CONTROL_LOCKS)
        EXPECT_EQ(target.locks(type), 0);
}

TEST_F(CombatEffectKindsTest, StatModifierWithoutDurationStaysUntilRemovedAndGivesItsModifierBack) {
    // The pool is shared by the whole process, so the test compares against this count rather than
    // against zero.
    const int pooled = StatModifier::pool().countActive();
    StatModifierEffect::Data data;
    data.statModifier.statType(StatType::AttackDamage);
    data.statModifier.modifierType(StatModifierType::Flat);
    data.statModifier.value(-4.0f);
    auto& target = Target(100.0f, {{StatType::AttackDamage, 10.0f}});
    auto effect =
        std::static_pointer_cast<StatModifierEffect>(data.GetEffect(CombatEffectTag::By_System, -1, nullptr));
    // The sign of the value chooses the tag: -4 makes the effect Negative.
    EXPECT_EQ(effect->tags(), CombatEffectTag::By_System | CombatEffectTag::Negative);
    // The modifier names its effect as its source, which ties it to this one effect object.
    EXPECT_EQ(effect->statModifier()->source(), StatModifier::SourceOf(effect.get()));
    manager->AddEffect(&target, effect);
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 6.0f);
    // An effect without a duration stays out of the update list, so the 7.5 s stepped next cannot
    // end it.
    EXPECT_TRUE(manager->updateEffects().empty());
    world.Step(30, 0.25);
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 6.0f);
    manager->RemoveEffect(&target, effect.get());
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 10.0f);
    // The test still holds the effect here, so the modifier must go back on removal and not wait
    // for the effect to be destroyed.
    EXPECT_EQ(effect->statModifier(), nullptr);
    EXPECT_EQ(StatModifier::pool().countActive(), pooled);
}

TEST_F(CombatEffectKindsTest, ATimedStatModifierEndsWithItsPeriod) {
    StatModifierEffect::Data data;
    data.statModifier.statType(StatType::AttackDamage);
    data.statModifier.modifierType(StatModifierType::PercentageAdditive);
    data.statModifier.value(0.5f);
    data.duration = 0.5f;
    auto& target = Target(100.0f, {{StatType::AttackDamage, 10.0f}});
    manager->AddEffect(&target, data.GetEffect(CombatEffectTag::By_System, -1, nullptr));
    manager->AddEffect(&target, data.GetEffect(CombatEffectTag::By_System, -1, nullptr)); // not stackable
    // Each reading is taken before its step, so the values belong to 0, 0.25 and 0.5 s. Two
    // additive 50 % modifiers sum before they are applied: 10 x (1 + 0.5 + 0.5) = 20, where
    // compounding would give 22.5.
    std::vector<float> attack;
    for (int i = 0; i < 2; ++i) {
        attack.push_back(target.GetStatValue(StatType::AttackDamage, 0.0f));
        world.Step(1, 0.25);
    }
    attack.push_back(target.GetStatValue(StatType::AttackDamage, 0.0f));
    EXPECT_EQ(attack, (std::vector<float>{20, 20, 10}));
}

TEST_F(CombatEffectKindsTest, RemovingByTagTakesOnlyTheMatchingEffectsOff) {
    const int pooled = StatModifier::pool().countActive();
    auto& target =
        MakeLockEntity(&MakeAsset({{StatType::MaxHealth, 100.0f}, {StatType::AttackDamage, 10.0f}}));
    StatModifierEffect::Data up;
    up.statModifier.statType(StatType::AttackDamage);
    up.statModifier.value(5.0f);
    // This copies the record, so changing the value of the copy leaves the first one at +5.
    StatModifierEffect::Data down = up;
    down.statModifier.value(-3.0f);
    StunEffect::Data stun;
    stun.duration = 10.0f;
    manager->AddEffect(&target, up.GetEffect(CombatEffectTag::By_System, -1, nullptr));
    manager->AddEffect(&target, down.GetEffect(CombatEffectTag::By_System, -1, nullptr));
    manager->AddEffect(&target, stun.GetEffect(CombatEffectTag::By_Combat, 4, nullptr));
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 12.0f);
    EXPECT_EQ(target.locks(ControlLockType::Move), 1);

    // The filters are must, inclusive and exclusive. Both the -3 modifier and the stun are
    // Negative, but the stun carries By_Combat and is excluded, so attack goes from 12 to 15 while
    // the lock stays.
    manager->RemoveAllEffect(&target, CombatEffectTag::None, CombatEffectTag::Negative,
                             CombatEffectTag::By_Combat);
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 15.0f);
    EXPECT_EQ(target.locks(ControlLockType::Move), 1); // the stun came from combat
    // With nothing excluded the stun goes too. The +5 modifier is Positive and remains, which
    // accounts for the one effect and the one pooled modifier left.
    manager->RemoveAllEffect(&target, CombatEffectTag::None, CombatEffectTag::Negative,
                             CombatEffectTag::None);
    EXPECT_EQ(target.locks(ControlLockType::Move), 0);
    EXPECT_EQ(EffectsOn(*manager, target)->size(), 1u);
    EXPECT_EQ(StatModifier::pool().countActive(), pooled + 1);
}

// One way for an effect to be refused. The name becomes part of the test name, so it may hold just
// letters, digits and underscores.
struct RefusalCase {
    const char* name;
    bool plainTarget;    // a target without stats
    bool blockingEffect; // an attached effect refusing every new one
};

class StatModifierRefusalTest : public CombatEffectKindsTest,
                                public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StatModifierRefusalTest, ARefusedEffectGivesItsModifierBackAtOnce) {
    const RefusalCase& c = GetParam();
    PlainTarget plain;
    // The cast gives both branches one pointer type. Target() runs only when the plain target is
    // not wanted.
    ICombatEffectTarget* target = c.plainTarget ? static_cast<ICombatEffectTarget*>(&plain) : &Target();
    if (c.blockingEffect) {
        // A duration of 0 keeps the blocker out of the update list, and the null trace means it
        // records nothing.
        auto blocker = std::make_shared<ProbeEffect>("blocker", nullptr, 0.0f);
        blocker->acceptsOthers = false;
        manager->AddEffect(target, blocker);
    }
    // Counted after the target and the blocker are in place, so the difference below belongs to
    // the tested effect alone.
    const int pooled = StatModifier::pool().countActive();
    StatModifierEffect::Data data;
    data.statModifier.value(3.0f);
    auto effect =
        std::static_pointer_cast<StatModifierEffect>(data.GetEffect(CombatEffectTag::By_System, -1, nullptr));
    // GetEffect takes the modifier from the pool when it makes the effect, before any target is
    // known. A refusal therefore has something to return.
    EXPECT_EQ(StatModifier::pool().countActive(), pooled + 1);
    manager->AddEffect(target, effect);
    // The caller still holds the effect, but its modifier is back in the pool.
    EXPECT_EQ(effect->target(), nullptr);
    EXPECT_EQ(effect->statModifier(), nullptr);
    EXPECT_EQ(StatModifier::pool().countActive(), pooled);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatModifierRefusalTest,
                         ::testing::Values(RefusalCase{"target_without_stats", true, false},
                                           RefusalCase{"refused_by_an_attached_effect", false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CombatEffectKindsTest, AnEffectNeverHandedToTheManagerStillGivesItsModifierBack) {
    const int pooled = StatModifier::pool().countActive();
    StatModifierEffect::Data data;
    data.statModifier.value(3.0f);
    // The result is dropped, so the effect dies at the end of this statement. Its destruction has
    // to return the modifier, as no manager ever saw it.
    data.GetEffect(CombatEffectTag::By_System, -1, nullptr);
    EXPECT_EQ(StatModifier::pool().countActive(), pooled);
}

struct ScaleCase {
    float value;
    float factor;
    float scale;
    float expected;
    bool warns;
};

TEST_F(CombatEffectKindsTest, ScaledValuesAreCeilingsOfTheGrownValue) {
    // The result is the ceiling of value x factor^(scale - 1): 10 x 1.2^2 = 14.4 gives 15. A
    // factor of 0 or below warns and counts as 1. The ceiling moves -3.5 up to -3, and 10 x 1.1
    // must come out as 11 and not be pushed to 12 by rounding error.
    const std::vector<ScaleCase> cases = {
        {7.0f, 0.0f, 1.0f, 7.0f, true},    {7.2f, 1.0f, 5.0f, 8.0f, false},
        {10.0f, 1.2f, 3.0f, 15.0f, false}, {10.0f, 1.1f, 2.0f, 11.0f, false},
        {10.0f, -2.0f, 4.0f, 10.0f, true}, {-3.5f, 1.0f, 1.0f, -3.0f, false},
    };
    for (const ScaleCase& c : cases) {
        // The warning is looked up in the whole log, so a line left by an earlier case would be
        // taken for this one.
        world.log().Clear();
        EXPECT_EQ(StatScalingHelper::CalculateScaledValue(c.value, c.factor, c.scale), c.expected)
            << c.value << " " << c.factor << " " << c.scale;
        EXPECT_EQ(world.log().Contains(engine::LogLevel::Warning,
                                       "Exponential factor should be greater than 0. Using 1.0 as fallback."),
                  c.warns);
    }
}

TEST_F(CombatEffectKindsTest, ScalableModifierGrowsWithTheSelectedChapter) {
    // The chapter source is static. The guard's destructor removes it however the test ends, so
    // later tests start without one.
    struct SourceGuard {
        ~SourceGuard() { ScalableStatModifierEffect::selectedChapterSource(nullptr); }
    } guard;
    ScalableStatModifierEffect::Data data;
    data.statModifier.statType(StatType::AttackDamage);
    data.statModifier.value(10.0f);
    data.exponentialFactor = 1.2f;
    auto& target = Target(100.0f, {{StatType::AttackDamage, 0.0f}});

    // No source and a source without a chapter both give factor 1. Chapters count from zero, so
    // chapter 2 gives factor 3.
    EXPECT_FLOAT_EQ(ScalableStatModifierEffect::Data::GetCurrentScaleFactor(), 1.0f);
    ScalableStatModifierEffect::selectedChapterSource([] { return std::optional<int32_t>(); });
    EXPECT_FLOAT_EQ(ScalableStatModifierEffect::Data::GetCurrentScaleFactor(), 1.0f);
    ScalableStatModifierEffect::selectedChapterSource([] { return std::optional<int32_t>(2); });
    EXPECT_FLOAT_EQ(ScalableStatModifierEffect::Data::GetCurrentScaleFactor(), 3.0f);

    const int pooled = StatModifier::pool().countActive();
    auto effect = data.GetEffect(CombatEffectTag::By_System, -1, nullptr);
    EXPECT_NE(dynamic_cast<ScalableStatModifierEffect*>(effect.get()), nullptr);
    manager->AddEffect(&target, effect);
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 15.0f);
    // The description shows the scaled value, 10 x 1.2^2 = 14.4 rounded up to 15, while descReview
    // keeps the unscaled 10.
    EXPECT_EQ(data.GetEffectDesc(std::string("{1}")), "+15");
    EXPECT_EQ(data.descReview(), "+10 AttackDamage");
    EXPECT_EQ(StatModifier::pool().countActive(), pooled + 1); // descriptions keep no modifier
    manager->RemoveEffect(&target, effect.get());
    EXPECT_EQ(StatModifier::pool().countActive(), pooled);
}

// The chapter is asked for each time an effect is made or described, so one installed source follows
// the player from chapter to chapter.
TEST_F(CombatEffectKindsTest, TheInstalledChapterSourceIsReadAtEveryUse) {
    // The source installed below captures locals by reference, so it must not stay in place for
    // later tests.
    struct SourceGuard {
        ~SourceGuard() { ScalableStatModifierEffect::selectedChapterSource(nullptr); }
    } guard;
    ScalableStatModifierEffect::Data data;
    data.statModifier.statType(StatType::AttackDamage);
    data.statModifier.value(10.0f);
    data.exponentialFactor = 1.2f;
    std::optional<int32_t> chapter = 0;
    int reads = 0;
    ScalableStatModifierEffect::selectedChapterSource([&] {
        ++reads;
        return chapter;
    });
    auto& target = Target(100.0f, {{StatType::AttackDamage, 0.0f}});
    struct Case {
        std::optional<int32_t> chapter;
        float value; // 10 grown by 1.2 per chapter past the first, rounded up
    };
    // Chapter 4 gives factor 5, and 10 x 1.2^4 = 20.7 becomes 21. The last case goes back to no
    // chapter and must return to 10, which a remembered chapter would prevent.
    const Case cases[] = {{0, 10.0f}, {2, 15.0f}, {4, 21.0f}, {std::nullopt, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter ? std::to_string(*c.chapter) : "no chapter");
        chapter = c.chapter;
        const int before = reads;
        auto effect = data.GetEffect(CombatEffectTag::By_System, -1, nullptr);
        manager->AddEffect(&target, effect);
        EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), c.value);
        // Removed before the next case, or the modifiers would add up on the same target.
        manager->RemoveEffect(&target, effect.get());
        EXPECT_EQ(data.GetEffectDesc(std::string("{1}")), "+" + std::to_string(static_cast<int>(c.value)));
        EXPECT_EQ(data.GetParamValue("scaledValue").TryGet<float>(), c.value);
        // Making the effect, describing it and reading scaledValue ask once each. Attaching and
        // removing it ask for nothing, so an attached effect keeps the value it was made with.
        EXPECT_EQ(reads - before, 3);
    }
}

TEST_F(CombatEffectKindsTest, DescriptionsUseTheGivenFormatThenTheTranslationThenTheFallback) {
    DOTEffect::Data dot;
    dot.maxStack = 3;
    dot.baseDmg = 5.0f;
    dot.atkPercent = 0.5f;
    dot.tarHpMaxPercent = 0.25f;
    dot.timeStep = 1.0f;
    dot.duration = 4.0f;
    HealEffect::Data heal;
    heal.maxStack = 2;
    heal.flatHeal = 7.0f;
    heal.timeStep = 0.5f;
    heal.duration = 3.0f;
    MiniStunEffect::Data miniStun;
    miniStun.stunDuration = 0.5f;
    miniStun.timeStep = 2.0f;
    miniStun.duration = 6.0f;
    StunEffect::Data stun;
    stun.duration = 1.5f;
    StatModifierEffect::Data modifier;
    modifier.statModifier.statType(StatType::AttackDamage);
    modifier.statModifier.modifierType(StatModifierType::PercentageAdditive);
    modifier.statModifier.value(0.1f);
    modifier.duration = 8.0f;

    // One record with its expected texts. The pointers refer to the locals above, which live until
    // the end of the test.
    struct DescCase {
        const ICombatEffectData* data;
        std::string untranslated;
        std::string translated;
        std::string custom;
    };
    const std::vector<DescCase> cases = {
        {&dot, "", "3|5|0.5|0.25|1|4", "max {0}"},
        {&heal, "", "2|7|0|0.5|3", "max {0}"},
        {&miniStun, "", "0.5|2|6", "max {0}"},
        {&stun, "", "1.5", "max {0}"},
        {&modifier, "+10% AttackDamage", "+10% AttackDamage|+10%|8|AttackDamage", "max {2}"},
    };
    // In the order of the cases. Placeholder numbers differ by kind: {0} is the stack limit for
    // the first two but a stun length for the next two, and {2} is the duration of the modifier.
    const std::vector<std::string> customs = {"max 3", "max 2", "max 0.5", "max 1.5", "max 8"};
    // A language that has none of the terms.
    engine::Localization::AddLanguage("English", engine::TermTable());
    engine::Localization::currentLanguage("English");
    for (const DescCase& c : cases)
        EXPECT_EQ(c.data->GetEffectDesc(std::nullopt), c.untranslated);

    // Adding English again puts this filled table in place of the one without terms. The terms
    // list every placeholder in order, so a swapped argument shows up in the text.
    engine::TermTable terms;
    terms.Set("CombatEffectDesc-DOT", "{0}|{1}|{2}|{3}|{4}|{5}");
    terms.Set("CombatEffectDesc-Heal", "{0}|{1}|{2}|{3}|{4}");
    terms.Set("CombatEffectDesc-MiniStun", "{0}|{1}|{2}");
    terms.Set("CombatEffectDesc-Stun", "{0}");
    terms.Set("CombatEffectDesc-StatModifier", "{0}|{1}|{2}|{3}");
    engine::Localization::AddLanguage("English", std::move(terms));
    engine::Localization::currentLanguage("English");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].data->GetEffectDesc(std::nullopt), cases[i].translated);
        EXPECT_EQ(cases[i].data->GetEffectDesc(cases[i].custom), customs[i]);
        // An empty format still counts as given: the result is empty and the translation is not
        // used. Passing nullopt is what asks for the translation.
        EXPECT_EQ(cases[i].data->GetEffectDesc(std::string()), "");
    }
}

TEST_F(CombatEffectKindsTest, RecordsExposeTheirNumbersByName) {
    DOTEffect::Data dot;
    dot.maxStack = 4;
    dot.baseDmg = 2.5f;
    engine::Boxed value;
    EXPECT_TRUE(dot.TryGetParamValue("maxStack", value));
    EXPECT_EQ(value.Get<int32_t>(), 4);
    EXPECT_EQ(dot.GetParamValue("baseDmg").Get<float>(), 2.5f);
    // The box still holds 4 from the lookup above. A name this record lacks must clear it, so a
    // caller never reads a stale number.
    EXPECT_FALSE(dot.TryGetParamValue("flatHeal", value));
    EXPECT_TRUE(value.IsNone());
    StatModifierEffect::Data modifier;
    modifier.statModifier.value(0.25f);
    modifier.statModifier.modifierType(StatModifierType::PercentageAdditive);
    // Names may also lead to computed text: 0.25 as a percentage modifier reads "+25%".
    EXPECT_EQ(modifier.GetParamValue("shortDescription").Get<std::string>(), "+25%");
}

TEST_F(CombatEffectKindsTest, VisualsComeFromTheirPoolUnderTheAnchorAndGoBack) {
    engine::ObjectTemplate& hip = LoadVisual("HipVFX");
    engine::ObjectTemplate& head = LoadVisual("HeadVFX");
    auto dotVFX = std::make_shared<DOTEffect::VFX>();
    // The visual is set on the kind's default configuration and not on the effect; the manager
    // finds it by the effect's kind.
    dotVFX->hipVFX = engine::Ref<engine::ObjectTemplate>(&hip);
    auto miniVFX = std::make_shared<MiniStunEffect::VFX>();
    miniVFX->headVFX = engine::Ref<engine::ObjectTemplate>(&head);
    manager->defaultVFXs({dotVFX, miniVFX});
    auto& target = Target(1000.0f);

    auto dot = std::make_shared<DOTEffect>(1, 1.0f, 0.0f, 1.0f, 0.5f, CombatEffectTag::By_System, -1);
    manager->AddEffect(&target, dot);
    // The copy is taken on attach, before any frame runs. This raw pointer stays usable after the
    // effect ends because the pool keeps the object.
    engine::SceneObject* shown = dot->hipVFX().instance();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), "HipVFX(Clone)");
    EXPECT_EQ(shown->transform().parent(), target.GetVFXAnchor(VFXAnchor::Hip));
    EXPECT_EQ(shown->transform().localPosition(), engine::Vector3::zero());
    EXPECT_TRUE(shown->activeSelf());

    auto mini = std::make_shared<MiniStunEffect>(1.0f, 0.25f, 0.5f, CombatEffectTag::By_System, -1);
    manager->AddEffect(&target, mini);
    ASSERT_NE(mini->headVFX().instance(), nullptr);
    EXPECT_FALSE(mini->headVFX().instance()->activeSelf()); // until a stun starts
    world.Step(1, 0.25);
    EXPECT_TRUE(mini->headVFX().instance()->activeSelf());

    world.Step(1, 0.25); // the DOT's period ends
    EXPECT_EQ(dot->target(), nullptr);
    EXPECT_FALSE(dot->hipVFX().isHeld());
    // A returned copy is detached from the target as well as hidden, so it no longer depends on
    // the target's anchor.
    EXPECT_EQ(shown->transform().parent(), nullptr);
    EXPECT_FALSE(shown->activeSelf());
    const auto pool = CombatEffectManager::GetVFXPool(&hip, 3, 100);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->countActive(), 0);
    EXPECT_EQ(pool->countInactive(), 3); // three were made at once

    // The next application takes the same copy again.
    auto again = std::make_shared<DOTEffect>(1, 1.0f, 0.0f, 1.0f, 0.5f, CombatEffectTag::By_System, -1);
    manager->AddEffect(&target, again);
    // Comparing the pointers proves reuse, since a new copy would carry the same name.
    EXPECT_EQ(again->hipVFX().instance(), shown);
}

} // namespace
