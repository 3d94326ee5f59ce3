/*
 * Table tests drive single animations and a sequence through short scripts and compare each value
 * and completion with what is expected. A script mixes action names with frame counts:
 * uitest::RunScript calls the actions and steps the test World, a listener collects the values,
 * and an EventLog notes completions as name@frame. Animated objects are mostly built inactive, set
 * up and then activated, because activation already hands out a value. Further tests cover that
 * first value, a colour and a text counter on one overshooting curve, and a sequence whose waits
 * run independently of its animations.
 */
#include "core/CoreTypes.h"
#include "core/helpers/ExtensionMethods.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "tests/support/UiToolkitTestSupport.h"
#include "ui/visibility/EZAnimColor.h"
#include "ui/visibility/EZAnimFloat.h"
#include "ui/visibility/EZAnimSequence.h"
#include "ui/visibility/EZAnimTextCount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::EZAnimFloat;

// A curve through (0, 0), (0.5, 1.2), (1, 1) with flat keys: past the end by a fifth halfway.
engine::AnimationCurve Overshoot() {
    // With flat keys each half eases in and out, so its middle is the mean of its two keys: 0.6 at
    // 0.25 and 1.1 at 0.75. Over a range of 0 to 10 that gives the 6, 12 and 11 expected in the
    // table below.
    engine::AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(0.5f, 1.2f);
    curve.AddKey(1.0f, 1.0f);
    return curve;
}

struct LerpCase {
    const char* name;
    float duration;
    engine::AnimationCurve curve;
    float from, to;
    bool ignoreTimeScale;
    float timeScale;
    // Applied only after creation, so even the inactive case has handed out its creation value
    // before the script runs.
    bool active;
    const char* script;        // Play / InversePlay / SetToStart / SetToEnd, numbers are frames of 0.25 s
    std::vector<float> values; // every value the animation handed out, after the creation one
    // Completion log of the whole script, empty when no play gets to its end.
    const char* completions;
};

// Play hands out the start value during the call and then one value a frame; the frame that
// arrives adds the end value once more, hence 0, 2.5, 5, 7.5, 10, 10 for 1 s. Zero duration skips
// the start and gives the end alone. At time scale 0 a scaled play still hands out a value each
// frame, but the same one. A cancelled play never reports completion: replayed at frame 2, the
// animation logs a single done at 2 + 4 = 6.
std::vector<LerpCase> Cases() {
    const auto linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
    return {
        {"zero duration ends inside the call", 0.0f, linear, 0, 10, false, 1, true, "Play", {10}, "done@0"},
        {"forward over 1 s",
         1.0f,
         linear,
         0,
         10,
         false,
         1,
         true,
         "Play 5",
         {0, 2.5f, 5, 7.5f, 10, 10},
         "done@4"},
        {"backward mirrors the curve's output",
         1.0f,
         linear,
         0,
         10,
         false,
         1,
         true,
         "InversePlay 5",
         {10, 7.5f, 5, 2.5f, 0, 0},
         "done@4"},
        {"an overshooting curve goes past the end",
         1.0f,
         Overshoot(),
         0,
         10,
         false,
         1,
         true,
         "Play 4",
         {0, 6, 12, 11, 10, 10},
         "done@4"},
        {"an inactive object: no value, no completion",
         1.0f,
         linear,
         0,
         10,
         false,
         1,
         false,
         "Play 6",
         {},
         ""},
        {"a second play cancels the first and starts from the start",
         1.0f,
         linear,
         0,
         10,
         false,
         1,
         true,
         "Play 2 Play 5",
         {0, 2.5f, 5, 0, 2.5f, 5, 7.5f, 10, 10},
         "done@6"},
        {"set to end does not stop a running play",
         1.0f,
         linear,
         0,
         10,
         false,
         1,
         true,
         "Play 1 SetToEnd 1",
         {0, 2.5f, 10, 5},
         ""},
        {"set to start and end pass 0 and 1 without the curve",
         1.0f,
         Overshoot(),
         0,
         10,
         false,
         1,
         true,
         "SetToEnd SetToStart",
         {10, 0},
         ""},
        {"scaled play stands still at time scale 0",
         1.0f,
         linear,
         0,
         10,
         false,
         0,
         true,
         "Play 2",
         {0, 0, 0},
         ""},
        {"unscaled play runs at time scale 0",
         1.0f,
         linear,
         0,
         10,
         true,
         0,
         true,
         "Play 4",
         {0, 2.5f, 5, 7.5f, 10, 10},
         "done@4"},
    };
}

