/*
 * Plays sequences by hand in updates of 0.1 s and checks where nested tweens fall on the timeline,
 * when they read their start values, and how callbacks, loops, kills and late changes behave.
 * Tweens is shared by all tests, so the fixture clears it around each one, and the last test,
 * which has no fixture, does so itself. The tweens are linear, so an expected value is simply the
 * share of time played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Error.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { Tweens::Clear(); }
    // The tweens hold references to the fixture's floats and log, so none may outlive the test.
    void TearDown() override { Tweens::Clear(); }
    std::shared_ptr<Tweener<float>> Linear(float& v, float end, float duration) {
        auto t = Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            Tweens::Update(0.1f, 0.1f);
    }
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertPlaceTweensOnTheTimeline) {
    auto s = Tweens::Sequence();
    // The first tween runs from 0 to 1 s, the joined one shares its start and ends at 0.5 s, and
    // the last runs from 1 to 2 s. The insertion at 0.5 s does not lengthen the whole.
    s->Append(Linear(a, 1.0f, 1.0f)).Join(Linear(b, 2.0f, 0.5f)).Append(Linear(c, 3.0f, 1.0f));
    s->Insert(0.5f, Tweens::DelayedCall(0.0f, [this] { log.push_back("inserted"); }));
    EXPECT_FLOAT_EQ(s->Duration(), 2.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1); // nested tweens leave the manager
    Step(5);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"inserted"});
    // Now at 1.5 s, halfway through the appended tween: 3 * 0.5 = 1.5.
    Step(10);
    EXPECT_NEAR(c, 1.5f, 1e-4f);
    Step(5);
    EXPECT_FLOAT_EQ(c, 3.0f);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, NestedStartValueIsReadWhenItsTurnComes) {
    auto s = Tweens::Sequence();
    s->AppendInterval(0.5f).Append(Linear(a, 10.0f, 1.0f));
    Step(2);
    a = 5.0f; // changed before the nested tween's place
    // At 1.0 s the nested tween has played half of its second. It began at 0.5 s from the changed
    // value 5, so it stands at 7.5; a start value read at creation would give 5.
    Step(8);
    EXPECT_NEAR(a, 5.0f + 5.0f * 0.5f, 1e-4f);
}

TEST_F(SequenceTest, CallbacksAndIntervalsFireInOrder) {
    auto s = Tweens::Sequence();
    // The callback at 0.15 is added last but must fire between the others: timeline position
    // decides the order, not the order of the calls.
    s->AppendCallback([this] { log.push_back("at0"); })
        .AppendInterval(0.3f)
        .AppendCallback([this] { log.push_back("at0.3"); })
        .InsertCallback(0.15f, [this] { log.push_back("at0.15"); });
    s->OnStart([this] { log.push_back("start"); }).OnComplete([this] { log.push_back("complete"); });
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "at0"}));
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "at0", "at0.15", "at0.3", "complete"}));
}

TEST_F(SequenceTest, KillByNestedTargetKillsTheSequence) {
    int target = 0;
    auto inner = Linear(a, 1.0f, 1.0f);
    inner->SetTarget(&target);
    auto s = Tweens::Sequence();
    s->Join(inner).OnComplete([this] { log.push_back("complete"); });
    Step(2);
    EXPECT_TRUE(Tweens::IsTweening(&target));
    // The nested tween is found by its target, but the sequence around it is what gets completed
    // and killed, so the count is 1.
    EXPECT_EQ(Tweens::Kill(&target, true), 1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

TEST_F(SequenceTest, YoyoSequenceReturnsNestedValues) {
    auto s = Tweens::Sequence();
    s->Append(Linear(a, 1.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    // 1.5 s is halfway through the backward loop.
    Step(15);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Step(5);
    EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, RejectsChangesAfterStartAndSharedTweens) {
    auto s = Tweens::Sequence();
    auto t = Linear(a, 1.0f, 1.0f);
    s->Append(t);
    auto other = Tweens::Sequence();
    // A tween belongs to one sequence at most, and a sequence takes no more entries once it has
    // been updated.
    EXPECT_THROW(other->Append(t), InvalidOperationError);
    Step(1);
    EXPECT_THROW(s->AppendInterval(1.0f), InvalidOperationError);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// A nested tween whose target is gone stops touching it, while the rest of the timeline plays on and
// the sequence still completes.
TEST(SequenceNestedTargets, ANestedTweenOfADestroyedTargetIsSkippedAndTheRestPlaysOn) {
    Tweens::Clear();
    float gone = 0.0f, kept = 0.0f;
    bool alive = true;
    bool completed = false;
    auto dying = Tweens::To([&gone] { return gone; }, [&gone](float x) { gone = x; }, 1.0f, 1.0f);
    dying->SetEase(Ease::Linear);
    // The target pairs an identity pointer with a check that tells whether it still lives, so a
    // test can end its life by flipping a flag.
    dying->SetTarget(TweenTarget{&gone, [&alive] { return alive; }});
    auto other = Tweens::To([&kept] { return kept; }, [&kept](float x) { kept = x; }, 1.0f, 1.0f);
    other->SetEase(Ease::Linear);
    auto s = Tweens::Sequence();
    s->Append(dying).Join(other).OnComplete([&completed] { completed = true; });
    for (int i = 0; i < 5; ++i)
        Tweens::Update(0.1f, 0.1f);
    EXPECT_NEAR(gone, 0.5f, 1e-5f);
    alive = false;
    // Eleven updates in all, one more than the ten that fill the 1 s timeline.
    for (int i = 0; i < 6; ++i)
        Tweens::Update(0.1f, 0.1f);
    EXPECT_NEAR(gone, 0.5f, 1e-5f) << "a destroyed target is never written again";
    EXPECT_FLOAT_EQ(kept, 1.0f);
    EXPECT_TRUE(completed);
    Tweens::Clear();
}

} // namespace
} // namespace engine
