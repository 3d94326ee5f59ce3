/*
 * Checks how one hit turns into health changes and events, then healing, control locks, timed hits
 * and float to integer conversion. The table in DamageCases feeds DamageResolution, which builds
 * two entities, scripts the random draws and compares health and event order exactly. EntityDamage
 * covers behaviour that does not fit the table. Random scripts and loaded assets outlive a single
 * test, so both fixtures clear them in TearDown.
 */
#include "tests/support/EntityTestSupport.h"

#include "engine/object/Destroy.h"
#include "engine/runtime/Random.h"
#include "rpg/damage/HitAttack.h"
#include "rpg/damage/NumericConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

using namespace EntityTestKit;

namespace {

using Stats = std::vector<IStatContributor::BaseValueStat>;

// Expected and observed hits go through this same function, so the two texts match when the values
// do. Large numbers print in short form, six significant digits, on both sides.
std::string Taken(float damage, bool kill, bool crit, bool reflect) {
    std::ostringstream text;
    text << "taken " << damage << (kill ? " kill" : "") << (crit ? " crit" : "")
         << (reflect ? " reflect" : "");
    return text.str();
}

// Cases name just the fields that differ from these defaults, in the order declared here, as
// designated initializers require. A target's expected health defaults to 0, so a case where it
// survives has to state it.
struct DamageCase {
    const char* name;
    Stats target{};             // besides MaxHealth 100
    Stats source{};             // besides MaxHealth 100
    float attackDamage = 0;     // the hit carries the source's crit and kill chances
    std::vector<float> rolls{}; // every draw the hit may make; a further draw fails the test
    float targetStart = -1;     // -1: full
    float sourceStart = -1;     // -1: full
    float targetHealth = 0;
    float sourceHealth = 100;
    std::vector<std::string> events{}; // target's then source's, in the order raised
};

// A roll succeeds when it is at or below the chance: 0.3 against 0.3 crits, 0.51 against 0.5 does
// not kill. A chance of zero draws nothing, which is why the plain hit has no rolls. The kill roll
// comes before the crit roll, so in the failed kill case 0.51 is spent first, then 0.3 crits for
// 10 times 3, or 30. An instant kill reports 100 with the crit flag set, but the crit does not
// multiply it.
std::vector<DamageCase> DamageCases() {
    // As a float the highest int32 becomes 2147483648, the same value a saturated integer has once
    // it is stored as a float.
    const float huge = static_cast<float>(std::numeric_limits<int32_t>::max());
    // Ties round to even, so 2.5 deals 2 and 3.5 deals 4. With a tenth off, 1.4 must deal 0,
    // though rounding 1.26 once would give 1. Life steal of 0.1 turns 14 into 1.4 and heals 1,
    // while 4 gives 0.4 and raises no heal event. Reflection and life steal reach the source
    // before the target's own event, so a source at 10 that reflects 10 onto itself dies and is
    // not healed. Negative damage still raises an event, with 0.
    return {
        {.name = "plain hit draws nothing",
         .attackDamage = 10,
         .targetHealth = 90,
         .events = {"target " + Taken(10, 0, 0, 0)}},
        {.name = "dodge 1 dodges",
         .target = {{StatType::DodgeChance, 1}},
         .attackDamage = 10,
         .rolls = {1.0f},
         .targetHealth = 100,
         .events = {"target dodged"}},
        {.name = "dodge roll above chance hits",
         .target = {{StatType::DodgeChance, 0.5f}},
         .attackDamage = 10,
         .rolls = {0.6f},
         .targetHealth = 90,
         .events = {"target " + Taken(10, 0, 0, 0)}},
        {.name = "instant kill ignores reduction, crit still rolled",
         .target = {{StatType::DamageReductionPercentage, 0.5f}},
         .source = {{StatType::InstantKillChance, 0.5f}, {StatType::CriticalHitChance, 0.5f}},
         .attackDamage = 10,
         .rolls = {0.5f, 0.25f},
         .targetHealth = 0,
         .events = {"target " + Taken(100, 1, 1, 0), "target dead"}},
        {.name = "failed kill roll then crit",
         .source = {{StatType::InstantKillChance, 0.5f},
                    {StatType::CriticalHitChance, 0.3f},
                    {StatType::CriticalDamageMultiplier, 3}},
         .attackDamage = 10,
         .rolls = {0.51f, 0.3f},
         .targetHealth = 70,
         .events = {"target " + Taken(30, 0, 1, 0)}},
        {.name = "crit uses multiplier 2 by default",
         .source = {{StatType::CriticalHitChance, 1}},
         .attackDamage = 10,
         .rolls = {0.0f},
         .targetHealth = 80,
         .events = {"target " + Taken(20, 0, 1, 0)}},
        {.name = "reduced small hit rounds to zero",
         .target = {{StatType::DamageReductionPercentage, 0.1f}},
         .attackDamage = 1.4f,
         .targetHealth = 100,
         .events = {"target " + Taken(0, 0, 0, 0)}},
        {.name = "2.5 rounds to 2",
         .attackDamage = 2.5f,
         .targetHealth = 98,
         .events = {"target " + Taken(2, 0, 0, 0)}},
        {.name = "3.5 rounds to 4",
         .attackDamage = 3.5f,
         .targetHealth = 96,
         .events = {"target " + Taken(4, 0, 0, 0)}},
        {.name = "reflection hurts the source first",
         .target = {{StatType::DamageReflectionChance, 1}, {StatType::DamageReflectionPercentage, 0.5f}},
         .attackDamage = 10,
         .rolls = {0.2f},
         .targetHealth = 90,
         .sourceHealth = 95,
         .events = {"source " + Taken(5, 0, 0, 0), "target " + Taken(10, 0, 0, 1)}},
        {.name = "reflection without percentage only marks the hit",
         .target = {{StatType::DamageReflectionChance, 1}},
         .attackDamage = 10,
         .rolls = {1.0f},
         .targetHealth = 90,
         .events = {"target " + Taken(10, 0, 0, 1)}},
        {.name = "lifesteal heals the rounded share",
         .source = {{StatType::LifeStealPercentage, 0.1f}},
         .attackDamage = 14,
         .sourceStart = 50,
         .targetHealth = 86,
         .sourceHealth = 51,
         .events = {"source healed 1", "target " + Taken(14, 0, 0, 0)}},
        {.name = "lifesteal below one heals nothing",
         .source = {{StatType::LifeStealPercentage, 0.1f}},
         .attackDamage = 4,
         .sourceStart = 50,
         .targetHealth = 96,
         .sourceHealth = 50,
         .events = {"target " + Taken(4, 0, 0, 0)}},
        {.name = "a source killed by reflection steals no life",
         .target = {{StatType::DamageReflectionChance, 1}, {StatType::DamageReflectionPercentage, 1}},
         .source = {{StatType::LifeStealPercentage, 1}},
         .attackDamage = 10,
         .rolls = {0.0f},
         .sourceStart = 10,
         .targetHealth = 90,
         .sourceHealth = 0,
         .events = {"source " + Taken(10, 0, 0, 0), "source dead", "target " + Taken(10, 0, 0, 1)}},
        {.name = "negative damage never heals",
         .attackDamage = -5,
         .targetStart = 50,
         .targetHealth = 50,
         .events = {"target " + Taken(0, 0, 0, 0)}},
        {.name = "huge damage saturates instead of wrapping",
         .attackDamage = 1e20f,
         .targetHealth = 0,
         .events = {"target " + Taken(huge, 0, 0, 0), "target dead"}},
        {.name = "infinite damage saturates",
         .attackDamage = std::numeric_limits<float>::infinity(),
         .targetHealth = 0,
         .events = {"target " + Taken(huge, 0, 0, 0), "target dead"}},

    };
}

class DamageResolution : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override { RegisterRpgTypes(); }
    void TearDown() override {
        engine::Random::ClearScript();
        engine::AssetDatabase::UnloadAll();
    }

