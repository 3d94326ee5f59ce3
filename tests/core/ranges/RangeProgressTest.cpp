#include "core/ranges/RangeProgress.h"
#include "core/CoreTypes.h"
#include "core/persistence/PPrefFloatVariable.h"
#include "core/persistence/PPrefIntVariable.h"
#include "core/ranges/RangeFloatProgressSO.h"
#include "core/ranges/RangeFloatValue.h"
#include "core/ranges/RangeFloatVariable.h"
#include "core/ranges/RangeIntProgressSO.h"
#include "core/ranges/RangeIntVariable.h"
#include "core/ranges/RangePPrefFloatProgressSO.h"
#include "core/ranges/RangePPrefFloatVariable.h"
#include "core/ranges/RangePPrefIntProgressSO.h"
#include "core/ranges/RangePPrefIntVariable.h"
#include "core/ranges/RangeVector3Value.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Error.h"
#include "engine/object/Destroy.h"
#include "engine/player/ContentLayer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using engine::Prefs;
using engine::Vector3;
using Tessarine::Events::ValueDataChanged;

namespace {

template <class T> using Events = std::vector<std::pair<T, T>>;

template <class T> void Record(RangeProgress<T>& progress, Events<T>& events) {
    progress.onValueChanged.Add(
        [&events](ValueDataChanged<T> e) { events.emplace_back(e.oldValue(), e.newValue()); });
}

std::shared_ptr<RangeValue<float>> FloatRange(float min, float max) {
    return std::make_shared<RangeFloatValue>(min, max);
}

TEST(RangeProgress, ValueIsNotClampedButThePositionIs) {
    RangeProgress<float> progress(FloatRange(0, 100), 50);
    EXPECT_FLOAT_EQ(progress.inverseLerpValue(), 0.5f);
    Events<float> events;
    Record(progress, events);
    progress.value(150);
    EXPECT_EQ(progress.value(), 150);
    EXPECT_EQ(progress.inverseLerpValue(), 1.0f);
    progress.value(-10);
    EXPECT_EQ(progress.value(), -10);
    EXPECT_EQ(progress.inverseLerpValue(), 0.0f);
    EXPECT_EQ(events, (Events<float>{{50, 150}, {150, -10}}));
}

TEST(RangeProgress, EqualEndsGivePositionZero) {
    RangeProgress<float> floats(FloatRange(3, 3), 3);
    EXPECT_EQ(floats.inverseLerpValue(), 0.0f);
    floats.value(10);
    EXPECT_EQ(floats.inverseLerpValue(), 0.0f);
    RangeProgress<std::int32_t> ints(std::make_shared<RangeIntValue>(4, 4), 9);
    EXPECT_EQ(ints.inverseLerpValue(), 0.0f);
    RangeProgress<Vector3> vectors(std::make_shared<RangeVector3Value>(Vector3(1, 1, 1), Vector3(1, 1, 1)),
                                   Vector3(1, 1, 1));
    EXPECT_EQ(vectors.inverseLerpValue(), 0.0f);
}

TEST(RangeProgress, SameValueRaisesNothingButRefreshesThePosition) {
    RangeProgress<float> progress(FloatRange(0, 10), 5);
    Events<float> events;
    Record(progress, events);
    progress.maxValue(20);
    EXPECT_FLOAT_EQ(progress.inverseLerpValue(), 0.5f); // not refreshed by the change of ends
    progress.value(5);
    EXPECT_FLOAT_EQ(progress.inverseLerpValue(), 0.25f);
    EXPECT_TRUE(events.empty());
}

TEST(RangeProgress, ChangeDetectionPerType) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    RangeProgress<float> floats(FloatRange(0, 1), nan);
    Events<float> floatEvents;
    Record(floats, floatEvents);
    floats.value(nan); // two NaNs count as equal
    EXPECT_TRUE(floatEvents.empty());

    RangeProgress<Vector3> vectors(std::make_shared<RangeVector3Value>(Vector3(0, 0, 0), Vector3(1, 0, 0)),
                                   Vector3(0.5f, 0, 0));
    int vectorEvents = 0;
    vectors.onValueChanged.Add([&](ValueDataChanged<Vector3>) { ++vectorEvents; });
    vectors.value(Vector3(0.5f, 0, 0));
    vectors.value(Vector3(0.5f, 0, 1e-7f)); // no tolerance
    EXPECT_EQ(vectorEvents, 1);
    EXPECT_FLOAT_EQ(vectors.inverseLerpValue(), 0.5f);
    vectors.value(Vector3(0.5f, 0.1f, 0));
    EXPECT_EQ(vectors.inverseLerpValue(), 0.0f); // off the segment
}

