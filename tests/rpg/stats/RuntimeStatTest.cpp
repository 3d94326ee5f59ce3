/*
 * Checks how a stat computes its value, when it notifies, and how stats and modifiers go back to
 * their pools. The value is (base + flats) * (1 + percentages) * factors, summed in float in list
 * order, so the table-driven cases replay adds and removes and compare exact bits. The other tests
 * work on single stats: they record old and new values through onValueChanged, compare modifier
 * lists by instance and count free pool objects. The pools are shared by the tests, so counts are
 * compared with one taken shortly before and not with fixed numbers.
 */
#include "rpg/stats/RuntimeStat.h"
#include "rpg/RpgTypes.h"
#include "rpg/stats/StatModifier.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using Corvane::RPG::RuntimeStat;
using Corvane::RPG::StatModifier;
using Corvane::RPG::StatModifierType;
using Corvane::RPG::StatType;

namespace {

using Changed = RuntimeStat::Changed;
constexpr StatModifierType k_Flat = StatModifierType::Flat;
constexpr StatModifierType k_Percent = StatModifierType::PercentageAdditive;
constexpr StatModifierType k_Factor = StatModifierType::Multiplicative;

struct Mod {
    StatModifierType type;
    float value;
};
// One step of a case: add or remove the case's modifier with that index.
struct Op {
    bool add;
    // Used without a range check, so it has to be a valid position in the case's modifiers. An add
    // and a remove with the same index mean the same instance.
    int index;
};

struct FormulaCase {
    const char* name;
    float base;
    std::vector<Mod> modifiers;
    // Applied from first to last. The list order they leave decides the order of the float sums,
    // and a modifier that no step adds takes no part.
    std::vector<Op> ops;
    float expected; // exact bits
};

// Adds in table order: AddAll(3) gives adds of 0, 1 and 2. The count must not exceed the number of
// modifiers in the case.
std::vector<Op> AddAll(int count) {
    std::vector<Op> ops;
    for (int i = 0; i < count; ++i)
        ops.push_back({true, i});
    return ops;
}

// The modifiers 1.3, 0.35 and 0.3 as percentages give different float sums forwards and backwards,
// and an evaluation in double, or with the factors taken into (1 + P) first, gives yet other values.
const std::vector<Mod> k_Ordered = {{k_Percent, 1.3f}, {k_Percent, 0.35f}, {k_Flat, 1.3f},
                                    {k_Percent, 0.3f}, {k_Factor, 0.6f},   {k_Factor, 1.2f},
                                    {k_Percent, 0.5f}, {k_Factor, 0.0f}};

// Base 10 with flat 5, percentages 0.5 and -0.2 and factor 2 gives (10 + 5) * 1.3 * 2 = 39,
// whichever kind is added first. Two percentages of 0.1 scale 100 by 1.2 and not by 1.21; the
// expected value is one float step above 120 because of rounding. Some cases copy k_Ordered, which
// works because the objects of one source file are initialised from top to bottom; placed above
// it, this table would read a list that is not built yet.
const std::vector<FormulaCase> k_FormulaCases = {
    {"NoModifiersGiveTheBase", 7.25f, {}, {}, 7.25f},
    {"FlatPercentagesAndFactor",
     10.0f,
     {{k_Flat, 5.0f}, {k_Percent, 0.5f}, {k_Percent, -0.2f}, {k_Factor, 2.0f}},
     AddAll(4),
     39.0f},
    {"SameModifiersFactorFirst",
     10.0f,
     {{k_Factor, 2.0f}, {k_Percent, -0.2f}, {k_Flat, 5.0f}, {k_Percent, 0.5f}},
     AddAll(4),
     39.0f},
    {"PercentagesAddBeforeScaling",
     100.0f,
     {{k_Percent, 0.1f}, {k_Percent, 0.1f}},
     AddAll(2),
     0x1.e00002p+6f},
    {"FactorsCompound",
     100.0f,
     {{k_Factor, 1.1f}, {k_Factor, 1.1f}, {k_Factor, 1.1f}},
     AddAll(3),
     0x1.0a3334p+7f},
    {"FlatAloneOnZeroBase", 0.0f, {{k_Flat, 3.0f}}, AddAll(1), 3.0f},
    {"PercentageAloneOnZeroBase", 0.0f, {{k_Percent, 0.5f}}, AddAll(1), 0.0f},
    {"ZeroFactorWins", 10.0f, {{k_Flat, 5.0f}, {k_Factor, 0.0f}, {k_Percent, 0.5f}}, AddAll(3), 0.0f},
    {"RemovingTheZeroFactorRestores",
     10.0f,
     {{k_Flat, 5.0f}, {k_Factor, 0.0f}, {k_Percent, 0.5f}},
     {{true, 0}, {true, 1}, {true, 2}, {false, 1}},
     22.5f},
    // Single precision: 1e8 + 1 is 1e8 again, so the 1 is lost only when it comes before the -1e8.
    {"FlatsSumInFloatInListOrder", 0.0f, {{k_Flat, 1e8f}, {k_Flat, 1.0f}, {k_Flat, -1e8f}}, AddAll(3), 0.0f},
    {"FlatsInAnotherOrder",
     0.0f,
     {{k_Flat, 1e8f}, {k_Flat, 1.0f}, {k_Flat, -1e8f}},
     {{true, 0}, {true, 2}, {true, 1}},
     1.0f},
    {"PercentagesForwards",
     6.0f,
     k_Ordered,
     {{true, 0}, {true, 1}, {true, 2}, {true, 3}, {true, 4}, {true, 5}},
     0x1.f02a9ep+3f},
    {"PercentagesBackwards",
     6.0f,
     k_Ordered,
     {{true, 3}, {true, 1}, {true, 0}, {true, 2}, {true, 4}, {true, 5}},
     0x1.f02a9ap+3f},
    // Removals keep the order of the rest.
    {"RemovalsKeepTheOrderOfTheRest",
     6.0f,
     k_Ordered,
     {{true, 6},
      {true, 0},
      {true, 7},
      {true, 1},
      {true, 2},
      {true, 3},
      {false, 6},
      {true, 4},
      {false, 7},
      {true, 5}},
     0x1.f02a9ep+3f},
    {"RemovalsThenBackwards",
     6.0f,
     k_Ordered,
     {{true, 0},
      {true, 6},
      {true, 3},
      {false, 0},
      {true, 1},
      {true, 0},
      {false, 6},
      {true, 2},
      {true, 4},
      {true, 5}},
     0x1.f02a9ap+3f},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormulaCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const FormulaCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state: the test body builds a new stat and new modifiers for each case.
class StatFormula : public ::testing::TestWithParam<FormulaCase> {};

} // namespace

TEST_P(StatFormula, ValueIsExactInSinglePrecision) {
    const FormulaCase& c = GetParam();
    // All modifiers of the case are made up front, so that a later remove step can pass the very
    // pointer that an earlier step added.
    std::vector<std::shared_ptr<StatModifier>> modifiers;
    for (const Mod& m : c.modifiers)
        modifiers.push_back(StatModifier::Create(StatType::AttackDamage, m.type, m.value));
    const auto stat = RuntimeStat::Create(StatType::AttackDamage, c.base);
    // In RemovalsKeepTheOrderOfTheRest the list grows to 6, 0, 7, 1, 2, 3. Without 6 and 7, and
    // with 4 and 5 appended, it ends as 0 to 5, the order of PercentagesForwards, hence the same
    // expected bits. A removal that filled the gap with the last element would bring 3 to the
    // front and change the order of the sum.
    for (const Op& op : c.ops) {
        if (op.add)
            stat->AddModifier(modifiers[static_cast<std::size_t>(op.index)]);
        else
            stat->RemoveModifier(modifiers[static_cast<std::size_t>(op.index)]);
    }
    const float value = stat->value();
    // Bits are compared because a tolerance would hide what the cases are about: the forward and
    // backward results, 0x1.f02a9ep+3 and 0x1.f02a9ap+3, lie only two float steps apart. It also
    // tells 0.0 from -0.0, which a float comparison takes as equal.
    EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(c.expected))
        << value << " expected " << c.expected;
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, StatFormula, ::testing::ValuesIn(k_FormulaCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RuntimeStat, ModifierOfAnUnknownKindIsIgnored) {
    const auto stat = RuntimeStat::Create(StatType::Defense, 4.0f);
    // The value 100 would show up in any of the three roles: as a flat the result would be 105, as
    // a percentage 505 and as a factor 500. Only 4 + 1 = 5 means that it was skipped.
    stat->AddModifier(StatModifier::Create(StatType::Defense, static_cast<StatModifierType>(7), 100.0f));
    stat->AddModifier(StatModifier::Create(StatType::Defense, k_Flat, 1.0f));
    EXPECT_EQ(stat->value(), 5.0f);
}

TEST(RuntimeStat, CreateTakesTheGivenModifiersWithoutNotifying) {
    const std::vector<std::shared_ptr<StatModifier>> given = {
        StatModifier::Create(StatType::MaxHealth, k_Flat, 5.0f),
        StatModifier::Create(StatType::MaxHealth, k_Factor, 2.0f)};
    const auto stat = RuntimeStat::Create(StatType::MaxHealth, 10.0f, given);
    EXPECT_EQ(stat->statType(), StatType::MaxHealth);
    EXPECT_EQ(stat->baseValue(), 10.0f);
    // The elements are shared pointers, so this asks for the same instances in the given order,
    // not for equal copies.
    EXPECT_EQ(stat->statModifiers(), given);
    // (10 + 5) * 2 = 30, so modifiers passed to Create count just like added ones.
    EXPECT_EQ(stat->value(), 30.0f);
}

// --- notification ---------------------------------------------------------------------------------

namespace {

// Keeps each notification as a pair of old and new value, in the order of arrival.
struct Recorder {
    std::vector<std::pair<float, float>> calls;
    void Attach(RuntimeStat& stat) {
        // The handler holds a plain pointer to this recorder, so the recorder must neither move
        // nor die while the stat can still notify it.
        stat.onValueChanged.Add([this](Changed c) { calls.emplace_back(c.oldValue(), c.newValue()); });
    }
};

} // namespace

TEST(RuntimeStatNotification, AddThenRemoveNotifiesTwiceWithOldAndNewValue) {
    const auto stat = RuntimeStat::Create(StatType::AttackDamage, 10.0f);
    Recorder recorder;
    recorder.Attach(*stat);
    const auto modifier = StatModifier::Create(StatType::AttackDamage, k_Flat, 5.0f);
    stat->AddModifier(modifier);
    stat->RemoveModifier(modifier);
    // The new value of the first call is the old value of the second, so the stat reports the
    // value from just before each change.
    const std::vector<std::pair<float, float>> expected = {{10.0f, 15.0f}, {15.0f, 10.0f}};
    EXPECT_EQ(recorder.calls, expected);
}

// Handlers are called once per operation, not once per removed modifier and not only when the
// value differs. Each case starts from base 10 with two flats of 1, thus from 12; removing both
// gives a single call from 12 to 10.
TEST(RuntimeStatNotification, EveryChangingOperationNotifiesOnceEvenWithoutChange) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the stat and the
        // modifier that was never added come in as arguments.
        void (*operation)(RuntimeStat&, const std::shared_ptr<StatModifier>& absent);
        std::pair<float, float> expected;
    };
    const std::vector<Case> cases = {
        {"remove absent",
         [](RuntimeStat& s, const auto& absent) { s.RemoveModifier(absent); },
         {12.0f, 12.0f}},
        {"remove all", [](RuntimeStat& s, const auto&) { s.RemoveAllModifiers(); }, {12.0f, 10.0f}},
        {"remove by unknown source",
         [](RuntimeStat& s, const auto& absent) { s.RemoveAllModifiersFromSource(absent.get()); },
         {12.0f, 12.0f}},
        {"same base", [](RuntimeStat& s, const auto&) { s.baseValue(10.0f); }, {12.0f, 12.0f}},
        {"new base", [](RuntimeStat& s, const auto&) { s.baseValue(20.0f); }, {12.0f, 22.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto stat = RuntimeStat::Create(StatType::AttackDamage, 10.0f);
        stat->AddModifier(StatModifier::Create(StatType::AttackDamage, k_Flat, 1.0f));
        stat->AddModifier(StatModifier::Create(StatType::AttackDamage, k_Flat, 1.0f));
        // Attached after the two adds, so their notifications are not counted.
        Recorder recorder;
        recorder.Attach(*stat);
        // The absent modifier is worth 100, so any effect it had on the value would be plain to
        // see. The unknown-source case uses its address as a source that no modifier in the list
        // carries.
        c.operation(*stat, StatModifier::Create(StatType::AttackDamage, k_Flat, 100.0f));
        // Stops here on a wrong count, since the next line reads the first element.
        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0], c.expected);
    }
}