    // Both entities write to one list, which is what lets a case check the order across source and
    // target. The label is copied into each handler because the handlers run after this call has
    // returned.
    void Follow(Entity& entity, const std::string& label) {
        entity.onDamageTaken.Add(
            [this, label](Entity&, const IAttackable&, const DamageReceivedEventData& d) {
                events.push_back(label + " " + Taken(d.damage, d.isInstantKill, d.isCrit, d.isReflectDamage));
            });
        entity.onDamageDodged.Add(
            [this, label](Entity&, const IAttackable&) { events.push_back(label + " dodged"); });
        entity.onHealed.Add([this, label](Entity&, float amount) {
            std::ostringstream text;
            text << label << " healed " << amount;
            events.push_back(text.str());
        });
        entity.onDead.Add([this, label](Entity&) { events.push_back(label + " dead"); });
    }

    engine::testing::World world;
    std::vector<std::string> events;
};

// Puts maximum health ahead of the case's own stats, working on a copy so the case is left as it
// was.
Stats WithMaxHealth(Stats stats) {
    stats.insert(stats.begin(), {StatType::MaxHealth, 100.0f});
    return stats;
}

TEST_P(DamageResolution, ScriptedRollsGiveExactOutcome) {
    const DamageCase& c = GetParam();
    auto& target = MakeEntity(&MakeAsset(WithMaxHealth(c.target)), {}, "Target");
    auto& source = MakeEntity(&MakeAsset(WithMaxHealth(c.source)), {}, "Source");
    // A negative start leaves the entity at full health; zero would count as a real starting
    // value.
    if (c.targetStart >= 0) target.health().currentHealth(c.targetStart);
    if (c.sourceStart >= 0) source.health().currentHealth(c.sourceStart);
    // Handlers are added after the starting health is set, so the list holds only what the hit
    // itself raises.
    Follow(target, "target");
    Follow(source, "source");
    // Scripted last, right before the hit, so building the entities cannot use up a roll.
    engine::Random::Script(c.rolls);
    target.TakeDamage(HitAttack(c.attackDamage, source));
    // Catches a hit that draws too few numbers, which could otherwise still end with the right
    // health.
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 0u) << "every scripted roll is drawn";
    EXPECT_EQ(target.GetCurrentHealth(), c.targetHealth);
    EXPECT_EQ(source.GetCurrentHealth(), c.sourceHealth);
    EXPECT_EQ(events, c.events);
}