TEST(RangeProgress, RecalculateNotifiesWithEqualValuesOnlyWhenAsked) {
    RangeProgress<float> progress(FloatRange(0, 10), 5);
    Events<float> events;
    Record(progress, events);
    progress.maxValue(50);
    progress.RecalculateInverseLerpValue(false);
    EXPECT_FLOAT_EQ(progress.inverseLerpValue(), 0.1f);
    EXPECT_TRUE(events.empty());
    progress.RecalculateInverseLerpValue(true);
    EXPECT_EQ(events, (Events<float>{{5, 5}}));
}

TEST(RangeProgress, SubscriptionsCountAndRemoveOneAtATime) {
    RangeProgress<float> progress(FloatRange(0, 10), 0);
    int calls = 0;
    const auto handler = progress.onValueChanged.Add([&](ValueDataChanged<float>) { ++calls; });
    progress.onValueChanged.Add(handler);
    progress.value(1);
    EXPECT_EQ(calls, 2);
    progress.onValueChanged.Remove(handler);
    progress.value(2);
    EXPECT_EQ(calls, 3);
}

TEST(RangeProgress, InterpolationAndEndsGoThroughTheRange) {
    RangeProgress<std::int32_t> progress(std::make_shared<RangeIntValue>(0, 5), 1);
    EXPECT_EQ(progress.CalcInterpolatedValue(0.5f), 2);
    EXPECT_FLOAT_EQ(progress.CalcInverseLerpValue(4), 0.8f);
    EXPECT_EQ(progress.minValue(), 0);
    EXPECT_EQ(progress.maxValue(), 5);
}

// --- Assets ------------------------------------------------------------------------------------------

class RangeAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InstallContent("/nonexistent"); // ended assets go through the content layer
        RegisterCoreTypes();
    }

    void Load(std::vector<engine::ContentFile> files) {
        const auto report = engine::AssetDatabase::LoadFiles(std::move(files));
        ASSERT_TRUE(report.ok()) << report.errors.front();
    }
    template <class T> T& Get(const std::string& path) {
        T* asset = engine::AssetDatabase::Load<T>(path);
        if (asset == nullptr) {
            throw std::runtime_error("missing " + path);
        }
        return *asset;
    }

    engine::testing::World world;
};

constexpr const char* k_HealthRange =
    R"({"type": "RangeFloatVariable", "fields": {"m_RangeValue": {"m_MinValue": 10, "m_MaxValue": 110}}})";

TEST_F(RangeAssetTest, RangeVariableForwardsToItsRuntimeRange) {
    Load({{"r/Health.asset.json", k_HealthRange}});
    auto& range = Get<RangeFloatVariable>("r/Health");
    EXPECT_EQ(range.minValue(), 10);
    EXPECT_EQ(range.maxValue(), 110);
    EXPECT_FLOAT_EQ(range.CalcInverseLerpValue(60), 0.5f);
    EXPECT_FLOAT_EQ(range.CalcInterpolatedValue(0.25f), 35);
    EXPECT_TRUE(range.IsOutOfRange(5));
    range.maxValue(210);
    EXPECT_FLOAT_EQ(range.CalcInverseLerpValue(60), 0.25f);
}

TEST_F(RangeAssetTest, ProgressAssetMakesOneProgressAtTheMinimum) {
    Load({{"r/Health.asset.json", k_HealthRange},
          {"r/HealthProgress.asset.json",
           R"({"type": "RangeFloatProgressSO", "fields": {"m_RangeVariable": {"$asset": "r/Health"}}})"}});
    auto& asset = Get<RangeFloatProgressSO>("r/HealthProgress");
    const auto first = asset.rangeProgress();
    EXPECT_EQ(first, asset.rangeProgress());
    EXPECT_EQ(first->value(), 10);
    EXPECT_EQ(first->inverseLerpValue(), 0.0f);
}

TEST_F(RangeAssetTest, ProgressesOverOneVariableShareItsRange) {
    Load({{"r/Health.asset.json", k_HealthRange}});
    auto& range = Get<RangeFloatVariable>("r/Health");
    const auto a = range.CreateRangeProgress(60);
    const auto b = range.CreateRangeProgress(35);
    a->maxValue(210);
    EXPECT_EQ(range.maxValue(), 210);
    EXPECT_EQ(b->maxValue(), 210);
    EXPECT_FLOAT_EQ(a->inverseLerpValue(), 0.5f);
    EXPECT_FLOAT_EQ(b->inverseLerpValue(), 0.25f);
    b->RecalculateInverseLerpValue(false);
    EXPECT_FLOAT_EQ(b->inverseLerpValue(), 0.125f);
}

