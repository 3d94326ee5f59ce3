/*
 * Sends single hits through a character's damage handling, one table row per hit. A row gives the
 * stats of both sides, the scripted random numbers, and the event, flags and healths that must
 * follow. The test body builds both characters, listens to the target's events, delivers the hit
 * and compares. Stats, healths, listeners and script have to be in place first, because the hit
 * resolves entirely inside one TakeDamage call.
 */
#include "levels/LevelsTypes.h"
#include "levels/characters/Character.h"
#include "tests/support/CharacterTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/runtime/Random.h"
#include "engine/testing/World.h"
#include "rpg/damage/HitAttack.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using CharacterKit::MakeAsset;
using CharacterKit::MakeCharacter;
using Corvane::RPG::DamageReceivedEventData;
using Corvane::RPG::Entity;
using Corvane::RPG::HitAttack;
using Corvane::RPG::IAttackable;
using Corvane::RPG::StatType;

namespace {

// One hit on a target: the attacker is the hit's source entity; the rolls are every draw the hit may
// make (an unplanned draw fails the test).
struct DamageCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores. Designated initialisers must also name the fields in the order
    // declared here.
    const char* name;
    // The hit.
    float attack = 10.0f;
    // A chance of 0 draws no number: the plain hit leaves all chances at 0 and scripts no rolls.
    // Above 0, a roll equal to the chance still wins, as 0.5 against 0.5 does for dodging.
    float critChance = 0.0f;
    float critMultiplier = 2.0f;
    float killChance = 0.0f;
    bool attackerIsTheSource = false; // the attacker entity itself hits (its AttackDamage stat)
    // Used up in the order dodge, instant kill, critical hit, reflection, skipping any step whose
    // chance is 0.
    std::vector<float> rolls = {};
    // The target.
    float maxHealth = 100.0f;
    // Left empty, the target starts at full health; 0 makes it dead before the hit arrives.
    std::optional<float> health = {};
    float dodge = 0.0f;
    // Takes a share of the damage but at least one point: 0.05 of 10 is 0.5, yet 10 drops to 9.
    float reduction = 0.0f;
    // Applied after the reduction, with rounding last: 10 halves to 5 by a reduction of 0.5, then
    // to 2.5 by a defense of 100, and half to even gives 2.
    float defense = 0.0f;
    float reflectChance = 0.0f;
    // The share of the damage sent back: 0.5 of 10 takes the attacker from 100 to 95.
    float reflectPercent = 0.0f;
    // The attacker.
    float lifeSteal = 0.0f;
    float attackerHealth = 100.0f;
    // Expected.
    bool dodged = false;
    std::optional<float> damage = {}; // the damage event's damage; none: no damage event
    bool isInstantKill = false;
    bool isCrit = false;
    // Expected on the target's own event, which still carries the full damage it took.
    bool isReflect = false;
    // The default suits hits that kill; a row whose target survives has to give its own value.
    float targetHealthAfter = 0.0f;
    float attackerHealthAfter = 100.0f;
};

class DamageTable : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override { RegisterLevelsTypes(); }
    engine::testing::World world;
};

