/*
 * Checks the rules the manager applies to effects of whatever kind, using probe effects that write
 * their label to a shared trace when updated. The tests follow an effect's life: attaching,
 * refusal or stacking, the update walk, the end of its periods, and removal singly or by tag. Two
 * lists must stay in step throughout, the effects on each target and the manager's own update
 * list, so many tests check both. The order of the trace shows how the walk copes with lists that
 * change under it.
 */
#include "tests/support/EffectTestSupport.h"

#include "engine/testing/AllocationCount.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace EffectTestKit;

namespace {

// Probes from one test write to the same trace, so its order is the order in which the manager
// updated them.
class CombatEffectManagerTest : public ::testing::Test, protected EffectWorld {
protected:
    std::shared_ptr<ProbeEffect> Probe(const std::string& label, float duration = 1.0f, int32_t owner = -1) {
        return std::make_shared<ProbeEffect>(label, &trace, duration, owner);
    }
    // Counts a missing list and an empty one both as 0. Tests that care about the difference ask
    // the manager directly.
    std::size_t CountOn(ICombatEffectTarget& on) {
        const auto* effects = EffectsOn(*manager, on);
        return effects != nullptr ? effects->size() : 0;
    }

    PlainTarget target;
    std::vector<std::string> trace;
};

TEST_F(CombatEffectManagerTest, TheSameEffectObjectIsAttachedOnce) {
    auto effect = Probe("A");
    manager->AddEffect(&target, effect);
    // The second call must neither add a second entry nor restart anything through a discard, as
    // the effect is its own match on this target.
    manager->AddEffect(&target, effect);
    EXPECT_EQ(CountOn(target), 1u);
    EXPECT_EQ(manager->updateEffects().size(), 1u);
    EXPECT_EQ(effect->target(), &target);
    // Refusing an effect already in use must not make it give back what it holds.
    EXPECT_EQ(effect->discarded, 0);
}

TEST_F(CombatEffectManagerTest, AnEffectOnOneTargetIsRefusedByAnother) {
    PlainTarget second;
    auto effect = Probe("A");
    manager->AddEffect(&target, effect);
    // An effect holds one target at a time, so the first target keeps it and the update list does
    // not grow.
    manager->AddEffect(&second, effect);
    EXPECT_EQ(effect->target(), &target);
    EXPECT_EQ(CountOn(second), 0u);
    EXPECT_EQ(manager->updateEffects().size(), 1u);
}

// How a second effect meets an attached one. The last two fields are the number of effects then on
// the target and the stacks of the first.
struct StackCase {
    const char* name;
    bool secondIsOtherKind;
    int32_t secondOwner;
    bool stackable;
    std::size_t attached;
    int32_t firstStacks;
};

class StackingTest : public CombatEffectManagerTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackingTest, OnlyTheSameKindFromTheSameOwnerStacks) {
    const StackCase& c = GetParam();
    auto first = Probe("first");
    first->stackable = c.stackable;
    // One stack now, two at most, so a successful merge shows as 2.
    first->stacks(1, 2);
    std::shared_ptr<ProbeEffect> second =
        c.secondIsOtherKind ? std::make_shared<OtherProbeEffect>("second", &trace, 1.0f, c.secondOwner)
                            : Probe("second", 1.0f, c.secondOwner);
    second->stackable = c.stackable;
    manager->AddEffect(&target, first);
    world.Step(1, 0.25); // the first period is a quarter gone
    manager->AddEffect(&target, second);
    EXPECT_EQ(CountOn(target), c.attached);
    EXPECT_EQ(first->stackCount(), c.firstStacks);
    // One attached effect means the second was merged. It never gets a target, and it is discarded
    // exactly once so that it gives back what it holds.
    if (c.attached == 1) {
        EXPECT_EQ(second->target(), nullptr);
        EXPECT_EQ(second->discarded, 1);
        EXPECT_FLOAT_EQ(first->time(), 1.0f); // the period restarted
    }
}