TEST_F(RangeAssetTest, ProgressOverADestroyedRangeVariableIsACheckedError) {
    Load({{"r/Health.asset.json", k_HealthRange}});
    auto& range = Get<RangeFloatVariable>("r/Health");
    const auto progress = range.CreateRangeProgress(20);
    engine::DestroyImmediate(range);
    EXPECT_THROW(progress->maxValue(), engine::MissingReferenceError);
    EXPECT_THROW(progress->value(30), engine::MissingReferenceError);
}

TEST_F(RangeAssetTest, PrefRangeWritesEndsAtOnceAndReadsThemBackAfterARestart) {
    const std::vector<engine::ContentFile> files = {
        {"r/Min.asset.json", R"({"type": "PPrefIntVariable", "fields": {"m_Key": "lo"}})"},
        {"r/Max.asset.json",
         R"({"type": "PPrefIntVariable", "fields": {"m_Key": "hi", "m_InitialValue": 8}})"},
        {"r/Levels.asset.json", R"({"type": "RangePPrefIntVariable", "fields": {
            "m_RangeValue": {"m_MinValue": 0, "m_MaxValue": 1},
            "m_PPrefMinVariable": {"$asset": "r/Min"}, "m_PPrefMaxVariable": {"$asset": "r/Max"}}})"}};
    Load(files);
    auto& levels = Get<RangePPrefIntVariable>("r/Levels");
    // The working copy holds the authored ends until the accessors are read.
    EXPECT_EQ(levels.rangeValue().maxValue(), 1);
    EXPECT_EQ(levels.maxValue(), 8);
    EXPECT_EQ(levels.rangeValue().maxValue(), 8);
    levels.minValue(2);
    EXPECT_EQ(Prefs::GetInt("lo", -1), 2);
    levels.maxValue(12);
    EXPECT_EQ(Prefs::GetInt("hi", -1), 12);

    // Another writer changes the store: the range sees it only through the accessors.
    Prefs::SetInt("hi", 22);
    EXPECT_FLOAT_EQ(levels.CalcInverseLerpValue(12), 1.0f);
    EXPECT_EQ(levels.maxValue(), 22);
    EXPECT_FLOAT_EQ(levels.CalcInverseLerpValue(12), 0.5f);

    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    engine::AssetDatabase::UnloadAll();
    Load(files);
    auto& again = Get<RangePPrefIntVariable>("r/Levels");
    EXPECT_EQ(again.minValue(), 2);
    EXPECT_EQ(again.maxValue(), 22);
}

class PersistentProgressTest : public RangeAssetTest {
protected:
    void SetUp() override {
        RangeAssetTest::SetUp();
        Prefs::SetFloat("hp", 40);
        Load({{"r/Health.asset.json", k_HealthRange},
              {"r/Hp.asset.json", R"({"type": "PPrefFloatVariable", "fields": {"m_Key": "hp"}})"},
              {"r/HpProgress.asset.json", R"({"type": "RangePPrefFloatProgressSO", "fields": {
                  "m_RangeVariable": {"$asset": "r/Health"}, "m_PersistentValue": {"$asset": "r/Hp"}}})"}});
        hp = &Get<PPrefFloatVariable>("r/Hp");
        progress = Get<RangePPrefFloatProgressSO>("r/HpProgress").rangeProgress();
        hp->onValueChanged.Add(
            [this](ValueDataChanged<float> e) { variableEvents.emplace_back(e.oldValue(), e.newValue()); });
    }

    PPrefFloatVariable* hp = nullptr;
    std::shared_ptr<RangeProgress<float>> progress;
    Events<float> variableEvents;
};

TEST_F(PersistentProgressTest, StartsAtTheStoredValue) {
    EXPECT_EQ(progress->value(), 40);
    EXPECT_FLOAT_EQ(progress->inverseLerpValue(), 0.3f);
}

TEST_F(PersistentProgressTest, OneSetRaisesEachEventOnceAndStores) {
    Events<float> events;
    Record(*progress, events);
    float storedDuringEvent = 0;
    progress->onValueChanged.Add([&](ValueDataChanged<float>) { storedDuringEvent = Prefs::GetFloat("hp"); });
    progress->value(70);
    EXPECT_EQ(events, (Events<float>{{40, 70}}));
    EXPECT_EQ(variableEvents, (Events<float>{{40, 70}}));
    EXPECT_EQ(storedDuringEvent, 40); // the save comes after the progress's event
    EXPECT_EQ(Prefs::GetFloat("hp"), 70);
    EXPECT_FLOAT_EQ(progress->inverseLerpValue(), 0.6f);
}

