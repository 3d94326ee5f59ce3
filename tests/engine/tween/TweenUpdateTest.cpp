// The per-frame tween update: its steady fast step must give exactly what the general step gives,
// and a frame must not allocate.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/testing/AllocationCount.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using testing::AllocationCount;

class TweenUpdate : public ::testing::Test {
protected:
    void SetUp() override { Tweens::Clear(); }
    void TearDown() override { Tweens::Clear(); }
};

struct PathCase {
    Ease ease;
    LoopType loopType;
    int loops;
    float delay;
};

// A tween with an update callback always takes the general step; one without takes the fast
// step between loop ends. Both must write the same value every frame, loop ends and the end
// included.
TEST_F(TweenUpdate, FastStepWritesWhatTheGeneralStepWrites) {
    const PathCase cases[] = {
        {Ease::Linear, LoopType::Restart, 1, 0.0f},        {Ease::OutQuad, LoopType::Restart, 3, 0.0f},
        {Ease::InQuad, LoopType::Yoyo, 4, 0.1f},           {Ease::InCubic, LoopType::Incremental, 3, 0.0f},
        {Ease::OutBack, LoopType::Yoyo, -1, 0.05f},        {Ease::InBack, LoopType::Restart, 2, 0.0f},
        {Ease::OutBounce, LoopType::Yoyo, 3, 0.0f},        {Ease::InOutElastic, LoopType::Restart, 2, 0.2f},
        {Ease::InOutSine, LoopType::Incremental, 2, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EaseName(c.ease));
        float fast = 1.0f;
        float general = 1.0f;
        int updates = 0;
        auto a = Tweens::To([&] { return fast; }, [&](float v) { fast = v; }, 9.0f, 0.7f);
        auto b = Tweens::To([&] { return general; }, [&](float v) { general = v; }, 9.0f, 0.7f);
        a->SetEase(c.ease).SetLoops(c.loops, c.loopType).SetDelay(c.delay);
        b->SetEase(c.ease).SetLoops(c.loops, c.loopType).SetDelay(c.delay).OnUpdate([&] { ++updates; });
        for (int frame = 0; frame < 80; ++frame) {
            Tweens::Update(0.033f, 0.033f);
            ASSERT_EQ(fast, general) << "frame " << frame;
            ASSERT_EQ(a->IsActive(), b->IsActive()) << "frame " << frame;
            ASSERT_EQ(a->CompletedLoops(), b->CompletedLoops()) << "frame " << frame;
        }
        EXPECT_GT(updates, 0);
        Tweens::Clear();
    }
}

// The fast step keeps the rules of the general one: a paused tween holds, a gone target kills
// the tween without callbacks.
TEST_F(TweenUpdate, FastStepHonoursPauseAndGoneTargets) {
    float value = 0.0f;
    auto alive = std::make_shared<bool>(true);
    int target = 0;
    int kills = 0;
    auto t = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    t->SetEase(Ease::Linear).SetTarget(TweenTarget{&target, [alive] { return *alive; }});
    t->OnKill([&] { ++kills; });
    Tweens::Update(0.1f, 0.1f);
    Tweens::Update(0.1f, 0.1f);
    EXPECT_NEAR(value, 2.0f, 1e-5f);
    t->Pause();
    Tweens::Update(0.1f, 0.1f);
    EXPECT_NEAR(value, 2.0f, 1e-5f);
    t->Play();
    Tweens::Update(0.1f, 0.1f);
    EXPECT_NEAR(value, 3.0f, 1e-5f);
    *alive = false;
    Tweens::Update(0.1f, 0.1f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_NEAR(value, 3.0f, 1e-5f);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenUpdate, FramesAllocateNothing) {
    {
        AllocationCount probe;
        auto box = std::make_unique<std::vector<int>>(8, 1);
        ASSERT_GE(probe.value(), 1) << "the counter does not see allocations";
    }
    constexpr int k_Tweens = 300;
    std::vector<float> values(k_Tweens, 0.0f);
    const Ease eases[] = {Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutBounce, Ease::Linear};
    const LoopType loopTypes[] = {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental};
    auto alive = std::make_shared<bool>(true);
    int target = 0;
    int callbacks = 0;
    int finite = 0;
    for (int i = 0; i < k_Tweens; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        auto t = Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 5.0f + static_cast<float>(i),
                            0.2f + 0.003f * static_cast<float>(i));
        t->SetEase(eases[i % 5]).SetLoops(i % 7 == 0 ? 2 : -1, loopTypes[i % 3]).SetDelay(0.01f * (i % 4));
        if (i % 7 == 0) ++finite;
        if (i % 4 == 1) t->SetTarget(TweenTarget{&target, [alive] { return *alive; }});
        if (i % 6 == 2)
            t->OnUpdate([&callbacks] { ++callbacks; }).OnStepComplete([&callbacks] { ++callbacks; });
    }
    float seqValue = 0.0f;
    auto seq = Tweens::Sequence();
    seq->Append(Tweens::To([&] { return seqValue; }, [&](float x) { seqValue = x; }, 1.0f, 0.3f))
        .AppendInterval(0.1f)
        .SetLoops(-1, LoopType::Yoyo);
    Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f); // starts them

    AllocationCount count;
    for (int frame = 0; frame < 240; ++frame)
        Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    const long allocations = count.value();
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(callbacks, 0);
    // The two-loop tweens finished and were dropped meanwhile; the sequence still runs.
    EXPECT_EQ(Tweens::TotalActiveTweens(), k_Tweens - finite + 1);
}

} // namespace
} // namespace engine
