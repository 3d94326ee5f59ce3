/*
 * Takes a PerkSystem from prices and filters through the roll to the purchase and the effects it
 * leaves on the hero. One fixture builds tiles, effect manager, hero and system; a second adds
 * five perks and four balance tiers for the roll table. Tests steer the outcome through the tile
 * balance, the stack counts raised by BuyPerk and scripted random draws, so the order of the perk
 * list and of the draws is part of what is expected.
 */
#include "levels/perks/PerkSystem.h"
#include "levels/LevelsTypes.h"
#include "levels/perks/PerkSO.h"
#include "tests/support/EffectTestSupport.h"
#include "tests/support/LevelHeroTestSupport.h"

#include "engine/log/LogCapture.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Random.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Corvane::RPG::CombatEffect;
using Corvane::RPG::CombatEffectTag;
using Corvane::RPG::StatType;
using EffectTestKit::ProbeEffect;

// Effect settings that make a lasting probe effect and note how they were asked.
class ProbeEffectData : public Corvane::RPG::ICombatEffectData {
public:
    mutable std::vector<std::pair<CombatEffectTag, int32_t>> requests;

    std::shared_ptr<CombatEffect> GetEffect(CombatEffectTag tag, int32_t owner,
                                            const Corvane::RPG::EntityStats*) const override {
        requests.emplace_back(tag, owner);
        // A new effect for each request, so two purchases of one perk put two separate entries on
        // the hero.
        return std::make_shared<ProbeEffect>("perk", nullptr, 0.0f, owner);
    }
};

// Runs the setters from left to right while the concrete type is still known, then returns the
// base pointer a strategy holds. With no setter the filter keeps its defaults.
template <class T, class... Args> std::shared_ptr<IPerkFilter> Filter(Args&&... set) {
    auto filter = std::make_shared<T>();
    (set(*filter), ...);
    return filter;
}

class PerkSystemFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        tiles = LevelHeroKit::MakeTiles(0.0f);
        effects = &LevelHeroKit::MakeEffectManager();
        level = LevelHeroKit::MakeLevel({{StatType::MaxHealth, 100.0f}});
        system = engine::SceneObject::Create("Perks").AddComponent<PerkSystem>();
        system->OnPerkBought += [this](BuyPerkData purchase) { bought.push_back(purchase.perkSO); };
    }

    // Appends to the system's list, whose order a roll with zero draws keeps. The fixture's perks
    // share one effect data object, so its requests mix them. A maxStack of 0 sets no limit.
    PerkSO& Perk(const std::string& name, std::vector<float> prices, int32_t maxStack = 0) {
        auto& perk = engine::CreateAsset<PerkSO>();
        perk.name(name);
        perk.priceByStack = std::move(prices);
        perk.maxStack = maxStack;
        perk.effectData = data;
        names[&perk] = name;
        system->perks.emplace_back(&perk);
        return perk;
    }

    // A null entry reads as "none". A perk that did not come from Perk() would get an empty name,
    // as the map's operator[] inserts one.
    std::vector<std::string> Names(const std::vector<PerkSO*>& perks) {
        std::vector<std::string> result;
        for (PerkSO* perk : perks)
            result.push_back(perk != nullptr ? names[perk] : "none");
        return result;
    }

    const std::vector<std::shared_ptr<CombatEffect>>* HeroEffects() {
        return EffectTestKit::EffectsOn(*effects, *level.hero);
    }

    // Declared first, hence built before and destroyed after the other members, whose raw pointers
    // do not own what they point to.
    engine::testing::World world;
    CurrencySO* tiles = nullptr;
    Corvane::RPG::CombatEffectManager* effects = nullptr;
    LevelHeroKit::Level level;
    PerkSystem* system = nullptr;
    std::shared_ptr<ProbeEffectData> data = std::make_shared<ProbeEffectData>();
    std::map<const PerkSO*, std::string> names;
    std::vector<PerkSO*> bought;
};