TEST(EZAnim, ValuesAndCompletionPerActionScript) {
    for (const LerpCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::SceneObject& object = uitest::InactiveObject("Anim");
        auto* anim = object.AddComponent<EZAnimFloat>();
        anim->duration(c.duration);
        anim->animationCurve(c.curve);
        anim->From(c.from);
        anim->To(c.to);
        anim->isIgnoreTimeScale(c.ignoreTimeScale);
        std::vector<float> values;
        // The listener must be in place before activation, or the creation value checked below
        // would be missed. It holds a reference to the local vector, which therefore has to
        // outlive every play of this case.
        anim->editorAnimationCallBack().AddListener([&values](float v) { values.push_back(v); });
        object.SetActive(true);
        ASSERT_EQ(values, std::vector<float>{c.from}); // created at its start
        // Drops the creation value so that the table lists only what the script causes.
        values.clear();
        object.SetActive(c.active);
        engine::Time::timeScale(c.timeScale);
        uitest::EventLog done;
        uitest::RunScript(world, c.script,
                          {{"Play", [&] { anim->Play(done.Recorder("done")); }},
                           {"InversePlay", [&] { anim->InversePlay(done.Recorder("done")); }},
                           {"SetToStart", [&] { anim->SetToStart(); }},
                           {"SetToEnd", [&] { anim->SetToEnd(); }}},
                          0.25);
        // The sizes must match before the loop indexes both vectors. An ASSERT leaves the whole
        // test, so a mismatch here also skips the remaining cases.
        ASSERT_EQ(values.size(), c.values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(values[i], c.values[i], 1e-4f) << "value " << i;
        }
        EXPECT_EQ(done.str(), c.completions);
    }
}

// With a range of 1 to 5, creation hands out 1 or 5 depending on the default end. In the third
// case SetToStart on the still inactive object has already handed out 1, and activation must not
// follow it with 5: exactly one value is expected in each case.
TEST(EZAnim, CreationPutsTheValueAtItsDefaultEndUnlessSomethingSetItFirst) {
    struct Case {
        bool defaultIsStart;
        bool setBefore;
        std::vector<float> values;
    };
    for (const Case& c : std::vector<Case>{{true, false, {1}}, {false, false, {5}}, {false, true, {1}}}) {
        engine::testing::World world;
        engine::SceneObject& object = uitest::InactiveObject("Anim");
        auto* anim = object.AddComponent<EZAnimFloat>();
        anim->From(1);
        anim->To(5);
        anim->defaultIsStart(c.defaultIsStart);
        std::vector<float> values;
        anim->editorAnimationCallBack().AddListener([&values](float v) { values.push_back(v); });
        if (c.setBefore) anim->SetToStart();
        object.SetActive(true);
        EXPECT_EQ(values, c.values);
        EXPECT_TRUE(anim->hasFirstRun());
    }
}

// The same curve value of 1.2 is used in full by the colour but held at the end by the counter,
// which would otherwise show a number above its target of 12345.
TEST(EZAnim, ColourFollowsTheCurveWhileTheTextCounterStopsAtItsEnds) {
    engine::testing::World world;
    engine::SceneObject& object = uitest::InactiveObject("Anims");
    auto* image = object.AddComponent<engine::Image>();
    auto* label = object.AddComponent<engine::RichText>();
    auto* tint = object.AddComponent<Corvane::EZAnimColor>();
    tint->graphic(image);
    tint->From(engine::Color(0, 0, 0, 0));
    tint->To(engine::Color(1, 0.5f, 0, 1));
    tint->duration(1.0f);
    tint->animationCurve(Overshoot());
    auto* counter = object.AddComponent<Corvane::EZAnimTextCount>();
    counter->text(label);
    counter->format("Gold: {value} / {value}");
    counter->To(12345.0f);
    counter->duration(1.0f);
    counter->animationCurve(Overshoot());
    object.SetActive(true);
    // No start value was given to the counter, and creation shows 0. Both placeholders in the
    // format are filled with the same number.
    EXPECT_EQ(label->text(), "Gold: 0 / 0");

    tint->Play();
    counter->Play();
    world.Step(2, 0.25); // halfway: the curve is at 1.2
    // Each channel is its own target times 1.2, with no clamp to 1: green goes to 0.5 * 1.2 = 0.6.
    EXPECT_NEAR(image->color().r, 1.2f, 1e-4f);
    EXPECT_NEAR(image->color().g, 0.6f, 1e-4f);
    EXPECT_NEAR(image->color().a, 1.2f, 1e-4f);
    const std::string end = ExtensionMethods::ToRoundedText(12345.0f);
    EXPECT_EQ(label->text(), "Gold: " + end + " / " + end);
    // Five frames make 1.25 s, past the 1 s duration, so both animations have come to rest on
    // their end values.
    world.Step(3, 0.25);
    EXPECT_NEAR(image->color().r, 1.0f, 1e-4f);
    EXPECT_EQ(label->text(), "Gold: 12.34K / 12.34K");
}

