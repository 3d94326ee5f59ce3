#include "tests/support/ContentTestSupport.h"

#include "core/CoreTypes.h"
#include "core/persistence/HighestAchievedPPrefFloatTracker.h"
#include "core/persistence/PPrefBoolVariable.h"
#include "core/persistence/PPrefDatetimeVariable.h"
#include "core/persistence/PPrefFloatVariable.h"
#include "core/persistence/PPrefIntVariable.h"
#include "core/persistence/PPrefStringVariable.h"
#include "core/persistence/PPrefVector3Variable.h"
#include "engine/base/Error.h"
#include "engine/object/Destroy.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::DateTime;
using engine::Prefs;
using engine::Vector3;
using persistence_test::Asset;
using persistence_test::AssetJson;
using persistence_test::LoadContent;
using Tessarine::Events::ValueDataChanged;

namespace {

class PPrefVariableTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterCoreTypes(); }

    template <class T> T& Load(const std::string& type, const std::string& fields) {
        const std::string path = "vars/" + type + std::to_string(++m_Count);
        LoadContent({{path + ".asset.json", AssetJson(type, fields)}});
        return Asset<T>(path);
    }

    engine::testing::World world;
    static inline int m_Count = 0; // paths stay unique when tests share a process
};

// Every type writes its own stored form in its own store slot.
TEST_F(PPrefVariableTest, StoredFormPerType) {
    auto& flag = Load<PPrefBoolVariable>("PPrefBoolVariable", R"({"m_Key": "b"})");
    auto& count = Load<PPrefIntVariable>("PPrefIntVariable", R"({"m_Key": "i"})");
    auto& ratio = Load<PPrefFloatVariable>("PPrefFloatVariable", R"({"m_Key": "f"})");
    auto& name = Load<PPrefStringVariable>("PPrefStringVariable", R"({"m_Key": "s"})");
    auto& when = Load<PPrefDatetimeVariable>("PPrefDatetimeVariable", R"({"m_Key": "d"})");
    auto& where = Load<PPrefVector3Variable>("PPrefVector3Variable", R"({"m_Key": "v"})");

    flag.value(true);
    EXPECT_EQ(Prefs::GetInt("b", -1), 1);
    flag.value(false);
    EXPECT_EQ(Prefs::GetInt("b", -1), 0);
    count.value(-42);
    EXPECT_EQ(Prefs::GetInt("i"), -42);
    ratio.value(0.1f);
    EXPECT_EQ(Prefs::GetFloat("f"), 0.1f);
    name.value("Ada");
    EXPECT_EQ(Prefs::GetString("s"), "Ada");
    when.value(DateTime(2024, 2, 29, 13, 45, 7));
    EXPECT_EQ(Prefs::GetString("d"), "638448111070000000");
    where.value(Vector3(1.5f, -2.0f, 0.1f));
    EXPECT_EQ(Prefs::GetString("v"), "(1.5, -2, 0.1)");
    where.value(Vector3(1e20f, -0.0f, 3.4028235e38f));
    EXPECT_EQ(Prefs::GetString("v"), "(1E+20, -0, 3.4028235E+38)");
    EXPECT_EQ(where.value(), Vector3(1e20f, -0.0f, 3.4028235e38f));

    // The store slots: each key holds its own kind.
    EXPECT_EQ(Prefs::GetString("b", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("d", 7), 7);
}

TEST_F(PPrefVariableTest, MissingKeyGivesTheInitialValueWithoutWriting) {
    auto& flag = Load<PPrefBoolVariable>("PPrefBoolVariable", R"({"m_Key": "b", "m_InitialValue": true})");
    auto& count = Load<PPrefIntVariable>("PPrefIntVariable", R"({"m_Key": "i", "m_InitialValue": 7})");
    auto& ratio = Load<PPrefFloatVariable>("PPrefFloatVariable", R"({"m_Key": "f", "m_InitialValue": 2.5})");
    auto& name = Load<PPrefStringVariable>("PPrefStringVariable", R"({"m_Key": "s", "m_InitialValue": "x"})");
    auto& where =
        Load<PPrefVector3Variable>("PPrefVector3Variable", R"({"m_Key": "v", "m_InitialValue": [1, 2, 3]})");
    EXPECT_TRUE(flag.value());
    EXPECT_EQ(count.value(), 7);
    EXPECT_EQ(ratio.value(), 2.5f);
    EXPECT_EQ(name.value(), "x");
    EXPECT_EQ(where.value(), Vector3(1, 2, 3));
    for (const char* key : {"b", "i", "f", "s", "v"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    }
    EXPECT_FALSE(flag.hasKey());
    EXPECT_EQ(flag.key(), "b");
}

TEST_F(PPrefVariableTest, BoolIsTrueOnlyForAStoredOne) {
    auto& flag = Load<PPrefBoolVariable>("PPrefBoolVariable", R"({"m_Key": "b", "m_InitialValue": true})");
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        Prefs::SetInt("b", stored);
        EXPECT_EQ(flag.value(), expected) << stored;
    }
}

// The old value of the first write is what the store held, not the zero value the asset started with.
TEST_F(PPrefVariableTest, FirstWriteReportsTheStoredValueAsOld) {
    Prefs::SetInt("i", 10);
    Prefs::SetString("v", "(1, 1, 1)");
    auto& count = Load<PPrefIntVariable>("PPrefIntVariable", R"({"m_Key": "i", "m_InitialValue": 3})");
    auto& where = Load<PPrefVector3Variable>("PPrefVector3Variable", R"({"m_Key": "v"})");
    std::vector<std::pair<int, int>> events;
    int storedDuringEvent = 0;
    count.onValueChanged.Add([&](ValueDataChanged<int> e) {
        events.emplace_back(e.oldValue(), e.newValue());
        storedDuringEvent = Prefs::GetInt("i");
    });
    count.value(11);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{10, 11}}));
    EXPECT_EQ(storedDuringEvent, 11);

    std::vector<Vector3> olds;
    where.onValueChanged.Add([&](ValueDataChanged<Vector3> e) { olds.push_back(e.oldValue()); });
    where.value(Vector3(2, 2, 2));
    EXPECT_EQ(olds, (std::vector<Vector3>{Vector3(1, 1, 1)}));
}