// The first row merges. Each later row changes one condition, and that alone keeps the two effects
// apart.
INSTANTIATE_TEST_SUITE_P(Cases, StackingTest,
                         ::testing::Values(StackCase{"same kind and owner", false, -1, true, 1, 2},
                                           StackCase{"not stackable", false, -1, false, 2, 1},
                                           StackCase{"another owner", false, 7, true, 2, 1},
                                           StackCase{"another kind", true, -1, true, 2, 1}),
                         [](const auto& test) {
                             // Test names may hold just letters, digits and underscores, so
                             // "another owner" becomes "another_owner".
                             std::string name = test.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST_F(CombatEffectManagerTest, StacksNeverPassTheLimit) {
    auto first = Probe("first");
    first->stackable = true;
    first->stacks(1, 3);
    manager->AddEffect(&target, first);
    // Five applications in all against a limit of 3. The new probes leave stackable at its
    // default, so the flag of the attached effect decides the merge.
    for (int i = 0; i < 4; ++i) {
        auto again = Probe("again");
        manager->AddEffect(&target, again);
    }
    EXPECT_EQ(first->stackCount(), 3);
    EXPECT_EQ(CountOn(target), 1u);
}

TEST_F(CombatEffectManagerTest, AnAttachedEffectCanRefuseNewOnesAndTheRefusedOneIsDiscarded) {
    auto first = Probe("first");
    // The attached effect has the say over newcomers, and a refusal leaves it untouched.
    first->acceptsOthers = false;
    auto second = Probe("second");
    manager->AddEffect(&target, first);
    manager->AddEffect(&target, second);
    EXPECT_EQ(CountOn(target), 1u);
    EXPECT_EQ(second->target(), nullptr);
    EXPECT_EQ(second->discarded, 1);
}

TEST_F(CombatEffectManagerTest, ASelfRemovalDuringTheWalkSkipsNoEntry) {
    auto a = Probe("A");
    auto b = Probe("B");
    auto c = Probe("C");
    a->onUpdate = [this](ProbeEffect& self) {
        self.onUpdate = nullptr;
        manager->RemoveEffect(&target, &self);
    };
    for (const auto& effect : {a, b, c})
        manager->AddEffect(&target, effect);
    world.Step();
    // Removal moves the last entry into the gap: [A, B, C] becomes [C, B]. The walk then visits
    // the same slot again, so C runs before B and neither is missed. The next walk keeps that
    // order.
    EXPECT_EQ(trace, (std::vector<std::string>{"A", "C", "B"}));
    trace.clear();
    world.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"C", "B"}));
}

TEST_F(CombatEffectManagerTest, RemovingAnEarlierEntryUpdatesTheMovedOneAgainAtOnce) {
    auto a = Probe("A");
    auto b = Probe("B");
    auto c = Probe("C");
    c->onUpdate = [this, a](ProbeEffect& self) {
        self.onUpdate = nullptr;
        manager->RemoveEffect(&target, a.get());
    };
    for (const auto& effect : {a, b, c})
        manager->AddEffect(&target, effect);
    world.Step();
    // C stands last when it removes A, so it moves to the front and the list becomes [C, B]. C is
    // updated twice in this walk and B once; effects must tolerate such an extra update.
    EXPECT_EQ(trace, (std::vector<std::string>{"A", "B", "C", "C"}));
    ASSERT_EQ(manager->updateEffects().size(), 2u);
    EXPECT_EQ(manager->updateEffects()[0], c);
    EXPECT_EQ(manager->updateEffects()[1], b);
}

TEST_F(CombatEffectManagerTest, EffectsAddedDuringTheWalkAreUpdatedInTheSameWalk) {
    auto a = Probe("A");
    auto late = Probe("late");
    a->onUpdate = [this, late](ProbeEffect& self) {
        self.onUpdate = nullptr;
        manager->AddEffect(&target, late);
    };
    manager->AddEffect(&target, a);
    world.Step();
    // The new effect goes to the end of the list while the walk is running. The walk must
    // therefore check the current size and not one taken at its start.
    EXPECT_EQ(trace, (std::vector<std::string>{"A", "late"}));
}

// Frames attached are the periods needed times four. With 3 stacks and 2 per use, the first period
// leaves 1 stack and the second uses it up: 2 x 4 = 8.
struct PeriodCase {
    int32_t stacks;
    int32_t perUse;
    int framesAttached; // frames of 0.25 s with a period of 1 s
};

