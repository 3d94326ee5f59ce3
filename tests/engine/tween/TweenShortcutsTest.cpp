/*
 * Runs the tween shortcuts on real scene objects inside a testing::World, so the tweens advance as
 * part of the frame loop and not through direct update calls. Each test builds its own world,
 * starts shortcuts on a transform or UI component, steps a number of frames of a given length and
 * reads the property back. Mostly linear eases keep the expected values a plain share of the time
 * played. Where an exact end value matters, the tests step past the end or complete the tween.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweenShortcuts.h"

namespace engine {
namespace {

constexpr double k_Dt = 0.1;

TEST(TweenInFrameLoop, FadeRunsInTheTweenPhaseWithStartAtTheFirstUpdate) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Panel");
    auto* group = o.AddComponent<CanvasGroup>();
    group->alpha(0.0f);
    std::vector<std::string> log;
    DOFade(*group, 1.0f, 0.5f)
        ->SetEase(Ease::Linear)
        .OnStart([&] { log.push_back("start"); })
        .OnComplete([&] { log.push_back("end"); });
    // Creating the tween raises nothing; the start callback waits for the first frame.
    EXPECT_TRUE(log.empty());
    world.Step(1, k_Dt);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    // The first frame both starts the tween and moves it: 0.1 s of 0.5 s gives an alpha of 0.2.
    EXPECT_NEAR(group->alpha(), 0.2f, 1e-5f);
    // The shortcut itself registers the component as the target, since no SetTarget call was made.
    EXPECT_TRUE(Tweens::IsTweening(group));
    world.Step(4, k_Dt);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end"}));
}

TEST(TweenInFrameLoop, UnscaledTweenRunsWhileTimeIsStopped) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Box");
    Time::timeScale(0.0f);
    // SetUpdate(true) puts this tween on unscaled time. The scale tween below stays on scaled
    // time, so it must not move while the time scale is 0.
    DOLocalMoveX(o.transform(), 10.0f, 1.0f)->SetEase(Ease::Linear).SetUpdate(true);
    DOScale(o.transform(), 3.0f, 1.0f)->SetEase(Ease::Linear);
    world.Step(5, k_Dt);
    EXPECT_NEAR(o.transform().localPosition().x, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.0f);
}

TEST(TweenInFrameLoop, DestroyedTargetStopsTheTweenWithoutCallbacks) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Box");
    bool completed = false;
    auto t = DOLocalMove(o.transform(), {5, 0, 0}, 1.0f);
    t->OnComplete([&] { completed = true; });
    world.Step(2, k_Dt);
    Destroy(o);
    // 2 s is well past the tween's 1 s, so a completion that was merely late would show as well.
    world.Step(20, k_Dt);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(completed);
}

TEST(TweenInFrameLoop, KillByComponentWithAndWithoutComplete) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Box");
    auto* rt = o.AddComponent<RectTransform>();
    DOAnchorPos(*rt, {100, 0}, 1.0f)->SetEase(Ease::Linear);
    world.Step(3, k_Dt);
    EXPECT_EQ(DOKill(*rt), 1);
    EXPECT_NEAR(rt->anchoredPosition().x, 30.0f, 1e-3f);
    DOAnchorPos(*rt, {100, 0}, 1.0f);
    // This tween has not seen a frame yet. Killing it with completion still has to carry the
    // position from 30 to the end value.
    EXPECT_EQ(DOKill(*rt, true), 1);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 100.0f);
}

TEST(TweenInFrameLoop, PunchScaleReturnsToItsStart) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Bar");
    // A start scale other than 1 shows that the punch is added to the current scale and that the
    // end restores that scale, not a default one.
    o.transform().localScale({2, 2, 2});
    auto t = DOPunchScale(o.transform(), {0.5f, 0.5f, 0}, 1.0f, 2, 1.0f);
    world.Step(5, 0.05); // t = 0.25: sin(pi/2) = 1, times 0.75
    EXPECT_NEAR(o.transform().localScale().x, 2.0f + 0.5f * 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(o.transform().localScale().z, 2.0f);
    // This runs past the 1 s end, where the scale must be back at exactly 2.
    world.Step(10, k_Dt);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 2.0f);
}

TEST(TweenInFrameLoop, ShakeSwingsWithinItsStrengthFadesAndComesBackToRest) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Label");
    o.transform().localPosition({3, 4, 5});
    // The shake draws nothing from the game's generator: a script without rolls would throw.
    Random::Script({});
    DOShakePosition(o.transform(), 0.5f, 2.0f, 10, 90.0f, false, true);
    float largestEarly = 0.0f, largestLate = 0.0f;
    // Thirty frames of 1/60 s fill the 0.5 s shake. The first ten give the early peak and the
    // other twenty the late one, which the fading must keep smaller.
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(1, 1.0 / 60.0);
        const Vector3 offset = o.transform().localPosition() - Vector3(3, 4, 5);
        // The swings stay in the XY plane, so the depth never changes.
        EXPECT_FLOAT_EQ(offset.z, 0.0f);
        EXPECT_LE(offset.magnitude(), 2.0f + 1e-4f);
        (frame < 10 ? largestEarly : largestLate) =
            std::max(frame < 10 ? largestEarly : largestLate, offset.magnitude());
    }
    EXPECT_GT(largestEarly, 1.0f);
    EXPECT_LT(largestLate, largestEarly); // fading out
    // One more frame gets past the end whatever rounding the summed frame times carry, so the rest
    // position can be compared exactly.
    world.Step(1, 1.0 / 60.0);
    EXPECT_EQ(o.transform().localPosition(), (Vector3{3, 4, 5}));
}

TEST(TweenInFrameLoop, SnappedShakeSwingsLandOnWholeUnits) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Label");
    // Four swings and the way back: a swing point every 0.2 s, each exactly reached.
    DOShakePosition(o.transform(), 1.0f, 10.0f, 4, 90.0f, true, false);
    for (int swing = 0; swing < 4; ++swing) {
        world.Step(12, 1.0 / 60.0);
        const Vector3 at = o.transform().localPosition();
        EXPECT_NEAR(at.x, std::round(at.x), 1e-3f) << swing;
        EXPECT_NEAR(at.y, std::round(at.y), 1e-3f) << swing;
        // Snapping moves each axis by up to 0.5, so the length of the swing can be off by up to
        // sqrt(0.5), about 0.71. The tolerance of 0.75 leaves room for that.
        EXPECT_NEAR(at.magnitude(), 10.0f, 0.75f) << swing; // no fading
    }
    world.Step(13, 1.0 / 60.0); // past the end
    EXPECT_EQ(o.transform().localPosition(), (Vector3{0, 0, 0}));
}

TEST(TweenInFrameLoop, JumpHopsAndLands) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Coin");
    DOJump(o.transform(), {10, 0, 0}, 2.0f, 1, 1.0f)->SetEase(Ease::Linear);
    world.Step(5, k_Dt);
    EXPECT_NEAR(o.transform().position().y, 2.0f, 1e-4f); // the top of the hop halfway
    EXPECT_NEAR(o.transform().position().x, 5.0f, 1e-4f);
    // Eleven frames in all, one past the 1 s jump, so the landing point must be exact.
    world.Step(6, k_Dt);
    EXPECT_EQ(o.transform().position(), (Vector3{10, 0, 0}));
}

TEST(TweenInFrameLoop, RotationTakesTheShortWay) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Arrow");
    o.transform().rotation(Quaternion::Euler(0, 350, 0));
    DORotate(o.transform(), {0, 10, 0}, 1.0f)->SetEase(Ease::Linear);
    // From 350 to 10 degrees the short way is 20 degrees through 360, so halfway is 0. The long
    // way round would stand at 180.
    world.Step(5, k_Dt);
    EXPECT_NEAR(Quaternion::Angle(o.transform().rotation(), Quaternion::Euler(0, 0, 0)), 0.0f, 0.05f);
}

TEST(TweenInFrameLoop, SequenceOfShortcutsJoinsAndAppends) {
    testing::World world;
    SceneObject& o = SceneObject::Create("Popup");
    // Both tweens write the same scale vector, one axis each, and run together. Each must leave
    // the other's axis alone, or one of the results below is lost.
    auto x = DOScaleX(o.transform(), 2.0f, 0.4f);
    auto y = DOScaleY(o.transform(), 3.0f, 0.4f);
    auto up = DOLocalMoveY(o.transform(), 5.0f, 0.6f);
    for (auto* t : {x.get(), y.get(), up.get()})
        t->SetEase(Ease::Linear);
    auto s = Tweens::Sequence();
    s->Append(x).Join(y).Append(up);
    // Tweens nested in a sequence are still found by their own target.
    EXPECT_TRUE(Tweens::IsTweening(&o.transform()));
    world.Step(4, k_Dt);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(o.transform().localScale().y, 3.0f);
    EXPECT_FLOAT_EQ(o.transform().localPosition().y, 0.0f);
    // 0.3 s into the 0.6 s move is half of 5.
    world.Step(3, k_Dt);
    EXPECT_NEAR(o.transform().localPosition().y, 2.5f, 1e-4f);
    EXPECT_EQ(DOKill(o.transform(), true), 1); // the sequence holds the transform's tweens
    EXPECT_FLOAT_EQ(o.transform().localPosition().y, 5.0f);
}

} // namespace
} // namespace engine