// The stack count picks the price and stops at the last entry: counts 0, 1, 2 and 3 give 0, 10, 20
// and 20. An empty price list counts as 0. The stacked perk is therefore free for its first
// purchase alone.
TEST_F(PerkSystemFixture, ThePriceFollowsTheStackAndTheLastPriceRepeats) {
    PerkSO& perk = Perk("Stacked", {0.0f, 10.0f, 20.0f});
    PerkSO& unpriced = Perk("Unpriced", {});
    FreePerkFilter free;
    std::vector<float> prices;
    std::vector<bool> freeBefore;
    for (int purchase = 0; purchase < 4; ++purchase) {
        // Price and filter are read before the purchase, so entry n belongs to a count of n.
        prices.push_back(system->GetPrice(&perk));
        freeBefore.push_back(free.IsValid(perk));
        system->BuyPerk(&perk, true);
    }
    EXPECT_EQ(prices, (std::vector<float>{0.0f, 10.0f, 20.0f, 20.0f}));
    EXPECT_EQ(freeBefore, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(system->GetStackCount(&perk), 4);
    EXPECT_EQ(system->GetPrice(&unpriced), 0.0f);
    EXPECT_EQ(system->GetStackCount(&unpriced), 0);
}

TEST_F(PerkSystemFixture, EachFilterAcceptsAsItsBoundsSay) {
    PerkSO& priced = Perk("Priced", {10.0f, 30.0f});
    PerkSO& free = Perk("Free", {0.0f});
    BuyablePerkFilter buyable;
    buyable._minPrice = 10.0f;
    CurrencyPerkFilter currency;
    currency._min = 10.0f;
    currency._max = 20.0f;
    TriggerCountPerkFilter trigger;
    trigger._maxTriggerCount = 1;
    // Both windows must hold, ends included. With 100 maximum health, 50 and 30 sit on the
    // percentage ends and pass; 29 and 51 lie inside 20 to 60 but fail at 0.29 and 0.51.
    PlayerCurrentHelthPerkFilter health;
    health._minHealth = 20.0f;
    health._maxHealth = 60.0f;
    health._minHealthPercent = 0.3f;
    health._maxHealthPercent = 0.5f;

    struct Case {
        float balance;
        float heroHealth;
        bool buyablePriced, buyableFree, currencyPasses, healthPasses;
    };
    // Balances 10 and 20 are the ends of the currency window and pass, while 9 and 21 fall just
    // outside. Priced costs 10 with no stacks, so it is buyable from exactly 10.
    const std::vector<Case> cases = {
        {.balance = 9.0f,
         .heroHealth = 100.0f,
         .buyablePriced = false,
         .buyableFree = false,
         .currencyPasses = false,
         .healthPasses = false},
        {.balance = 10.0f,
         .heroHealth = 50.0f,
         .buyablePriced = true,
         .buyableFree = false,
         .currencyPasses = true,
         .healthPasses = true},
        {.balance = 20.0f,
         .heroHealth = 30.0f,
         .buyablePriced = true,
         .buyableFree = false,
         .currencyPasses = true,
         .healthPasses = true},
        {.balance = 21.0f,
         .heroHealth = 29.0f,
         .buyablePriced = true,
         .buyableFree = false,
         .currencyPasses = false,
         .healthPasses = false},
        {.balance = 0.0f,
         .heroHealth = 51.0f,
         .buyablePriced = false,
         .buyableFree = false,
         .currencyPasses = false,
         .healthPasses = false},
    };
    for (const Case& c : cases) {
        tiles->value(c.balance);
        level.hero->health().currentHealth(c.heroHealth);
        SCOPED_TRACE("balance " + std::to_string(c.balance) + ", health " + std::to_string(c.heroHealth));
        EXPECT_EQ(buyable.IsValid(priced), c.buyablePriced);
        EXPECT_EQ(buyable.IsValid(free), c.buyableFree) << "a free perk is never buyable";
        EXPECT_EQ(currency.IsValid(priced), c.currencyPasses);
        EXPECT_EQ(health.IsValid(priced), c.healthPasses);
    }

    // The minimum price counts against the price of the next stack.
    tiles->value(100.0f);
    // The price of 10 is below the new minimum although 100 tiles would pay for it; one purchase
    // raises it to 30, which passes on both counts.
    buyable._minPrice = 20.0f;
    EXPECT_FALSE(buyable.IsValid(priced));
    EXPECT_TRUE(trigger.IsValid(priced));
    system->BuyPerk(&priced, true);
    EXPECT_TRUE(buyable.IsValid(priced)) << "30 at the second purchase";
    EXPECT_FALSE(trigger.IsValid(priced)) << "bought once";
    EXPECT_TRUE(trigger.IsValid(free));
}

// Perks in list order: Free, P10, P20, Max2, Prio (offered only by replacement while the balance lies in
// [50, 300]). Tiers: [0, 9] one set {3 free}; [10, 40] {2 buyable, 1 free} or {1 free}; [50, 60] {3 buyable
// of at least 1000}; [41, 49] (the last) {1 buyable of at least 20, 5 free, 1 never bought}.
class PerkRollFixture : public PerkSystemFixture {
protected:
    void SetUp() override {
        PerkSystemFixture::SetUp();
        Perk("Free", {0.0f});
        Perk("P10", {10.0f});
        Perk("P20", {20.0f});
        max2 = &Perk("Max2", {0.0f}, 2);
        PerkSO& prio = Perk("Prio", {0.0f});
        // Prio costs nothing and would pass a free filter, but a perk with prioritized filters is
        // left out of the strategies.
        prio._prioritizedFilters = {Filter<CurrencyPerkFilter>([](CurrencyPerkFilter& f) {
            f._min = 50.0f;
            f._max = 300.0f;
        })};

        const auto free = Filter<FreePerkFilter>();
        const auto buyable = Filter<BuyablePerkFilter>();
        using Strategy = PerkSystem::PerkRandomStretagy;
        using Set = PerkSystem::PerkRandomSet;
        auto tier = [](int32_t min, int32_t max, std::vector<Set> sets) {
            PerkSystem::PerkRandomTier t;
            t.minCurrency = min;
            t.maxCurrency = max;
            t.randomSets = std::move(sets);
            return t;
        };
        // Order matters: a balance that lies in no range, such as 200, is served by the last tier,
        // which here is 41 to 49. Both ends of a range belong to it.
        system->_perkRandomTiers = {
            tier(0, 9, {Set{{Strategy{free, 3}}}}),
            tier(10, 40, {Set{{Strategy{buyable, 2}, Strategy{free, 1}}}, Set{{Strategy{free, 1}}}}),
            tier(50, 60,
                 {Set{{Strategy{
                     Filter<BuyablePerkFilter>([](BuyablePerkFilter& f) { f._minPrice = 1000.0f; }), 3}}}}),
            tier(41, 49,
                 {Set{{Strategy{Filter<BuyablePerkFilter>([](BuyablePerkFilter& f) { f._minPrice = 20.0f; }),
                                1},
                       Strategy{free, 5},
                       Strategy{Filter<TriggerCountPerkFilter>(
                                    [](TriggerCountPerkFilter& f) { f._maxTriggerCount = 1; }),
                                1}}}}),
        };
    }

    PerkSO* max2 = nullptr;
};

struct RollCase {
    const char* name;
    float balance;
    int max2Bought;
    // The shuffle's draws (one per candidate), the set's, then the replacement's when there is one.
    std::vector<float> rolls;
    std::vector<std::string> expected;
};

// GoogleTest finds this through argument-dependent lookup, so a failure prints the case name
// instead of raw bytes.
void PrintTo(const RollCase& c, std::ostream* out) {
    *out << c.name;
}

class PerkRollTable : public PerkRollFixture, public ::testing::WithParamInterface<RollCase> {};

TEST_P(PerkRollTable, RollsTheTierSetAndReplacement) {
    const RollCase& c = GetParam();
    for (int i = 0; i < c.max2Bought; ++i)
        system->BuyPerk(max2, true);
    tiles->value(c.balance);
    // Five candidates need five shuffle draws plus one for the set; Max2 at its limit leaves four,
    // hence five draws in that case.
    engine::Random::Script(c.rolls);
    EXPECT_EQ(Names(system->RollPerks()), c.expected);
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 0u) << "every scripted draw made";
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
}