TEST_F(PPrefVariableTest, FirstWriteWithoutKeyReportsTheDefaultAsOld) {
    auto& name =
        Load<PPrefStringVariable>("PPrefStringVariable", R"({"m_Key": "s", "m_InitialValue": "anon"})");
    std::vector<std::pair<std::string, std::string>> events;
    name.onValueChanged.Add(
        [&](ValueDataChanged<std::string> e) { events.emplace_back(e.oldValue(), e.newValue()); });
    name.value("Ada");
    EXPECT_EQ(events, (std::vector<std::pair<std::string, std::string>>{{"anon", "Ada"}}));
}

TEST_F(PPrefVariableTest, WritingTheStoredValueWritesAgainWithoutAnEvent) {
    auto& ratio = Load<PPrefFloatVariable>("PPrefFloatVariable", R"({"m_Key": "f"})");
    Prefs::SetFloat("f", 4.0f);
    int events = 0;
    ratio.onValueChanged.Add([&](ValueDataChanged<float>) { ++events; });
    Prefs::DeleteKey("f");
    ratio.value(0.0f); // equals the default: stored anyway, no event
    EXPECT_TRUE(Prefs::HasKey("f"));
    ratio.value(0.0f);
    EXPECT_EQ(events, 0);
    ratio.value(1.0f);
    EXPECT_EQ(events, 1);
}

TEST_F(PPrefVariableTest, ClearDeletesTheKeySilently) {
    auto& count = Load<PPrefIntVariable>("PPrefIntVariable", R"({"m_Key": "i", "m_InitialValue": 5})");
    count.value(9);
    int events = 0;
    count.onValueChanged.Add([&](ValueDataChanged<int>) { ++events; });
    EXPECT_TRUE(count.hasKey());
    count.Clear();
    EXPECT_FALSE(count.hasKey());
    EXPECT_EQ(count.value(), 5);
    EXPECT_EQ(events, 0);
}