class PeriodTest : public CombatEffectManagerTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PeriodTest, EachPeriodTakesStackPerUseStacks) {
    const PeriodCase& c = GetParam();
    auto effect = Probe("E");
    effect->countsDown = true;
    effect->stacks(c.stacks, c.stacks);
    effect->perUse = c.perUse;
    manager->AddEffect(&target, effect);
    int frames = 0;
    // The limit of 100 frames turns an effect that never ends into a failed check instead of a
    // hang.
    while (effect->target() != nullptr && frames < 100) {
        world.Step(1, 0.25);
        ++frames;
    }
    EXPECT_EQ(frames, c.framesAttached);
    EXPECT_EQ(CountOn(target), 0u);
    EXPECT_TRUE(manager->updateEffects().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PeriodTest,
                         ::testing::Values(PeriodCase{1, 1, 4}, PeriodCase{2, 1, 8}, PeriodCase{2, 2, 4},
                                           PeriodCase{3, 2, 8}),
                         [](const auto& test) {
                             return std::to_string(test.param.stacks) + "_stacks_" +
                                    std::to_string(test.param.perUse) + "_per_use";
                         });

TEST_F(CombatEffectManagerTest, AnEffectWithoutDurationIsNeverUpdatedAndStaysUntilRemoved) {
    auto effect = Probe("E", 0.0f);
    // Even a probe that counts down cannot expire here, because with a duration of 0 it never
    // enters the update list.
    effect->countsDown = true;
    manager->AddEffect(&target, effect);
    EXPECT_TRUE(manager->updateEffects().empty());
    world.Step(20, 0.25);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(effect->target(), &target);
    manager->RemoveEffect(&target, effect.get());
    EXPECT_EQ(effect->target(), nullptr);
    EXPECT_EQ(CountOn(target), 0u);
}

TEST_F(CombatEffectManagerTest, RemovingFromATargetWithoutEffectsDoesNothingAndLogsNothing) {
    auto effect = Probe("E");
    // The number of lines is compared, so a message of any level would fail the test.
    const auto lines = world.log().Entries().size();
    manager->RemoveEffect(&target, effect.get());
    EXPECT_EQ(world.log().Entries().size(), lines);
}

TEST_F(CombatEffectManagerTest, RemovingAnEffectThatIsNotAttachedIsLoggedAndChangesNothing) {
    auto attached = Probe("A");
    auto stranger = Probe("B");
    manager->AddEffect(&target, attached);
    manager->RemoveEffect(&target, stranger.get());
    // Here the target has a list but the effect is not in it, which is an error. A target with no
    // list at all is passed over in silence.
    EXPECT_TRUE(Logged(world.log(), engine::LogLevel::Error,
                       "Combat effect (EffectTestKit::ProbeEffect) is not existed/attached on target "));
    EXPECT_EQ(CountOn(target), 1u);
}

TEST_F(CombatEffectManagerTest, ARefusedFirstEffectLeavesAnEmptyCacheAndTheLastRemovalNone) {
    // Refuses every target, which makes the manager turn the effect down after it has begun to
    // handle the target.
    class Picky : public ProbeEffect {
    public:
        using ProbeEffect::ProbeEffect;
        bool ValidateTarget(ICombatEffectTarget&) const override { return false; }
    };
    auto refused = std::make_shared<Picky>("P", &trace);
    manager->AddEffect(&target, refused);
    const std::vector<std::shared_ptr<CombatEffect>>* effects = nullptr;
    // The list for the target is created before the effect is checked and stays behind empty, so
    // callers must expect a list without entries.
    ASSERT_TRUE(manager->TryGetEffectsOnTarget(&target, effects));
    EXPECT_TRUE(effects->empty());
    EXPECT_EQ(refused->discarded, 1);

    auto effect = Probe("E");
    manager->AddEffect(&target, effect);
    manager->RemoveEffect(&target, effect.get());
    // Removing the last effect drops the list itself. The pointer, set by the earlier lookup, must
    // be reset to null and not left on the dropped list.
    EXPECT_FALSE(manager->TryGetEffectsOnTarget(&target, effects));
    EXPECT_EQ(effects, nullptr);
}

// An effect goes when it carries the must tag, shares a tag with inclusive and has none from
// exclusive. None as must or exclusive sets no condition.
struct FilterCase {
    const char* name;
    CombatEffectTag must;
    CombatEffectTag inclusive;
    CombatEffectTag exclusive;
    std::vector<std::string> left; // sorted labels left attached
};

class RemoveAllTest : public CombatEffectManagerTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RemoveAllTest, TagFiltersChooseWhatGoes) {
    const FilterCase& c = GetParam();
    const std::vector<std::pair<std::string, CombatEffectTag>> made = {
        {"good", CombatEffectTag::Positive},
        {"bad", CombatEffectTag::Negative},
        {"combatBad", CombatEffectTag::By_Combat | CombatEffectTag::Negative}};
    std::vector<std::shared_ptr<ProbeEffect>> effects;
    for (const auto& [label, tags] : made) {
        auto effect = Probe(label);
        // The tags must be complete before the effect is attached and the filters run.
        effect->addTags(tags); // besides By_System
        manager->AddEffect(&target, effect);
        effects.push_back(effect);
    }
    manager->RemoveAllEffect(&target, c.must, c.inclusive, c.exclusive);
    std::vector<std::string> left;
    // When everything was removed there is no list, and the null check leaves the result empty.
    if (const auto* attached = EffectsOn(*manager, target)) {
        for (const auto& effect : *attached)
            left.push_back(static_cast<ProbeEffect&>(*effect).label());
    }
    // Removal fills gaps from the end, so the order left over carries no meaning and both sides
    // are compared sorted.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, c.left);
    for (const auto& effect : effects) {
        const bool stays = std::find(c.left.begin(), c.left.end(), effect->label()) != c.left.end();
        EXPECT_EQ(effect->target() != nullptr, stays) << effect->label();
    }
    // An effect taken off its target but left in the update list would still be updated.
    EXPECT_EQ(manager->updateEffects().size(), c.left.size());
}

