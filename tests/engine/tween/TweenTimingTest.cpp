/*
 * Checks the timing rules of single tweens by calling Tweens::Update directly: when a tween
 * starts, what it reads at that moment, and how delays, loops, kills, targets and time scale
 * affect it. The fixture's value is what most tweens drive, and events records the callbacks in
 * the order they were raised. One step is 0.1 s of scaled and of unscaled time unless a test
 * passes other numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr float k_Frame = 0.1f;

class TweenTiming : public ::testing::Test {
protected:
    void SetUp() override {
        Tweens::Clear();
        // The default ease is static and one test below changes it, so it is set again before each
        // test; clearing the tweens is not relied on for that.
        TweenManager::defaultEase = Ease::OutQuad;
    }
    void TearDown() override { Tweens::Clear(); }

    std::shared_ptr<Tweener<float>> Linear(float end, float duration) {
        auto t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
    // Records the whole life of a tween, so a test can compare both which callbacks came and their
    // order.
    void Log(Tween& t) {
        t.OnStart([this] { events.push_back("start"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }
    // Scaled and unscaled time are separate arguments, so a test can stop one while the other runs
    // on.
    void Step(int frames = 1, float dt = k_Frame, float unscaled = k_Frame) {
        for (int i = 0; i < frames; ++i)
            Tweens::Update(dt, unscaled);
    }

    float value = 0.0f;
    std::vector<std::string> events;
};

TEST_F(TweenTiming, StartsAtTheNextUpdateNotInsideTheCall) {
    auto t = Linear(10.0f, 1.0f);
    Log(*t);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(t->HasStarted());
    value = 4.0f; // the start value is read when the tween starts, not when it is made
    Step();
    ASSERT_EQ(events, std::vector<std::string>{"start"});
    // The first update already plays its 0.1 s: from 4 towards 10 that is 4.6.
    EXPECT_NEAR(value, 4.0f + 6.0f * 0.1f, 1e-5f);
}

TEST_F(TweenTiming, ValueAtTimesFollowsTheEase) {
    auto t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f);
    t->SetEase(Ease::InQuad);
    Step(5);
    EXPECT_NEAR(value, 10.0f * 0.25f, 1e-4f);
    Step(5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTiming, DefaultEaseIsOutQuadAndConfigurable) {
    auto a = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    EXPECT_EQ(a->ease(), Ease::OutQuad);
    // A tween takes the default when it is made, so the first one keeps OutQuad after this change.
    // At half time OutQuad gives 0.75 and InCubic gives 0.125.
    TweenManager::defaultEase = Ease::InCubic;
    float other = 0.0f;
    auto b = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    EXPECT_EQ(b->ease(), Ease::InCubic);
    Step(5);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    EXPECT_NEAR(other, 0.125f, 1e-5f);
}

TEST_F(TweenTiming, ZeroDurationStartsAndCompletesInOneUpdate) {
    auto t = Linear(3.0f, 0.0f);
    Log(*t);
    // One update runs the whole life of the tween, still in the order start, complete, kill.
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenTiming, DelayHoldsTheStartAndTheValue) {
    auto t = Linear(10.0f, 1.0f);
    // The delay is deliberately no multiple of the step: the 0.05 s left over at 0.3 s must count
    // towards the tween and not be dropped.
    t->SetDelay(0.25f);
    Log(*t);
    Step(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(); // 0.3 s: the delay ended 0.05 s ago
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTiming, YoyoLoopsGoThereAndBack) {
    auto t = Linear(10.0f, 1.0f);
    t->SetLoops(2, LoopType::Yoyo);
    int steps = 0;
    // This fires at the end of each loop, the last one included, so two loops give two calls.
    t->OnStepComplete([&] { ++steps; });
    Step(15);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_EQ(steps, 1);
    Step(5);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTiming, RestartAndIncrementalLoops) {
    auto t = Linear(10.0f, 1.0f);
    t->SetLoops(3, LoopType::Restart);
    // 1.2 s is 0.2 s into the second loop, which began again from 0.
    Step(12);
    EXPECT_NEAR(value, 2.0f, 1e-3f);
    float inc = 0.0f;
    auto i = Tweens::To([&] { return inc; }, [&](float v) { inc = v; }, 1.0f, 1.0f);
    // An incremental loop goes on from where the last one ended: the first runs from 0 to 1, the
    // second from 1 to 2.
    i->SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
    Step(20);
    EXPECT_FLOAT_EQ(inc, 2.0f);
}

TEST_F(TweenTiming, InfiniteLoopsNeverComplete) {
    auto t = Linear(1.0f, 0.5f);
    t->SetLoops(-1, LoopType::Yoyo);
    Log(*t);
    // 10 s cover twenty loops of 0.5 s without a completion or a kill.
    Step(100);
    EXPECT_TRUE(t->IsActive());
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_TRUE(std::isinf(t->Duration()));
}

TEST_F(TweenTiming, KillWithoutCompleteLeavesValueAndRaisesNothing) {
    int target = 0;
    auto t = Linear(10.0f, 1.0f);
    t->SetTarget(&target);
    // Only completion is logged here, so the empty list shows that a plain kill skips it.
    t->OnComplete([this] { events.push_back("complete"); });
    Step(3);
    EXPECT_TRUE(Tweens::IsTweening(&target));
    EXPECT_EQ(Tweens::Kill(&target), 1);
    EXPECT_FALSE(Tweens::IsTweening(&target));
    // These steps pass the tween's original end; the value must stay where the kill left it, at 3.
    Step(10);
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTiming, KillWithCompleteJumpsToEndAndRaisesComplete) {
    int target = 0;
    auto t = Linear(10.0f, 1.0f);
    t->SetTarget(&target);
    Log(*t);
    EXPECT_EQ(Tweens::Kill(&target, true), 1); // never updated: it starts, then completes
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FLOAT_EQ(value, 10.0f);
    // The tween has left the manager, so a second kill finds nothing to count.
    EXPECT_EQ(Tweens::Kill(&target, true), 0);
}

TEST_F(TweenTiming, UnscaledTweenRunsAtTimeScaleZero) {
    float scaled = 0.0f;
    auto a = Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
    a->SetEase(Ease::Linear);
    auto b = Linear(1.0f, 1.0f);
    b->SetUpdate(true);
    // Scaled time stands still while unscaled time advances by 0.5 s.
    Step(5, 0.0f, k_Frame);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenTiming, DestroyedTargetKillsWithoutCallbacks) {
    auto alive = std::make_shared<bool>(true);
    int target = 0;
    auto t = Linear(10.0f, 1.0f);
    t->SetTarget(TweenTarget{&target, [alive] { return *alive; }});
    Log(*t);
    Step(2);
    *alive = false;
    // This update finds the target gone and ends the tween before it writes again, so the value
    // stays at 2. Even the kill callback is not raised, unlike with an explicit kill.
    Step();
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_NEAR(value, 2.0f, 1e-4f);
}

TEST_F(TweenTiming, TweenMadeInACallbackWaitsForTheNextUpdate) {
    std::shared_ptr<Tweener<float>> second;
    float other = 0.0f;
    auto first = Linear(1.0f, 0.0f);
    // The second tween has no duration either, so it would already be finished if it took part in
    // the update that created it.
    first->OnComplete(
        [&] { second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.0f); });
    Step();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->HasStarted());
    Step();
    EXPECT_FLOAT_EQ(other, 1.0f);
}

TEST_F(TweenTiming, SpeedBasedDurationComesFromDistance) {
    value = 2.0f;
    auto t = Linear(12.0f, 5.0f); // 5 units per second over 10 units: 2 s
    t->SetSpeedBased();
    Step();
    // The length follows from the distance, which is known once the start value is read, so it is
    // checked after the first update.
    EXPECT_FLOAT_EQ(t->Duration(false), 2.0f);
    Step(9);
    EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweenTiming, IntTweensRoundHalfToEven) {
    int32_t n = 0;
    auto t = Tweens::To([&] { return n; }, [&](int32_t v) { n = v; }, 5, 1.0f);
    t->SetEase(Ease::Linear);
    Step(5); // 2.5 rounds to 2
    // Rounding halves away from zero would give 3.
    EXPECT_EQ(n, 2);
}

TEST_F(TweenTiming, KillByIdAndCompleteByTarget) {
    auto a = Linear(10.0f, 1.0f);
    a->SetId(7);
    // A number looks tweens up by id, and a pointer looks them up by target.
    EXPECT_TRUE(Tweens::IsTweening(7));
    EXPECT_EQ(Tweens::Kill(7), 1);
    int target = 0;
    float other = 0.0f;
    auto b = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 4.0f, 1.0f);
    b->SetTarget(&target);
    // Completing jumps to the end without any update having run and also removes the tween from
    // the manager.
    EXPECT_EQ(Tweens::Complete(&target), 1);
    EXPECT_FLOAT_EQ(other, 4.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTiming, DelayedCallWaitsItsSeconds) {
    int calls = 0;
    Tweens::DelayedCall(0.35f, [&] { ++calls; });
    Step(3);
    EXPECT_EQ(calls, 0);
    // The fourth update reaches 0.4 s and is the first one past 0.35 s.
    Step();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