TEST_P(DamageTable, TheStepsInOrder) {
    const DamageCase& c = GetParam();
    auto& targetAsset = MakeAsset({{StatType::MaxHealth, c.maxHealth},
                                   {StatType::DodgeChance, c.dodge},
                                   {StatType::DamageReductionPercentage, c.reduction},
                                   {StatType::Defense, c.defense},
                                   {StatType::DamageReflectionChance, c.reflectChance},
                                   {StatType::DamageReflectionPercentage, c.reflectPercent}});
    // The maximum of 200 lies above every attackerHealth in the table, so stolen life has room to
    // show.
    auto& attackerAsset = MakeAsset({{StatType::MaxHealth, 200.0f},
                                     {StatType::AttackDamage, c.attack},
                                     {StatType::CriticalHitChance, c.critChance},
                                     {StatType::CriticalDamageMultiplier, c.critMultiplier},
                                     {StatType::InstantKillChance, c.killChance},
                                     {StatType::LifeStealPercentage, c.lifeSteal}});
    Character& target = MakeCharacter(&targetAsset, CharacterKit::EnemyLayer(), "Target");
    Character& attacker = MakeCharacter(&attackerAsset, RunnerContent::k_HeroLayer, "Attacker");
    if (c.health) target.health().currentHealth(*c.health);
    attacker.health().currentHealth(c.attackerHealth);

    // Stays empty unless the damage event fires, which separates no event from an event with
    // damage 0, as in the row where a half rounds to zero.
    std::optional<DamageReceivedEventData> taken;
    bool dodged = false;
    target.onDamageTaken.Add(
        [&](Entity&, const IAttackable&, const DamageReceivedEventData& data) { taken = data; });
    target.onDamageDodged.Add([&](Entity&, const IAttackable&) { dodged = true; });

    engine::Random::Script(c.rolls);
    // The attack value is also in the attacker's stats, so a row's numbers hold whichever way the
    // hit is delivered.
    if (c.attackerIsTheSource) {
        target.TakeDamage(attacker);
    } else {
        target.TakeDamage(HitAttack(c.attack, c.critChance, c.critMultiplier, c.killChance, &attacker));
    }
    // Catches rolls that were planned but not drawn. The script is then cleared so that nothing is
    // left for the next row.
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 0u) << "every planned roll is drawn";
    engine::Random::ClearScript();

    EXPECT_EQ(dodged, c.dodged);
    // An ASSERT, because the comparisons below read both optionals and need both to be filled.
    ASSERT_EQ(taken.has_value(), c.damage.has_value());
    if (taken) {
        // Exact comparison works because the damage is rounded to whole numbers.
        EXPECT_EQ(taken->damage, *c.damage);
        EXPECT_EQ(taken->isInstantKill, c.isInstantKill);
        EXPECT_EQ(taken->isCrit, c.isCrit);
        EXPECT_EQ(taken->isReflectDamage, c.isReflect);
    }
    EXPECT_EQ(target.GetCurrentHealth(), c.targetHealthAfter);
    // A target that was already dead is left out, since this hit did not cause its death.
    if (!c.health || *c.health > 0.0f) {
        EXPECT_EQ(target.sceneObject().activeSelf(), c.targetHealthAfter > 0.0f)
            << "the dead are deactivated";
    }
    EXPECT_EQ(attacker.GetCurrentHealth(), c.attackerHealthAfter);
}