// An empty inclusive filter shares a tag with nothing and so removes nothing, not everything. That
// is why the case that selects by must still passes all tags as inclusive.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveAllTest,
    ::testing::Values(
        FilterCase{"inclusive_none_removes_nothing",
                   CombatEffectTag::None,
                   CombatEffectTag::None,
                   CombatEffectTag::None,
                   {"bad", "combatBad", "good"}},
        FilterCase{"every_negative",
                   CombatEffectTag::None,
                   CombatEffectTag::Negative,
                   CombatEffectTag::None,
                   {"good"}},
        FilterCase{"negative_but_not_from_combat",
                   CombatEffectTag::None,
                   CombatEffectTag::Negative,
                   CombatEffectTag::By_Combat,
                   {"combatBad", "good"}},
        FilterCase{"must_be_from_combat",
                   CombatEffectTag::By_Combat,
                   k_AllCombatEffectTags,
                   CombatEffectTag::None,
                   {"bad", "good"}},
        FilterCase{"all_tags", CombatEffectTag::None, k_AllCombatEffectTags, CombatEffectTag::None, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CombatEffectManagerTest, UpdatingAndExpiringEffectsAllocatesNothing) {
    std::vector<std::shared_ptr<ProbeEffect>> lasting;
    std::vector<std::shared_ptr<ProbeEffect>> expiring;
    for (int i = 0; i < 100; ++i) {
        // These probes get no trace, because adding labels to a vector would itself allocate. Both
        // kinds are attached alternately, so the expiring ones have to be taken out from between
        // the lasting ones.
        lasting.push_back(std::make_shared<ProbeEffect>("L", nullptr, 1000.0f));
        expiring.push_back(std::make_shared<ProbeEffect>("E", nullptr, 0.5f));
        lasting.back()->countsDown = true;
        expiring.back()->countsDown = true;
        manager->AddEffect(&target, lasting.back());
        manager->AddEffect(&target, expiring.back());
    }
    // This frame lies outside the count. Together with the three counted ones it makes 4 x 0.125 =
    // 0.5 s, the whole period of the expiring effects.
    world.Step(1, 0.125); // the first frame starts the manager
    long allocations = 0;
    {
        engine::testing::AllocationCount count;
        world.Step(3, 0.125); // every expiring effect ends in the last of these frames
        // Read while the counter is alive and before the checks, whose own allocations must not be
        // counted.
        allocations = count.value();
    }
    EXPECT_EQ(allocations, 0);
    // The 100 expired effects have left the update list, so the counted frames did include the
    // removals.
    EXPECT_EQ(manager->updateEffects().size(), 100u);
    for (const auto& effect : expiring)
        EXPECT_EQ(effect->target(), nullptr);
}

TEST_F(CombatEffectManagerTest, AKindWithoutDefaultVisualIsWarnedAbout) {
    auto effect = Probe("E");
    // A missing visual is not fatal: the lookup gives null and a warning naming the kind, so
    // callers have to handle null.
    EXPECT_EQ(manager->GetDefaultVFX<ICombatEffectVFX>(*effect), nullptr);
    EXPECT_TRUE(Logged(world.log(), engine::LogLevel::Warning,
                       "No default VFX config for EffectTestKit::ProbeEffect. Please setup default VFX on "
                       "CombatEffectManager"));
}

} // namespace
