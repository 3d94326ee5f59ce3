/*
 * Drives a table of runtime stats through adding, removing, contributor and pooling calls, and
 * compares values, notifications and pool counts with what is expected. FixedContributor feeds
 * bases and modifiers in through generators, while Journal subscribes to the table and then to
 * each stat the table announces, so that both kinds of event land in one ordered list of strings.
 * Tables, stats and modifiers come from Create and go back through Release, and a second Release
 * of the same object throws. The pools are reached through static functions and are shared by the
 * tests, so pool counts are compared with a figure read earlier in the same test.
 */
#include "rpg/stats/EntityStats.h"
#include "engine/base/Enum.h"
#include "engine/base/NumberText.h"
#include "rpg/stats/IStatContributor.h"
#include "rpg/stats/RuntimeStat.h"
#include "rpg/stats/StatModifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using Corvane::RPG::EntityStats;
using Corvane::RPG::Generator;
using Corvane::RPG::IStatContributor;
using Corvane::RPG::RuntimeStat;
using Corvane::RPG::StatModifier;
using Corvane::RPG::StatModifierType;
using Corvane::RPG::StatType;

namespace {

// A contributor with fixed base pairs and modifiers.
class FixedContributor : public IStatContributor {
public:
    // The same stat type may appear more than once; the table adds such entries up.
    std::vector<BaseValueStat> bases;
    // Each enumeration hands out these same shared objects, not fresh ones, so a modifier can be
    // named later through this list to remove it.
    std::vector<std::shared_ptr<StatModifier>> modifiers;

    // A coroutine that reads the member vector as it is advanced, so the contributor must outlive
    // the generator and its vector must not change during the enumeration.
    Generator<BaseValueStat> GetBaseValueStats() const override {
        for (const auto& pair : bases)
            co_yield pair;
    }
    Generator<std::shared_ptr<StatModifier>> GetStatModifiers() const override {
        for (const auto& modifier : modifiers)
            co_yield modifier;
    }
};

// Every notification of a table, and of each stat it holds, in the order raised.
class Journal {
public:
    // Entries read "stat <type>", "value <old>-><new>", "added <value>" or "removed <value>". A
    // test may clear the list to drop what its setup raised.
    std::vector<std::string> lines;

    // The handlers capture this journal and the table by reference and are not taken off again, so
    // both must be alive whenever the table or a followed stat raises an event.
    void Attach(EntityStats& stats) {
        stats.onStatChanged.Add([this, &stats](StatType type) {
            lines.push_back("stat " + engine::EnumText(type));
            // Follow every stat the table holds, once, as a screen would.
            const auto stat = stats.GetStat(type);
            // GetStat gives null for a type the table does not hold, so the pointer is tested
            // first. The insert succeeds only the first time a stat is seen; without that guard
            // each further "stat" notification would add another handler, and one change would be
            // logged several times.
            if (stat && m_Followed.insert(stat.get()).second) {
                stat->onValueChanged.Add([this](RuntimeStat::Changed c) {
                    lines.push_back("value " + engine::ToText(c.oldValue()) + "->" +
                                    engine::ToText(c.newValue()));
                });
            }
        });
        stats.onModifierAdded.Add([this](const std::shared_ptr<StatModifier>& m) {
            lines.push_back("added " + engine::ToText(m->value()));
        });
        stats.onModifierRemoved.Add([this](const std::shared_ptr<StatModifier>& m) {
            lines.push_back("removed " + engine::ToText(m->value()));
        });
    }

private:
    // Holds raw pointers used only as identities. They do not keep a stat alive.
    std::set<const RuntimeStat*> m_Followed;
};

// With no source given the modifier belongs to nobody, so removal by some other source leaves it
// in place.
std::shared_ptr<StatModifier> Flat(StatType type, float value, const void* source = nullptr) {
    return StatModifier::Create(type, StatModifierType::Flat, value, source);
}

} // namespace

// The first "stat Defense" is the new stat appearing with value 0. It has to come before the
// modifier takes effect, since that is the moment the journal starts to follow the stat; otherwise
// "value 0->3" would be missing. The second one follows the modifier itself.
TEST(EntityStatsNotification, ModifierOnAMissingStatInExactOrder) {
    const auto stats = EntityStats::Create({});
    Journal journal;
    journal.Attach(*stats);
    stats->AddModifier(Flat(StatType::Defense, 3.0f), true);
    const std::vector<std::string> expected = {"stat Defense", "value 0->3", "added 3", "stat Defense"};
    EXPECT_EQ(journal.lines, expected);
}