// Test names may hold only letters, digits and underscores, so "2.5 rounds to 2" becomes
// 2_5_rounds_to_2. Two case names that differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Hits, DamageResolution, ::testing::ValuesIn(DamageCases()), [](const auto& test) {
    std::string name = test.param.name;
    // The cast to unsigned char matters because isalnum is undefined for negative char values.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

class EntityDamage : public ::testing::Test {
protected:
    void SetUp() override { RegisterRpgTypes(); }
    void TearDown() override {
        engine::Random::ClearScript();
        engine::AssetDatabase::UnloadAll();
    }
    engine::testing::World world;
};

TEST_F(EntityDamage, DeadEntityTakesNoHitAndNoHeal) {
    // The dodge chance is there so that a hit on a living entity would need a roll; with an empty
    // script, reaching that roll shows up as a failure.
    auto& entity = MakeEntity(&MakeAsset({{StatType::MaxHealth, 10.0f}, {StatType::DodgeChance, 0.5f}}));
    entity.health().currentHealth(0.0f);
    entity.Die();
    int healed = 0;
    entity.onHealed.Add([&](Entity&, float) { ++healed; });
    engine::Random::Script({});
    entity.TakeDamage(HitAttack(5, 0, 2, 0, nullptr)); // a draw would throw
    entity.Heal(5);
    entity.HealTarget(1, 0.5f);
    EXPECT_EQ(entity.GetCurrentHealth(), 0.0f);
    EXPECT_EQ(healed, 0);
}

// The event carries the health actually gained. Healing 100 at 70 reports 30, and healing at full
// health reports nothing.
TEST_F(EntityDamage, HealRaisesOnlyWhatWasMissing) {
    auto& entity = MakeEntity(&MakeAsset({{StatType::MaxHealth, 100.0f}}));
    std::vector<float> healed;
    entity.onHealed.Add([&](Entity&, float amount) { healed.push_back(amount); });
    entity.Heal(100);
    EXPECT_TRUE(healed.empty());
    entity.health().currentHealth(70.0f);
    entity.Heal(100);
    entity.health().currentHealth(50.0f);
    // The second argument is a share of maximum health, not of what is missing: 5 plus a tenth of
    // 100 is 15, which takes 50 to 65.
    entity.HealTarget(5, 0.1f);
    EXPECT_EQ(healed, (std::vector<float>{30.0f, 15.0f}));
    EXPECT_EQ(entity.GetCurrentHealth(), 65.0f);
}

TEST_F(EntityDamage, DamageTargetHasNoSource) {
    auto& entity = MakeEntity(&MakeAsset({{StatType::MaxHealth, 200.0f}}));
    // Shows that the handler ran, since the check inside it would otherwise be skipped without
    // notice. It is only compared with null afterwards, because the hit need not outlive the call.
    const IAttackable* seen = nullptr;
    entity.onDamageTaken.Add([&](Entity&, const IAttackable& src, const DamageReceivedEventData&) {
        seen = &src;
        EXPECT_EQ(src.GetAttackSource(), nullptr);
    });
    // A flat 3 plus a tenth of the maximum 200 makes 23, leaving 177.
    entity.DamageTarget(3, 0.1f);
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(entity.GetCurrentHealth(), 177.0f);
}

// Two locks need two releases. Only the steps from 0 to 1 and from 1 to 0 raise the event, so four
// calls give two entries, and a Move lock leaves Attack free.
TEST_F(EntityDamage, ControlLocksAreCounted) {
    auto& entity = MakeEntity(&MakeAsset({{StatType::MaxHealth, 10.0f}}));
    std::vector<std::string> changes;
    Entity::onEntityControlModified.Add([&](Entity&, ControlLockType type, const Entity::BoolChanged& c) {
        changes.push_back(engine::EnumText(type) + " " + std::to_string(c.oldValue()) + "->" +
                          std::to_string(c.newValue()));
    });
    entity.ModifyControl(ControlLockType::Move, 1);
    entity.ModifyControl(ControlLockType::Move, 1);
    entity.ModifyControl(ControlLockType::Move, -1);
    EXPECT_TRUE(entity.IsControlLocked(ControlLockType::Move));
    EXPECT_FALSE(entity.IsControlLocked(ControlLockType::Attack));
    entity.ModifyControl(ControlLockType::Move, -1);
    EXPECT_EQ(changes, (std::vector<std::string>{"Move 0->1", "Move 1->0"}));
}