// Records when it is played, for sequence timings.
class Probe : public EZAnimBase {
public:
    using EZAnimBase::InversePlay;
    using EZAnimBase::Play;
    // The callback is dropped, so a probe never reports completion; a sequence that waited for its
    // animations to finish would hang here. The suffixes tell the four calls apart in the log: +
    // play, - inverse play, < set to start, > set to end.
    void Play(Callback) override { log->Record(name() + "+"); }
    void InversePlay(Callback) override { log->Record(name() + "-"); }
    void SetToStart() override { log->Record(name() + "<"); }
    void SetToEnd() override { log->Record(name() + ">"); }
    // Borrowed from the test and to be set before the first call, since every override
    // dereferences it.
    uitest::EventLog* log = nullptr;
};

struct SequenceCase {
    const char* name;
    bool ignoreTimeScale;
    float timeScale;
    const char* script; // frames of 0.1 s
    const char* log;
};

// The delay is 5 frames and A's wait is 2, B's is 0. Forward, A plays at 5 and B at 5 + 2 = 7, and
// B's empty wait completes the sequence in that same frame. Backward, B's empty wait comes first,
// so B plays at 5 and A follows its own wait at 7. A play repeated at frame 6 counts the delay
// anew: 6 + 5 = 11.
TEST(EZAnimSequence, StepsStartAfterTheDelayAndEachStepsWaitAndCompleteAfterTheLastWait) {
    const std::vector<SequenceCase> cases = {
        {"forward", false, 1, "Play 10", "A+@5 B+@7 done@7"},
        {"backward: each wait comes first", false, 1, "InversePlay 10", "B-@5 A-@7 done@7"},
        {"scaled waits stand still at time scale 0", false, 0, "Play 10", ""},
        {"real-time waits run at time scale 0", true, 0, "Play 10", "A+@5 B+@7 done@7"},
        {"a new play cancels the running one", false, 1, "Play 6 Play 10", "A+@5 A+@11 B+@13 done@13"},
        {"set to start reaches every animation and the play goes on", false, 1, "Play 6 SetToStart 4",
         "A+@5 A<@6 B<@6 B+@7 done@7"},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        uitest::EventLog log;
        engine::SceneObject& object = engine::SceneObject::Create("Sequence");
        auto* a = engine::SceneObject::Create("A").AddComponent<Probe>();
        auto* b = engine::SceneObject::Create("B").AddComponent<Probe>();
        a->log = b->log = &log;
        auto* sequence = object.AddComponent<Corvane::EZAnimSequence>();
        sequence->delay(0.5f);
        // The number beside each animation is the wait of its step.
        sequence->AnimInfos({{{a}, 0.2f}, {{b}, 0.0f}});
        sequence->isIgnoreTimeScale(c.ignoreTimeScale);
        engine::Time::timeScale(c.timeScale);
        uitest::RunScript(world, c.script,
                          {{"Play", [&] { sequence->Play(log.Recorder("done")); }},
                           {"InversePlay", [&] { sequence->InversePlay(log.Recorder("done")); }},
                           {"SetToStart", [&] { sequence->SetToStart(); }}},
                          0.1);
        EXPECT_EQ(log.str(), c.log);
    }
}

TEST(EZAnimSequence, CompletesBeforeAStepThatRunsLongerThanItsWait) {
    engine::testing::World world;
    auto* anim = engine::SceneObject::Create("Anim").AddComponent<EZAnimFloat>();
    anim->duration(1.0f);
    auto* sequence = engine::SceneObject::Create("Sequence").AddComponent<Corvane::EZAnimSequence>();
    sequence->AnimInfos({{{anim}, 0.3f}});
    uitest::EventLog log;
    sequence->Play(log.Recorder("sequence"));
    // This must come after the sequence's play: in the other order the sequence would cancel the
    // logged play and "anim" would never appear. The wait of 0.3 s ends the sequence at frame 3,
    // while the animation needs its full 10 frames.
    anim->Play(log.Recorder("anim")); // the sequence's play of it is replaced: the value still runs 1 s
    world.Step(12, 0.1);
    EXPECT_EQ(log.str(), "sequence@3 anim@10");
}

} // namespace