TEST(EntityStatsNotification, OperationsRaiseWhatTheyPromise) {
    // The operation is a plain function pointer, so the lambdas below capture nothing and get the
    // modifier already on the table through the held parameter.
    struct Case {
        const char* name;
        void (*operation)(EntityStats&, const std::shared_ptr<StatModifier>& held);
        std::vector<std::string> expected;
    };
    // Each case starts with MaxHealth at 10 + 5 = 15 and AttackRange at 1. Adding 2 gives 15->17
    // and removing held gives 15->10. The flag silences the table's own events but not the stat's
    // value event. Removal by a source raises a value and a stat event for both stats even when
    // nothing matches, hence 15->15 and 1->1.
    const std::vector<Case> cases = {
        {"add with notify",
         [](EntityStats& s, const auto&) { s.AddModifier(Flat(StatType::MaxHealth, 2.0f), true); },
         {"value 15->17", "added 2", "stat MaxHealth"}},
        {"add without notify",
         [](EntityStats& s, const auto&) { s.AddModifier(Flat(StatType::MaxHealth, 2.0f), false); },
         {"value 15->17"}},
        {"remove with notify",
         [](EntityStats& s, const auto& held) { s.RemoveModifier(held, true); },
         {"value 15->10", "removed 5", "stat MaxHealth"}},
        {"remove without notify",
         [](EntityStats& s, const auto& held) { s.RemoveModifier(held, false); },
         {"value 15->10"}},
        {"remove of a stat the table lacks",
         [](EntityStats& s, const auto&) { s.RemoveModifier(Flat(StatType::FireRate, 1.0f), true); },
         {}},
        {"remove by a source that added nothing",
         [](EntityStats& s, const auto&) { s.RemoveAllModifiersFromSource(&s); },
         {"value 15->15", "stat MaxHealth", "value 1->1", "stat AttackRange"}},
        {"remove stat",
         [](EntityStats& s, const auto&) { s.RemoveStat(StatType::AttackRange, true, true); },
         {"stat AttackRange"}},
        {"remove an absent stat",
         [](EntityStats& s, const auto&) { EXPECT_FALSE(s.RemoveStat(StatType::Defense, true, true)); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedContributor contributor;
        contributor.bases = {{StatType::MaxHealth, 10.0f}, {StatType::AttackRange, 1.0f}};
        const auto stats = EntityStats::Create({&contributor});
        // Has a null source, so the case that removes by the table's address does not match it.
        const auto held = Flat(StatType::MaxHealth, 5.0f);
        stats->AddModifier(held, false);
        Journal journal;
        // Attaching alone follows no stat, since the two stats were announced before the journal
        // was there. Announcing them by hand makes the journal subscribe to them, and the clear
        // below drops those two entries so that only the operation's events remain.
        journal.Attach(*stats);
        // Follow the existing stats from the start.
        stats->NotifyStatChangedEvent(StatType::MaxHealth);
        stats->NotifyStatChangedEvent(StatType::AttackRange);
        journal.lines.clear();
        c.operation(*stats, held);
        EXPECT_EQ(journal.lines, c.expected);
    }
}

// The stat appears at 0, then each base entry raises its value change and a stat event whatever
// the flag says: 0->100, then 100->120. The modifier's 120->121 is raised by the stat itself, and
// only the "added 1" and the stat event after it depend on notify.
TEST(EntityStatsNotification, ContributorBasesAlwaysNotifyModifiersFollowTheFlag) {
    FixedContributor contributor;
    contributor.bases = {{StatType::MaxHealth, 100.0f}, {StatType::MaxHealth, 20.0f}};
    contributor.modifiers = {Flat(StatType::MaxHealth, 1.0f)};
    for (bool notify : {true, false}) {
        SCOPED_TRACE(notify);
        const auto stats = EntityStats::Create({});
        Journal journal;
        journal.Attach(*stats);
        stats->AddStatContributor(&contributor, notify);
        std::vector<std::string> expected = {"stat MaxHealth", "value 0->100",   "stat MaxHealth",
                                             "value 100->120", "stat MaxHealth", "value 120->121"};
        if (notify) {
            expected.push_back("added 1");
            expected.push_back("stat MaxHealth");
        }
        EXPECT_EQ(journal.lines, expected);
        // Both passes share one modifier object, so it is taken off this table before the next
        // pass puts it on another.
        stats->RemoveModifier(contributor.modifiers[0], false);
    }
}

// The second argument is a fallback for a stat the table lacks. Reading it returns 5 and leaves
// the table empty, so a lookup cannot change which stats exist.
TEST(EntityStats, ReadsNeverAddAStat) {
    const auto stats = EntityStats::Create({});
    EXPECT_EQ(stats->GetStatValue(StatType::AttackRange, 5.0f), 5.0f);
    EXPECT_EQ(stats->GetStat(StatType::AttackRange), nullptr);
    EXPECT_EQ(stats->runtimeStats().size(), 0u);
}

// The fallback of -1 tells a missing stat from one that is present at zero. Defense is 0 + 3 = 3;
// DodgeChance exists too, but 50% on top of a base of 0 is still 0.
TEST(EntityStats, AModifierCreatesItsMissingStatWithBaseZero) {
    const auto stats = EntityStats::Create({});
    stats->AddModifier(Flat(StatType::Defense, 3.0f), true);
    stats->AddModifier(
        StatModifier::Create(StatType::DodgeChance, StatModifierType::PercentageAdditive, 0.5f), true);
    EXPECT_EQ(stats->GetStatValue(StatType::Defense, -1.0f), 3.0f);
    EXPECT_EQ(stats->GetStatValue(StatType::DodgeChance, -1.0f), 0.0f);
    EXPECT_EQ(stats->GetStat(StatType::Defense)->baseValue(), 0.0f);
}

// The second contributor is a copy of the first with a modifier added, so MaxHealth gets 100 twice
// and ends at 200. The null entry between them must not stop the second from being read.
TEST(EntityStats, ContributorBasesAddUpAndNullOnesAreSkipped) {
    FixedContributor first;
    first.bases = {{StatType::MaxHealth, 100.0f}};
    FixedContributor second = first;
    second.modifiers = {Flat(StatType::AttackDamage, 4.0f)};
    const auto stats = EntityStats::Create({&first, nullptr, &second});
    EXPECT_EQ(stats->GetStat(StatType::MaxHealth)->baseValue(), 200.0f);
    EXPECT_EQ(stats->GetStatValue(StatType::AttackDamage, 0.0f), 4.0f);
    // Stats in the order they appeared.
    std::vector<StatType> order;
    for (const auto& [type, stat] : stats->runtimeStats())
        order.push_back(type);
    // AttackDamage has no base entry and comes into being through its modifier, after the bases of
    // both contributors, so it stands last.
    EXPECT_EQ(order, (std::vector<StatType>{StatType::MaxHealth, StatType::AttackDamage}));
}

TEST(EntityStats, InitializeDropsTheOldStats) {
    FixedContributor contributor;
    contributor.bases = {{StatType::FireRate, 2.0f}};
    const auto stats = EntityStats::Create({&contributor});
    const auto old = stats->GetStat(StatType::FireRate);
    // A lone null entry is skipped like any other, which amounts to no contributors.
    const IStatContributor* none[] = {nullptr};
    stats->Initialize(none);
    EXPECT_EQ(stats->runtimeStats().size(), 0u);
    EXPECT_EQ(old->value(), 2.0f); // dropped, not given back
}

// The refusal is an exception, and the stat that was there first stays in the table.
TEST(EntityStats, AddStatOfAPresentTypeIsRefused) {
    const auto stats = EntityStats::Create({});
    const auto first = stats->AddStat(StatType::MaxHealth, 5.0f);
    const auto second = RuntimeStat::Create(StatType::MaxHealth, 7.0f);
    EXPECT_THROW(stats->AddStat(second), engine::ArgumentError);
    EXPECT_EQ(stats->GetStat(StatType::MaxHealth), first);
}

// With both flags false the stat leaves the table but does not enter the pool, and it keeps its
// modifier: a new base of 4 plus the modifier's 1 reads 5.
TEST(EntityStats, RemoveStatWithoutReleaseLeavesTheStatToTheCaller) {
    const auto stats = EntityStats::Create({});
    const auto modifier = Flat(StatType::MaxHealth, 1.0f);
    stats->AddModifier(modifier, true);
    const auto stat = stats->GetStat(StatType::MaxHealth);
    const int freeStats = RuntimeStat::pool().countInactive();
    EXPECT_TRUE(stats->RemoveStat(StatType::MaxHealth, false, false));
    EXPECT_EQ(stats->GetStat(StatType::MaxHealth), nullptr);
    EXPECT_EQ(RuntimeStat::pool().countInactive(), freeStats);
    stat->baseValue(4.0f);
    EXPECT_EQ(stat->value(), 5.0f);
}

TEST(EntityStats, RemoveAllModifiersFromSourceKeepsOtherSources) {
    // Only the addresses of these two variables matter, as identities of two sources; their values
    // are not used.
    int effect = 0;
    int perk = 0;
    const auto stats = EntityStats::Create({});
    const auto fromEffect = Flat(StatType::MaxHealth, 1.0f, &effect);
    stats->AddModifier(fromEffect, true);
    stats->AddModifier(Flat(StatType::MaxHealth, 2.0f, &perk), true);
    stats->AddModifier(Flat(StatType::Defense, 3.0f, &effect), true);
    stats->RemoveAllModifiersFromSource(&effect);
    EXPECT_EQ(stats->GetStatValue(StatType::MaxHealth, 0.0f), 2.0f);
    // Defense lost its only modifier yet stays in the table, so it reads its base of 0 and not the
    // fallback of -1.
    EXPECT_EQ(stats->GetStatValue(StatType::Defense, -1.0f), 0.0f);
    EXPECT_TRUE(fromEffect->isFromPool());
}

// Both true flags carry the release on to the stats and their modifiers, which the throwing second
// releases confirm. The next Create then returns the very same table object, so it must come back
// without stats and without the handlers a former user added.
TEST(EntityStatsPool, ATableTakenAgainIsEmptyWithoutTheOldHandlers) {
    const auto stats = EntityStats::Create({});
    int calls = 0;
    stats->onStatChanged.Add([&calls](StatType) { ++calls; });
    stats->onModifierAdded.Add([&calls](const auto&) { ++calls; });
    const auto modifier = Flat(StatType::MaxHealth, 1.0f);
    stats->AddModifier(modifier, true);
    // Read before the release, so the comparison further down also shows that releasing the table
    // did not call the old handlers.
    const int callsBefore = calls;
    const auto stat = stats->GetStat(StatType::MaxHealth);
    EntityStats::Release(stats, true, true);
    EXPECT_THROW(StatModifier::Release(modifier), engine::InvalidOperationError); // given back with its stat
    EXPECT_THROW(RuntimeStat::Release(stat, false), engine::InvalidOperationError);
    EXPECT_THROW(EntityStats::Release(stats, false, false), engine::InvalidOperationError);

    const auto again = EntityStats::Create({});
    ASSERT_EQ(again, stats);
    EXPECT_EQ(again->runtimeStats().size(), 0u);
    again->AddModifier(Flat(StatType::Defense, 1.0f), true);
    EXPECT_EQ(calls, callsBefore);
    // A fresh table has one handler on each event although nothing was added here. It is not one
    // of the counting handlers, as the count stood still when AddModifier raised events.
    EXPECT_EQ(again->onStatChanged.HandlerCount(), 1u);
    EXPECT_EQ(again->onModifierAdded.HandlerCount(), 1u);
    EXPECT_EQ(again->onModifierRemoved.HandlerCount(), 1u);
}

// With both flags false only the table goes back. The stat still works for its holder at 1, and
// the holder's own release with true then gives back the modifier too, so releasing that modifier
// again throws.
TEST(EntityStatsPool, ReleaseWithoutStatsLeavesThemToTheirHolder) {
    const auto stats = EntityStats::Create({});
    const auto modifier = Flat(StatType::MaxHealth, 1.0f);
    stats->AddModifier(modifier, true);
    const auto stat = stats->GetStat(StatType::MaxHealth);
    EntityStats::Release(stats, false, false);
    EXPECT_EQ(stat->value(), 1.0f);
    RuntimeStat::Release(stat, true); // the first give-back of each
    EXPECT_THROW(StatModifier::Release(modifier), engine::InvalidOperationError);
}

TEST(EntityStatsPool, AStatGivenBackEarlierDoesNotKeepTheTableOut) {
    const auto stats = EntityStats::Create({});
    stats->AddStat(StatType::MaxHealth, 1.0f);
    const auto early = stats->AddStat(StatType::Defense, 2.0f);
    stats->AddStat(StatType::FireRate, 3.0f);
    RuntimeStat::Release(early, false); // its holder gave it back already
    // Both counts are read after the early release, so the expected +2 stands for MaxHealth and
    // FireRate alone.
    const int freeTables = EntityStats::pool().countInactive();
    const int freeStats = RuntimeStat::pool().countInactive();
    // The stat that is already in the pool makes the call throw, but the work is finished all the
    // same: the table is back in its pool, the other two stats are in theirs and the table is
    // empty.
    EXPECT_THROW(EntityStats::Release(stats, true, true), engine::InvalidOperationError);
    EXPECT_EQ(EntityStats::pool().countInactive(), freeTables + 1);
    EXPECT_EQ(RuntimeStat::pool().countInactive(), freeStats + 2);
    EXPECT_EQ(stats->runtimeStats().size(), 0u);
}