// Rows that need tracing: the killing blow steals twice, 50 + 5 + 5 = 60, where an ordinary hit
// steals once, 50 + 5 = 55. A reflection of 10 takes an attacker with 5 health to 0, and the steal
// of 5 does not bring it back. An instant kill deals the full 100 health despite reduction and
// defense. The dead target has chances to dodge and reflect but no scripted rolls, so it must draw
// nothing. The closing lambda names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Hits, DamageTable,
    ::testing::Values(
        DamageCase{.name = "PlainHitDrawsNothing", .damage = 10.0f, .targetHealthAfter = 90.0f},
        DamageCase{.name = "DodgeWinsOnAnEqualRoll",
                   .rolls = {0.5f},
                   .dodge = 0.5f,
                   .dodged = true,
                   .targetHealthAfter = 100.0f},
        DamageCase{
            .name = "DodgeLost", .rolls = {0.6f}, .dodge = 0.5f, .damage = 10.0f, .targetHealthAfter = 90.0f},
        DamageCase{.name = "DodgedHitNeitherReflectsNorSteals",
                   .rolls = {0.1f},
                   .dodge = 0.5f,
                   .reflectChance = 1.0f,
                   .reflectPercent = 1.0f,
                   .lifeSteal = 1.0f,
                   .attackerHealth = 50.0f,
                   .dodged = true,
                   .targetHealthAfter = 100.0f,
                   .attackerHealthAfter = 50.0f},
        DamageCase{.name = "InstantKillIgnoresReductionAndDefense",
                   .killChance = 0.3f,
                   .rolls = {0.3f},
                   .reduction = 0.5f,
                   .defense = 100.0f,
                   .damage = 100.0f,
                   .isInstantKill = true},
        DamageCase{.name = "CriticalHit",
                   .critChance = 0.5f,
                   .critMultiplier = 3.0f,
                   .rolls = {0.2f},
                   .damage = 30.0f,
                   .isCrit = true,
                   .targetHealthAfter = 70.0f},
        DamageCase{.name = "RollsComeInOrderDodgeKillCritReflect",
                   .critChance = 0.5f,
                   .killChance = 0.5f,
                   .rolls = {0.9f, 0.9f, 0.9f, 0.9f},
                   .dodge = 0.5f,
                   .reflectChance = 0.5f,
                   .reflectPercent = 1.0f,
                   .damage = 10.0f,
                   .targetHealthAfter = 90.0f},
        DamageCase{.name = "ReductionTakesAtLeastOnePoint",
                   .reduction = 0.05f,
                   .damage = 9.0f,
                   .targetHealthAfter = 91.0f},
        DamageCase{.name = "Defense100Halves", .defense = 100.0f, .damage = 5.0f, .targetHealthAfter = 95.0f},
        DamageCase{.name = "ReductionThenDefenseThenRounding",
                   .reduction = 0.5f,
                   .defense = 100.0f,
                   .damage = 2.0f,
                   .targetHealthAfter = 98.0f},
        DamageCase{.name = "HalfRoundsToZero",
                   .attack = 1.0f,
                   .defense = 100.0f,
                   .damage = 0.0f,
                   .targetHealthAfter = 100.0f},
        DamageCase{.name = "OneAndAHalfRoundsToTwo",
                   .attack = 3.0f,
                   .defense = 100.0f,
                   .damage = 2.0f,
                   .targetHealthAfter = 98.0f},
        DamageCase{.name = "ReflectionHitsTheAttacker",
                   .rolls = {0.4f},
                   .reflectChance = 0.5f,
                   .reflectPercent = 0.5f,
                   .damage = 10.0f,
                   .isReflect = true,
                   .targetHealthAfter = 90.0f,
                   .attackerHealthAfter = 95.0f},
        DamageCase{.name = "ReflectionKillingItsSourceStealsNoLife",
                   .rolls = {0.0f},
                   .reflectChance = 1.0f,
                   .reflectPercent = 1.0f,
                   .lifeSteal = 0.5f,
                   .attackerHealth = 5.0f,
                   .damage = 10.0f,
                   .isReflect = true,
                   .targetHealthAfter = 90.0f,
                   .attackerHealthAfter = 0.0f},
        DamageCase{.name = "LifeSteal",
                   .lifeSteal = 0.5f,
                   .attackerHealth = 50.0f,
                   .damage = 10.0f,
                   .targetHealthAfter = 90.0f,
                   .attackerHealthAfter = 55.0f},
        DamageCase{.name = "KillingBlowWithLifeStealHealsTwice",
                   .attackerIsTheSource = true,
                   .maxHealth = 10.0f,
                   .lifeSteal = 0.5f,
                   .attackerHealth = 50.0f,
                   .damage = 10.0f,
                   .attackerHealthAfter = 60.0f},
        DamageCase{.name = "ADeadTargetTakesNothing",
                   .health = 0.0f,
                   .dodge = 0.5f,
                   .reflectChance = 0.5f,
                   .lifeSteal = 1.0f,
                   .attackerHealth = 50.0f,
                   .attackerHealthAfter = 50.0f}),
    [](const ::testing::TestParamInfo<DamageCase>& named) { return std::string(named.param.name); });

} // namespace