// Zero draws keep list order and pick the first set; a leading 0.99 moves Free behind Max2. At 200
// the last tier yields P20, Free, Max2, Free: five free perks are asked for and two exist, and the
// last strategy may repeat a perk taken earlier. The draw 0.5 over four entries is index 2, so
// Prio replaces Max2. At 55 the strategies find nothing, so Prio stands alone without a
// replacement draw.
INSTANTIATE_TEST_SUITE_P(
    Rolls, PerkRollTable,
    ::testing::Values(
        RollCase{"LowBalanceOffersTheFreeOnes", 5.0f, 0, {0, 0, 0, 0, 0, 0}, {"Free", "Max2"}},
        RollCase{"LowerEndOfATierIsInside", 10.0f, 0, {0, 0, 0, 0, 0, 0}, {"P10", "Free"}},
        RollCase{"UpperEndOfATierIsInside", 40.0f, 0, {0, 0, 0, 0, 0, 0}, {"P10", "P20", "Free"}},
        RollCase{"TheShuffleOrdersTheCandidates", 20.0f, 0, {0.99f, 0, 0, 0, 0, 0.99f}, {"Max2"}},
        RollCase{
            "AStrategyPassesOverPrioritizedPerks", 20.0f, 0, {0.99f, 0, 0, 0, 0, 0}, {"P10", "P20", "Max2"}},
        RollCase{"MaxStackReachedIsNoLongerRolled", 5.0f, 2, {0, 0, 0, 0, 0}, {"Free"}},
        RollCase{"OutsideEveryTierTheLastWithReplacementAndRepeats",
                 200.0f,
                 0,
                 {0, 0, 0, 0, 0, 0, 0.5f},
                 {"P20", "Free", "Prio", "Free"}},
        RollCase{"InsideTheLastTierWithoutReplacement",
                 45.0f,
                 0,
                 {0, 0, 0, 0, 0, 0},
                 {"P20", "Free", "Max2", "Free"}},
        RollCase{
            "NothingFromTheStrategiesLeavesThePrioritizedAlone", 55.0f, 0, {0, 0, 0, 0, 0, 0}, {"Prio"}}),
    [](const ::testing::TestParamInfo<RollCase>& param) { return std::string(param.param.name); });