TEST(RuntimeStat, RemoveModifierTakesTheFirstOccurrenceOfThatVeryInstance) {
    const auto stat = RuntimeStat::Create(StatType::AttackDamage, 0.0f);
    const auto twice = StatModifier::Create(StatType::AttackDamage, k_Flat, 2.0f);
    const auto equal = StatModifier::Create(StatType::AttackDamage, k_Flat, 2.0f);
    stat->AddModifier(twice);
    stat->AddModifier(equal);
    stat->AddModifier(twice);
    stat->RemoveModifier(twice);
    // The list was twice, equal, twice. Removing the last occurrence would leave twice, equal, and
    // removing each occurrence would leave equal alone.
    const RuntimeStat::ModifierList expected = {equal, twice};
    EXPECT_EQ(stat->statModifiers(), expected);
}

namespace {

// A source with two bases: a removal through either base finds the modifiers added through the other.
struct EffectBase {
    virtual ~EffectBase() = default;
    int a = 0;
};
struct Listener {
    virtual ~Listener() = default;
    int b = 0;
};
// Both bases have data of their own, so the EffectBase and Listener pointers to one object hold
// different addresses. Comparing those addresses as they are would miss modifiers added through
// the other base.
struct TwoBasedEffect : EffectBase, Listener {};

} // namespace