// With both times at zero the three hits of 5 land inside the call, and health is 85 without a
// world step. The second call has a dead source and must deal nothing.
TEST_F(EntityDamage, IntervalHitsRunInOneFrameWithoutInterval) {
    auto& target = MakeEntity(&MakeAsset({{StatType::MaxHealth, 100.0f}}));
    auto& source = MakeEntity(&MakeAsset({{StatType::MaxHealth, 10.0f}}));
    target.TakeDamageInterval(std::make_shared<HitAttack>(5, 0, 2, 0, &source), 3, 0, 0, true);
    EXPECT_EQ(target.GetCurrentHealth(), 85.0f);
    source.health().currentHealth(0.0f);
    source.Die();
    target.TakeDamageInterval(std::make_shared<HitAttack>(5, 0, 2, 0, &source), 3, 0, 0, true);
    EXPECT_EQ(target.GetCurrentHealth(), 85.0f);
}

// Hits are due at 0.5, 1.0 and 1.5 s. The readings at 0.55 and 1.05 s sit just past the first two,
// so frame rounding cannot hide a hit.
TEST_F(EntityDamage, IntervalHitsWaitGameTimeAndStopWithTheEntity) {
    auto& target = MakeEntity(&MakeAsset({{StatType::MaxHealth, 100.0f}}));
    target.TakeDamageInterval(std::make_shared<HitAttack>(5, 0, 2, 0, nullptr), 3, 0.5f, 0.5f, false);
    EXPECT_EQ(target.GetCurrentHealth(), 100.0f);
    world.StepSeconds(0.55);
    EXPECT_EQ(target.GetCurrentHealth(), 95.0f);
    world.StepSeconds(0.5);
    EXPECT_EQ(target.GetCurrentHealth(), 90.0f);
    // Switching the entity off drops the waiting third hit, and switching it on again does not
    // bring it back: a further second passes its due time and health stays at 90.
    target.sceneObject().SetActive(false);
    target.sceneObject().SetActive(true);
    world.StepSeconds(1.0);
    EXPECT_EQ(target.GetCurrentHealth(), 90.0f);
}

// The source sets no crit multiplier, so the hit reports the default of 2. Chances are read when
// the hit is built, while the source itself is tracked: once it is destroyed the hit returns null,
// not a stale pointer.
TEST_F(EntityDamage, HitFromSourceCopiesItsChances) {
    auto& source = MakeEntity(&MakeAsset({{StatType::MaxHealth, 10.0f},
                                          {StatType::CriticalHitChance, 0.25f},
                                          {StatType::InstantKillChance, 0.125f}}));
    const HitAttack hit(7, source);
    EXPECT_EQ(hit.GetCriticalHitChance(), 0.25f);
    EXPECT_EQ(hit.GetCriticalDamageMultiplier(), 2.0f);
    EXPECT_EQ(hit.GetInstantKillChance(), 0.125f);
    EXPECT_EQ(hit.GetAttackSource(), &source);
    engine::DestroyImmediate(source.sceneObject());
    EXPECT_EQ(hit.GetAttackSource(), nullptr);
}

// Compares three ways to turn a float into an int32. Truncation gives the lowest value for NaN and
// for anything out of range, even when it is positive. The other two clamp to the nearer end and
// turn NaN into 0.
TEST(NumericConversion, BrokenValuesNeverWrap) {
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float value;
        int32_t trunc, saturate, round;
    };
    // The value -2.7 tells dropping the fraction, -2, from rounding, -3, and the halves show ties
    // going to even. Floats near the top of the range are 128 apart, so 2147483520 is the largest
    // one that still fits and must come through unchanged.
    const Case cases[] = {
        {2.5f, 2, 2, 2},
        {3.5f, 3, 3, 4},
        {-2.5f, -2, -2, -2},
        {-2.7f, -2, -2, -3},
        {nan, lowest, 0, 0},
        {inf, lowest, highest, highest},
        {-inf, lowest, lowest, lowest},
        {3e9f, lowest, highest, highest},
        {-3e9f, lowest, lowest, lowest},
        {2147483520.0f, 2147483520, 2147483520, 2147483520},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumericConversion::TruncToInt32(c.value), c.trunc) << c.value;
        EXPECT_EQ(NumericConversion::SaturateToInt32(c.value), c.saturate) << c.value;
        EXPECT_EQ(NumericConversion::RoundHalfEvenSaturated(c.value), c.round) << c.value;
    }
}

} // namespace