TEST_F(PPrefVariableTest, VectorTextIsReadLeniently) {
    auto& where = Load<PPrefVector3Variable>("PPrefVector3Variable", R"({"m_Key": "v"})");
    const std::pair<const char*, Vector3> cases[] = {
        {"(1.5, -2, 0.1)", Vector3(1.5f, -2, 0.1f)},
        {"(1.5,-2,0.1)", Vector3(1.5f, -2, 0.1f)},
        {"1,2,3,4,5", Vector3(1, 2, 3)},
        {"( 1 , 2 , 3 )", Vector3(1, 2, 3)},
    };
    for (const auto& [text, expected] : cases) {
        Prefs::SetString("v", text);
        EXPECT_EQ(where.value(), expected) << text;
    }
}

TEST_F(PPrefVariableTest, BadStoredTextFailsTheReadAndChangesNothing) {
    auto& where = Load<PPrefVector3Variable>("PPrefVector3Variable", R"({"m_Key": "v"})");
    auto& when = Load<PPrefDatetimeVariable>("PPrefDatetimeVariable", R"({"m_Key": "d"})");
    Prefs::SetString("v", "(1, 2)");
    EXPECT_THROW(where.value(), engine::IndexOutOfRangeError);
    Prefs::SetString("v", "(1, x, 2)");
    EXPECT_THROW(where.value(), engine::FormatError);
    EXPECT_THROW(where.value(Vector3(1, 1, 1)), engine::FormatError);
    EXPECT_EQ(Prefs::GetString("v"), "(1, x, 2)");
    Prefs::SetString("d", "soon");
    EXPECT_THROW(when.value(), engine::FormatError);
}