// The modifiers of the effect stand between others in the list a, other, b, none, so the test also
// shows that the rest keeps its order.
TEST(RuntimeStat, RemovalBySourceTakesEveryModifierOfThatSourceOnly) {
    TwoBasedEffect effect;
    int otherSource = 0;
    const auto stat = RuntimeStat::Create(StatType::FireRate, 1.0f);
    const auto a =
        StatModifier::Create(StatType::FireRate, k_Flat, 1.0f, static_cast<const EffectBase*>(&effect));
    const auto other = StatModifier::Create(StatType::FireRate, k_Flat, 10.0f, &otherSource);
    const auto b =
        StatModifier::Create(StatType::FireRate, k_Flat, 2.0f, static_cast<const Listener*>(&effect));
    const auto none = StatModifier::Create(StatType::FireRate, k_Flat, 100.0f);
    for (const auto& m : {a, other, b, none})
        stat->AddModifier(m);
    // Taken before the removal, to show that dropping modifiers from a stat does not return them
    // to the pool; that stays the owner's task.
    const int free = StatModifier::pool().countInactive();
    stat->RemoveAllModifiersFromSource(static_cast<const Listener*>(&effect));
    EXPECT_EQ(stat->statModifiers(), (RuntimeStat::ModifierList{other, none}));
    // The removed pooled modifiers still belong to their owner and work.
    EXPECT_TRUE(a->isFromPool());
    EXPECT_EQ(a->value(), 1.0f);
    EXPECT_EQ(StatModifier::pool().countInactive(), free);
    // A null source removes the modifiers that have none.
    stat->RemoveAllModifiersFromSource(nullptr);
    EXPECT_EQ(stat->statModifiers(), (RuntimeStat::ModifierList{other}));
}