// Both failures give an empty list and one error. The log is cumulative, so the second brings the
// count to 2.
TEST_F(PerkSystemFixture, NoTierOrNoSetRollsNothingAndSaysSo) {
    Perk("Free", {0.0f});
    EXPECT_TRUE(system->RollPerks().empty());
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).size(), 1u);

    system->_perkRandomTiers = {PerkSystem::PerkRandomTier{}};
    engine::Random::Script({0});
    EXPECT_TRUE(system->RollPerks().empty());
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).size(), 2u);
}

// The first price of 10 leaves 5 of 15 tiles, and the second price of 12 is then out of reach. The
// effect is requested once, under By_System with owner -1.
TEST_F(PerkSystemFixture, APaidPurchaseSpendsAndPutsTheEffectOnTheHero) {
    PerkSO& perk = Perk("P10", {10.0f, 12.0f});
    tiles->value(15.0f);
    system->BuyPerk(&perk, false);
    EXPECT_FLOAT_EQ(tiles->value(), 5.0f);
    EXPECT_EQ(bought, (std::vector<PerkSO*>{&perk}));
    EXPECT_EQ(system->GetStackCount(&perk), 1);
    ASSERT_NE(HeroEffects(), nullptr);
    EXPECT_EQ(HeroEffects()->size(), 1u);
    ASSERT_EQ(data->requests.size(), 1u);
    EXPECT_EQ(data->requests[0], std::make_pair(CombatEffectTag::By_System, -1));
    EXPECT_TRUE(system->tempEffects().empty()) << "a lasting perk";

    // 12 now, 5 left: nothing at all happens.
    system->BuyPerk(&perk, false);
    EXPECT_FLOAT_EQ(tiles->value(), 5.0f);
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(system->GetStackCount(&perk), 1);
    EXPECT_EQ(HeroEffects()->size(), 1u);

    // Skipping the check gives it without spending.
    system->BuyPerk(&perk, true);
    EXPECT_FLOAT_EQ(tiles->value(), 5.0f);
    EXPECT_EQ(bought.size(), 2u);
    EXPECT_EQ(system->GetStackCount(&perk), 2);
}

TEST_F(PerkSystemFixture, TemporaryEffectsAreClearedAndTheClearGoesOnPastADetachedOne) {
    // Empty price lists make both perks free, so purchases that do check the balance pass with 0
    // tiles.
    PerkSO& lasting = Perk("Lasting", {});
    PerkSO& temp = Perk("Temp", {});
    temp.isTemp = true;
    system->BuyPerk(&temp, false);
    system->BuyPerk(&lasting, false);
    system->BuyPerk(&temp, false);
    ASSERT_EQ(system->tempEffects().size(), 2u);
    ASSERT_EQ(HeroEffects()->size(), 3u);

    // The first one is gone already: the manager reports it and the second still goes.
    effects->RemoveEffect(level.hero, system->tempEffects()[0].get());
    // The direct removal left the system's own list at two entries. The clear logs one error for
    // the missing effect, removes the other and leaves the hero with the lasting one.
    system->ClearAllTempEffect();
    EXPECT_TRUE(system->tempEffects().empty());
    ASSERT_NE(HeroEffects(), nullptr);
    ASSERT_EQ(HeroEffects()->size(), 1u);
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(system->GetStackCount(&temp), 2) << "stacks stay for the level";
}

} // namespace