TEST_F(PPrefVariableTest, DateDefaultFromEpochSeconds) {
    const struct {
        const char* seconds;
        std::int64_t ticks;
    } cases[] = {
        {"0", DateTime::UnixEpochTicks},
        {"1.5", DateTime::UnixEpochTicks + 15'000'000},
        {"86400", DateTime::UnixEpochTicks + 864'000'000'000},
        {"0.0004", DateTime::UnixEpochTicks},          // rounded to the millisecond
        {"0.0006", DateTime::UnixEpochTicks + 10'000}, // rounded to the millisecond
    };
    for (const auto& c : cases) {
        auto& when = Load<PPrefDatetimeVariable>(
            "PPrefDatetimeVariable",
            std::string(R"({"m_Key": "d", "m_InitialValueInSeconds": ")") + c.seconds + "\"}");
        EXPECT_EQ(when.initialValueInTicks(), c.ticks) << c.seconds;
        EXPECT_EQ(when.value().Ticks(), c.ticks) << c.seconds;
    }
}

TEST_F(PPrefVariableTest, DateWithoutDefaultSecondsIsNowOnEveryRead) {
    for (const char* fields : {R"({"m_Key": "d"})", R"({"m_Key": "d", "m_InitialValueInSeconds": "soon"})"}) {
        auto& when = Load<PPrefDatetimeVariable>("PPrefDatetimeVariable", fields);
        const auto before = DateTime::Now().Ticks();
        const auto first = when.value().Ticks();
        const auto second = when.value().Ticks();
        const auto after = DateTime::Now().Ticks();
        EXPECT_LE(before, first);
        EXPECT_LE(first, second);
        EXPECT_LE(second, after);
        EXPECT_FALSE(when.hasKey());
    }
}

TEST_F(PPrefVariableTest, DateRoundTripsItsTicks) {
    auto& when = Load<PPrefDatetimeVariable>("PPrefDatetimeVariable", R"({"m_Key": "d"})");
    const DateTime moment(638'447'631'070'001'234);
    when.value(moment);
    EXPECT_EQ(when.value().Ticks(), moment.Ticks());
}

TEST_F(PPrefVariableTest, FloatsRoundTrip) {
    auto& ratio = Load<PPrefFloatVariable>("PPrefFloatVariable", R"({"m_Key": "f"})");
    for (const float v : {0.1f, 1.0f / 3.0f, -1e-38f, 3.4028235e38f}) {
        ratio.value(v);
        EXPECT_EQ(ratio.value(), v);
    }
}

TEST_F(PPrefVariableTest, TrackerFollowsTheHighestValueOnly) {
    Prefs::SetFloat("medals", 10.0f);
    Prefs::SetFloat("best", 5.0f);
    LoadContent({{"vars/Medals.asset.json", AssetJson("PPrefFloatVariable", R"({"m_Key": "medals"})")},
                 {"vars/Best.asset.json",
                  AssetJson("HighestAchievedPPrefFloatTracker",
                            R"({"m_Key": "best", "toBeTrackedVariable": {"$asset": "vars/Medals"}})")}});
    auto& medals = Asset<PPrefFloatVariable>("vars/Medals");
    auto& best = Asset<HighestAchievedPPrefFloatTracker>("vars/Best");
    // Enabling the tracker caught it up with the tracked 10.
    EXPECT_EQ(best.value(), 10.0f);
    EXPECT_EQ(Prefs::GetFloat("best"), 10.0f);

    std::vector<std::pair<float, float>> events;
    best.onValueChanged.Add(
        [&](ValueDataChanged<float> e) { events.emplace_back(e.oldValue(), e.newValue()); });
    medals.value(3.0f);
    EXPECT_EQ(best.value(), 10.0f);
    medals.value(12.0f);
    EXPECT_EQ(best.value(), 12.0f);
    EXPECT_EQ(events, (std::vector<std::pair<float, float>>{{10.0f, 12.0f}}));

    // A direct write or Clear can lower it.
    best.Clear();
    EXPECT_EQ(best.value(), 0.0f);
}

TEST_F(PPrefVariableTest, TrackerStopsFollowingWhenDisabled) {
    LoadContent({{"vars/Medals.asset.json", AssetJson("PPrefFloatVariable", R"({"m_Key": "medals"})")},
                 {"vars/Best.asset.json",
                  AssetJson("HighestAchievedPPrefFloatTracker",
                            R"({"m_Key": "best", "toBeTrackedVariable": {"$asset": "vars/Medals"}})")}});
    auto& medals = Asset<PPrefFloatVariable>("vars/Medals");
    auto& best = Asset<HighestAchievedPPrefFloatTracker>("vars/Best");
    engine::DestroyImmediate(best);
    medals.value(50.0f);
    EXPECT_EQ(Prefs::GetFloat("best", -1.0f), -1.0f);
}

TEST_F(PPrefVariableTest, ARestartReadsTheValuesBack) {
    auto& count = Load<PPrefIntVariable>("PPrefIntVariable", R"({"m_Key": "i"})");
    auto& where = Load<PPrefVector3Variable>("PPrefVector3Variable", R"({"m_Key": "v"})");
    count.value(77);
    where.value(Vector3(0.1f, 0.2f, 0.3f));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    auto& countAgain = Load<PPrefIntVariable>("PPrefIntVariable", R"({"m_Key": "i"})");
    auto& whereAgain = Load<PPrefVector3Variable>("PPrefVector3Variable", R"({"m_Key": "v"})");
    EXPECT_EQ(countAgain.value(), 77);
    EXPECT_EQ(whereAgain.value(), Vector3(0.1f, 0.2f, 0.3f));
}

} // namespace

TEST(CoreRegistration, CoreTypesIncludePersistenceAndRanges) {
    engine::testing::World world;
    RegisterCoreTypes();
    for (const char* name :
         {"PPrefBoolVariable", "PPrefDatetimeVariable", "HighestAchievedPPrefFloatTracker",
          "SavedDataManager", "SavedDataSO", "engine::SaveFileEncryption", "RangeFloatVariable",
          "RangePPrefIntVariable", "RangePPrefFloatProgressSO", "RangeVector3Value"}) {
        EXPECT_NE(engine::TypeRegistry::Instance().Find(name), nullptr) << name;
    }
}