// Release leaves the handlers on the pooled object and Create resets them, so a reused stat never
// calls the handlers of its previous user.
TEST(RuntimeStat, CreateReplacesTheHandlersReleaseKeepsThemUntilThen) {
    const auto stat = RuntimeStat::Create(StatType::AttackDamage, 1.0f);
    int calls = 0;
    stat->onValueChanged.Add([&calls](Changed) { ++calls; });
    RuntimeStat::Release(stat, false);
    EXPECT_EQ(stat->onValueChanged.HandlerCount(), 2u); // the empty one and ours
    const auto again = RuntimeStat::Create(StatType::Defense, 2.0f);
    ASSERT_EQ(again, stat); // last in, first out
    // This changes the base from 2 to 3 and would raise calls to 1 if the old handler were still
    // attached.
    again->baseValue(3.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(again->onValueChanged.HandlerCount(), 1u);
    EXPECT_EQ(again->statType(), StatType::Defense);
    EXPECT_TRUE(again->statModifiers().empty());
}

// --- pools ----------------------------------------------------------------------------------------

TEST(RuntimeStatRelease, ReleasesOnlyPooledModifiersAndOnlyOnRequest) {
    // The copy below does not come from the pool, so giving it back changes no count. It is used
    // in both rounds of the loop.
    const StatModifier assetHeld; // a template as an asset holds it
    const auto held = std::make_shared<StatModifier>(assetHeld);
    for (bool releaseModifiers : {false, true}) {
        SCOPED_TRACE(releaseModifiers);
        const auto pooled = StatModifier::Create(StatType::MaxHealth, k_Flat, 1.0f);
        const auto stat = RuntimeStat::Create(StatType::MaxHealth, 0.0f);
        stat->AddModifier(pooled);
        stat->AddModifier(held);
        const int freeBefore = StatModifier::pool().countInactive();
        RuntimeStat::Release(stat, releaseModifiers);
        EXPECT_TRUE(stat->statModifiers().empty());
        // The stat holds two modifiers, but at most one is added to the pool: the held one is
        // passed over even when the release of modifiers is asked for.
        EXPECT_EQ(StatModifier::pool().countInactive(), freeBefore + (releaseModifiers ? 1 : 0));
        EXPECT_FALSE(held->isFromPool());
        // Whatever was released, the pooled modifier can be given back exactly once.
        if (!releaseModifiers) StatModifier::Release(pooled);
        // By now the modifier has been returned in either round, by the stat or by the line above,
        // so another return must throw.
        EXPECT_THROW(StatModifier::Release(pooled), engine::InvalidOperationError);
    }
}

// A second return has to throw before it touches the pool. If the same object were listed as free
// twice, two later Create calls could hand it to two owners.
TEST(StatPools, GivingBackTwiceIsRefusedAndCountsStay) {
    const auto modifier = StatModifier::Create(StatType::MaxHealth, k_Flat, 1.0f);
    StatModifier::Release(modifier);
    const int free = StatModifier::pool().countInactive();
    EXPECT_THROW(StatModifier::Release(modifier), engine::InvalidOperationError);
    EXPECT_EQ(StatModifier::pool().countInactive(), free);

    const auto stat = RuntimeStat::Create(StatType::MaxHealth, 1.0f);
    RuntimeStat::Release(stat, false);
    const int freeStats = RuntimeStat::pool().countInactive();
    EXPECT_THROW(RuntimeStat::Release(stat, false), engine::InvalidOperationError);
    EXPECT_EQ(RuntimeStat::pool().countInactive(), freeStats);

    // Asset-held modifiers never enter the pool, however often they are given back.
    const auto held = std::make_shared<StatModifier>();
    // Unlike a pooled modifier, this one may be given back repeatedly without an exception, and
    // the count from above still holds.
    StatModifier::Release(held);
    StatModifier::Release(held);
    EXPECT_EQ(StatModifier::pool().countInactive(), free);
}

TEST(StatPools, ARefusedModifierDoesNotKeepTheStatOrTheOthersOut) {
    const auto first = StatModifier::Create(StatType::MaxHealth, k_Flat, 1.0f);
    const auto released = StatModifier::Create(StatType::MaxHealth, k_Flat, 2.0f);
    const auto last = StatModifier::Create(StatType::MaxHealth, k_Flat, 3.0f);
    StatModifier::Release(released); // its owner gave it back already
    // The stat lists a modifier that already lies in the pool, which is what a stat is left with
    // when an owner returns one too early.
    const auto stat = RuntimeStat::Create(StatType::MaxHealth, 0.0f, std::vector{first, released, last});
    const int freeStats = RuntimeStat::pool().countInactive();
    const int freeModifiers = StatModifier::pool().countInactive();
    // The exception comes out only after the rest is done: the stat itself is returned, and so are
    // first and last, hence + 1 and + 2. Stopping at the refused modifier would keep last out of
    // the pool.
    EXPECT_THROW(RuntimeStat::Release(stat, true), engine::InvalidOperationError);
    EXPECT_EQ(RuntimeStat::pool().countInactive(), freeStats + 1);
    EXPECT_EQ(StatModifier::pool().countInactive(), freeModifiers + 2);
    EXPECT_TRUE(stat->statModifiers().empty());
}

TEST(StatPools, ModifierPoolHandsOutTheLastReturnedAndMarksItsOwn) {
    const int owner = 0;
    const auto a = StatModifier::Create(StatType::DodgeChance, k_Percent, 0.1f, &owner);
    EXPECT_TRUE(a->isFromPool());
    EXPECT_EQ(a->source(), &owner);
    const int made = StatModifier::pool().countAll();
    StatModifier::Release(a);
    // Clone takes its object from the same pool as Create. The copied defaults must overwrite what
    // the previous use left, here DodgeChance and the owner's address.
    const auto b = StatModifier::Clone(StatModifier());
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->statType(), StatType::MaxHealth);
    EXPECT_EQ(b->source(), nullptr);
    // The total is unchanged, so the clone reused the returned object and no new one was made.
    EXPECT_EQ(StatModifier::pool().countAll(), made);
}