TEST_F(PersistentProgressTest, ADirectChangeOfTheVariableReachesTheProgress) {
    Events<float> events;
    Record(*progress, events);
    hp->value(85);
    EXPECT_EQ(events, (Events<float>{{40, 85}}));
    EXPECT_EQ(progress->value(), 85);
    EXPECT_FLOAT_EQ(progress->inverseLerpValue(), 0.75f);
}

// A listener that reads value during the event puts the old stored value back, so the echo raises a
// second event from the old stored value to the new one.
TEST_F(PersistentProgressTest, ReadingValueInsideTheEventEchoes) {
    Events<float> events;
    std::vector<float> readInside;
    progress->onValueChanged.Add([&](ValueDataChanged<float> e) {
        events.emplace_back(e.oldValue(), e.newValue());
        readInside.push_back(progress->value());
    });
    progress->value(70);
    EXPECT_EQ(events, (Events<float>{{40, 70}, {40, 70}}));
    EXPECT_EQ(readInside.front(), 40);
    EXPECT_EQ(progress->value(), 70);
}

TEST_F(PersistentProgressTest, ReadsTakeTheStoreSilently) {
    Events<float> events;
    Record(*progress, events);
    Prefs::SetFloat("hp", 100); // another writer, bypassing the variable
    EXPECT_EQ(progress->value(), 100);
    EXPECT_FLOAT_EQ(progress->inverseLerpValue(), 0.3f); // not recomputed by a read
    EXPECT_TRUE(events.empty());
}

TEST_F(PersistentProgressTest, AnEndedProgressStopsFollowing) {
    std::weak_ptr<RangeProgress<float>> weak = progress;
    engine::DestroyImmediate(Get<RangePPrefFloatProgressSO>("r/HpProgress"));
    progress.reset();
    world.Step(); // an ended asset is freed at the end of the frame
    ASSERT_TRUE(weak.expired());
    hp->value(12); // would call into the freed progress if it were still subscribed
    EXPECT_EQ(variableEvents, (Events<float>{{40, 12}}));
}

TEST_F(RangeAssetTest, PersistentIntProgressWithoutStoredValueStartsAtTheInitialValue) {
    Load(
        {{"r/Levels.asset.json",
          R"({"type": "RangeIntVariable", "fields": {"m_RangeValue": {"m_MinValue": 0, "m_MaxValue": 10}}})"},
         {"r/Level.asset.json",
          R"({"type": "PPrefIntVariable", "fields": {"m_Key": "lvl", "m_InitialValue": 3}})"},
         {"r/LevelProgress.asset.json", R"({"type": "RangePPrefIntProgressSO", "fields": {
              "m_RangeVariable": {"$asset": "r/Levels"}, "m_PersistentValue": {"$asset": "r/Level"}}})"}});
    const auto progress = Get<RangePPrefIntProgressSO>("r/LevelProgress").rangeProgress();
    EXPECT_EQ(progress->value(), 3);
    progress->value(5);
    EXPECT_EQ(Prefs::GetInt("lvl"), 5);
    EXPECT_FLOAT_EQ(progress->inverseLerpValue(), 0.5f);
}

} // namespace

namespace {

// A progress that measures its position on a squared scale.
class SquaredProgress : public RangeProgress<float> {
public:
    using RangeProgress<float>::RangeProgress;
    float CalcInverseLerpValue(float v) const override {
        const float linear = RangeProgress<float>::CalcInverseLerpValue(v);
        return linear * linear;
    }
};

} // namespace

TEST(RangeProgress, MadeProgressUsesTheSubclassCalculationFromTheStart) {
    struct Case {
        float value;
        float position;
    };
    const Case cases[] = {{50, 0.25f}, {10, 0.01f}, {100, 1.0f}, {0, 0.0f}};
    for (const Case& c : cases) {
        const auto range = FloatRange(0, 100);
        const std::shared_ptr<SquaredProgress> progress =
            RangeProgress<float>::Make<SquaredProgress>(range, c.value);
        EXPECT_FLOAT_EQ(progress->inverseLerpValue(), c.position) << c.value;
        range->maxValue(200); // the first position stays until a set or a recalculation
        EXPECT_FLOAT_EQ(progress->inverseLerpValue(), c.position) << c.value;
        progress->value(c.value);
        EXPECT_FLOAT_EQ(progress->inverseLerpValue(), (c.value / 200) * (c.value / 200)) << c.value;
    }
    const std::shared_ptr<RangeProgress<float>> plain = RangeProgress<float>::Make(FloatRange(0, 100), 50.0f);
    EXPECT_FLOAT_EQ(plain->inverseLerpValue(), 0.5f);
}
