/*
 * Tests rewards that can be claimed again after a cooldown, and the texts that show the time left.
 * The fixture fixes the clock at noon and loads the rewards from content, so a test can claim,
 * advance by a known span and compare exact results. The hourly reward keeps its claim time as
 * tick text in Prefs, which lets tests plant bad values or read results directly. The claimer and
 * the label watch that same reward, and they follow a clock change once the world is stepped. The
 * clock and the record of warned keys are static, so they are reset around the tests.
 */
#include "tests/support/ContentTestSupport.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "items/ItemsTypes.h"
#include "items/rewards/DayBasedRewardSO.h"
#include "items/rewards/LocalTicksText.h"
#include "items/rewards/TimeBasedRewardSO.h"
#include "items/rewards/TimeSpanFormat.h"
#include "items/rewards/UpdateTimeBasedRewardSO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;
using engine::Prefs;
using engine::TimeSpan;
using persistence_test::Asset;
using persistence_test::LoadContent;

namespace {

// Puts every time on one fixed local day, so the cases differ only in the time of day.
DateTime Local(int h, int m, int s, int ms = 0) {
    return DateTime(2026, 12, 30, h, m, s, ms, DateTimeKind::Local);
}

class RewardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The types are registered before LoadContent, which names them in its JSON.
        RegisterItemsTypes();
        // A bad value is reported once per key, so without this reset a key already reported in an
        // earlier test would stay silent here.
        LocalTicksText::ResetWarnings();
        Clock::SetFixed(Local(12, 0, 0));
        LoadContent({
            {"r/Hourly.asset.json", R"({"type": "TimeBasedRewardSO", "fields": {"m_Key": "hourly",
                "m_InitialValue": "0", "coolDownInterval": 3600}})"},
            {"r/DayCooldown.asset.json", R"({"type": "PPrefIntVariable", "fields": {"m_Key": "daily_cd",
                "m_InitialValue": 0}})"},
            {"r/Daily.asset.json", R"({"type": "DayBasedRewardSO", "fields": {"m_Key": "daily",
                "m_InitialValue": "0", "coolDownIntervalPPref": {"$asset": "r/DayCooldown"}}})"},
            {"r/Claimer.template.json", R"({"object": {"name": "Claimer", "components": [
                {"type": "UpdateTimeBasedRewardSO",
                "fields": {"timeBasedRewardSO": {"$asset": "r/Hourly"}}}]}})"},
            {"r/Label.template.json", R"({"object": {"name": "Label", "components": [
                {"type": "engine::RichText", "id": "label", "fields": {}},
                {"type": "TimeBasedTextUpdater", "fields": {"preContent": "Next: ",
                "timerText": {"$ref": "label"},
                    "timeBasedRewardSO": {"$asset": "r/Hourly"}}}]}})"},
        });
        hourly = &Asset<TimeBasedRewardSO>("r/Hourly");
        daily = &Asset<DayBasedRewardSO>("r/Daily");
    }
    // The fixed time is static and would otherwise carry over into later tests.
    void TearDown() override { Clock::Reset(); }

    // Counts every warning logged in this world so far, so a caller interested in one step
    // compares the count before and after it.
    int Warnings() { return static_cast<int>(world.log().Texts(LogLevel::Warning).size()); }

    engine::testing::World world;
    TimeBasedRewardSO* hourly = nullptr;
    DayBasedRewardSO* daily = nullptr;
};

struct TicksCase {
    std::string text;
    long long ticks;
    bool warns;
};

// Text that is not a whole number between 0 and DateTime::MaxTicks reads as tick 0, with one
// warning. A stored "0" gives the same time but is valid, so it does not warn.
TEST_F(RewardFixture, StoredTickTextsReadBackOrFallToTheEarliestTime) {
    const std::vector<TicksCase> cases = {
        {"0", 0, false},
        {"638712345678901234", 638712345678901234LL, false},
        {"3155378975999999999", DateTime::MaxTicks, false},
        {"3155378976000000000", 0, true}, // one past the last date
        {"-5", 0, true},
        {"", 0, true},
        {"12abc", 0, true},
        {"99999999999999999999", 0, true}, // beyond 64 bits
    };
    int key = 0;
    for (const auto& c : cases) {
        const int before = Warnings();
        // Each row gets its own key. With a shared one, only the first bad text would warn and the
        // later rows would count 0 instead of 1.
        const DateTime read = LocalTicksText::Read(c.text, "key" + std::to_string(key++));
        EXPECT_EQ(read.Ticks(), c.ticks) << c.text;
        EXPECT_EQ(Warnings() - before, c.warns ? 1 : 0) << c.text;
    }
    EXPECT_EQ(LocalTicksText::Write(DateTime(638712345678901234LL)), "638712345678901234");
}

// The unreadable text counts as tick 0, so the cooldown is long over and the reward can be
// claimed. Five reads under one key log one warning, and a second key brings the total to 2.
TEST_F(RewardFixture, ABadStoredTimeIsClaimableAndWarnsOncePerKey) {
    Prefs::SetString("hourly", "not a time");
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_TRUE(hourly->canGetReward());
    }
    EXPECT_EQ(Warnings(), 1);
    LocalTicksText::Read("x", "other");
    EXPECT_EQ(Warnings(), 2);
    hourly->GetReward(); // a claim repairs the value
    EXPECT_FALSE(hourly->canGetReward());
}

struct ClaimableCase {
    TimeSpan after;
    bool claimable;
};

// Exactly 3600 seconds is still too early, and one millisecond more is enough.
TEST_F(RewardFixture, ClaimableOnlyStrictlyAfterTheCooldown) {
    const std::vector<ClaimableCase> cases = {
        {TimeSpan::FromSeconds(0), false},    {TimeSpan::FromSeconds(3599.999), false},
        {TimeSpan::FromSeconds(3600), false}, {TimeSpan::FromMilliseconds(3600001), true},
        {TimeSpan::FromHours(5), true},
    };
    for (const auto& c : cases) {
        // Advance moved the clock in the previous row, so every row starts again from noon.
        Clock::SetFixed(Local(12, 0, 0));
        hourly->GetReward();
        EXPECT_EQ(hourly->lastRewardTime(), std::to_string(Local(12, 0, 0).Ticks()));
        Clock::Advance(c.after);
        EXPECT_EQ(hourly->canGetReward(), c.claimable) << c.after.TotalSeconds();
    }
}

// Tick 0 lies so far back that the hour is long over, so a reset makes the reward claimable at
// once.
TEST_F(RewardFixture, ResetTimeStoresZeroAndIsClaimable) {
    hourly->GetReward();
    ASSERT_FALSE(hourly->canGetReward());
    hourly->ResetTime();
    EXPECT_EQ(Prefs::GetString("hourly"), "0");
    EXPECT_TRUE(hourly->canGetReward());
}

// After 2.5 hours two full intervals are paid and the stored time moves by just those two, from
// 12:00 to 14:00, while the clock shows 14:30. The remaining half hour still counts towards the
// next reward, which is why the second call pays 0 and leaves the time alone.
TEST_F(RewardFixture, ByAmountCountsFullIntervalsAndKeepsThePartialOne) {
    hourly->GetReward();
    Clock::Advance(TimeSpan::FromSeconds(2.5 * 3600));
    EXPECT_EQ(hourly->GetRewardByAmount(), 2);
    EXPECT_EQ(hourly->LastRewardTime(), Local(14, 0, 0)); // half an interval ago
    EXPECT_EQ(hourly->GetRewardByAmount(), 0);
    EXPECT_EQ(hourly->LastRewardTime(), Local(14, 0, 0));
}

// No full intervals can be counted with a cooldown of 0 or -5, so the call must return 0 and leave
// the stored text as it was, even after three hours.
TEST_F(RewardFixture, ByAmountWithoutAPositiveCooldownGivesNothingAndKeepsTheTime) {
    for (const int interval : {0, -5}) {
        hourly->GetReward();
        const std::string stored = hourly->lastRewardTime();
        Clock::Advance(TimeSpan::FromHours(3));
        hourly->CoolDownInterval(interval);
        EXPECT_EQ(hourly->GetRewardByAmount(), 0) << interval;
        EXPECT_EQ(hourly->lastRewardTime(), stored) << interval;
    }
}

struct DayCase {
    DateTime claim;
    int cooldown;
};

// The cooldown is the whole seconds from the claim to 23:59:59 of the same day, so 23:00:00 gives
// 3599. It is written to the Prefs variable as well as returned.
TEST_F(RewardFixture, ADayClaimLastsUntilTheDaysLastSecond) {
    const std::vector<DayCase> cases = {
        {Local(23, 0, 0), 3599},
        {Local(0, 0, 0), 86399},
        {Local(12, 30, 15, 400), 41383}, // 11:29:43.6 left, truncated
        {Local(23, 59, 59, 500), 0},     // the negative half second truncates to zero
    };
    // The second row goes back to midnight while the first claim's cooldown is still running, and
    // GetReward stores a new cooldown all the same: claiming does not check canGetReward itself.
    for (const auto& c : cases) {
        Clock::SetFixed(c.claim);
        daily->GetReward();
        EXPECT_EQ(daily->CoolDownInterval(), c.cooldown);
        EXPECT_EQ(Prefs::GetInt("daily_cd"), c.cooldown);
        EXPECT_FALSE(daily->canGetReward());
    }
    // The last row claimed at 23:59:59.500 with a cooldown of 0. The reward must wait for strictly
    // more than that, so a single millisecond frees it.
    Clock::Advance(TimeSpan::FromMilliseconds(1));
    EXPECT_TRUE(daily->canGetReward());
}

struct FormatCase {
    TimeSpan span;
    std::string text;
};

// Hours are counted over the whole span, so 1 day and 2 hours is "26h ". Seconds are dropped once
// there are hours, and a zero part is left out unless the whole span is zero. The trailing space
// belongs to the suffix.
TEST(TimeSpanFormatTest, ConvertShowsTheTwoLargestParts) {
    const TimeSpanFormat format;
    const std::vector<FormatCase> cases = {
        {TimeSpan(3, 5, 0), "3h 5m "},       {TimeSpan(3, 5, 7), "3h 5m "},
        {TimeSpan(3, 0, 0), "3h "},          {TimeSpan(3, 0, 9), "3h "},
        {TimeSpan(0, 5, 7), "5m 7s "},       {TimeSpan(0, 5, 0), "5m "},
        {TimeSpan(0, 0, 7), "7s "},          {TimeSpan(0, 0, 0), "0s "},
        {TimeSpan(23, 59, 59), "23h 59m "},  {TimeSpan(24, 0, 0), "24h "},
        {TimeSpan(1, 2, 0, 0), "26h "},      {TimeSpan(2, 0, 30, 0), "48h 30m "},
        {TimeSpan::FromSeconds(-5), "-5s "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format.Convert(c.span), c.text) << c.span.TotalSeconds();
    }
    // Suffixes are appended exactly as given, so any spacing between the parts has to be in them.
    TimeSpanFormat custom;
    custom.hourSuffix = " hours ";
    custom.minSuffix = " min";
    EXPECT_EQ(custom.Convert(TimeSpan(3, 5, 0)), "3 hours 5 min");
}

struct RemainingCase {
    int cooldown;
    TimeSpan elapsed;
    std::string full;
    std::string minutes;
};

// The time left is the cooldown less the elapsed time: 7323 - 3600 is 3723 seconds, or 01h02m03s.
// The short text drops the hours, so a full hour shows as "00:00". When overdue, each part carries
// its own sign: 60 - 125 is -65 seconds, shown as "-01:-05".
TEST_F(RewardFixture, RemainingTimeTexts) {
    const std::vector<RemainingCase> cases = {
        {3600, TimeSpan(0, 0, 0), "01h00m00s", "00:00"},
        {3723 + 3600, TimeSpan(1, 0, 0), "01h02m03s", "02:03"},
        {60, TimeSpan(0, 2, 5), "-00h-01m-05s", "-01:-05"},
        {86400, TimeSpan(0, 0, 0), "24h00m00s", "00:00"},
        {30 * 3600 + 61, TimeSpan(0, 0, 0), "30h01m01s", "01:01"},
    };
    for (const auto& c : cases) {
        Clock::SetFixed(Local(12, 0, 0));
        hourly->CoolDownInterval(c.cooldown);
        hourly->GetReward();
        Clock::Advance(c.elapsed);
        EXPECT_EQ(hourly->remainingTime(), c.full) << c.cooldown;
        EXPECT_EQ(hourly->remainingTimeInMinute(), c.minutes) << c.cooldown;
    }
    // Writes the text of the last row to the log as an info message.
    hourly->RemainingTime();
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "30h01m01s"));
}

TEST_F(RewardFixture, TheClaimerClaimsWheneverTheCooldownIsOver) {
    int granted = 0;
    engine::SceneObject& object =
        engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("r/Claimer"));
    // Added only after Instantiate. The claim that uses up the stored "0" is not heard here, as
    // the count of 0 below shows.
    object.GetComponent<UpdateTimeBasedRewardSO>()->onGetReward().AddListener([&granted] { ++granted; });
    world.Step(2);
    EXPECT_EQ(hourly->LastRewardTime(), Local(12, 0, 0)); // the stored "0" is claimable at once
    Clock::Advance(TimeSpan::FromSeconds(3600));
    // Exactly one cooldown has passed, which is not yet enough.
    world.Step(3);
    EXPECT_EQ(granted, 0);
    Clock::Advance(TimeSpan::FromSeconds(1));
    world.Step(3);
    EXPECT_EQ(granted, 1);
    // The new claim time is the moment of claiming, 13:00:01, and not the 13:00:00 at which the
    // hour ran out. The next cooldown starts from there, so the steps that follow claim nothing.
    EXPECT_EQ(hourly->LastRewardTime(), Local(13, 0, 1));
    world.Step(3);
    EXPECT_EQ(granted, 1);
}

TEST_F(RewardFixture, TheLabelShowsTheRemainingTimeEachSecond) {
    hourly->GetReward();
    engine::SceneObject& object =
        engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("r/Label"));
    auto* label = object.GetComponent<engine::RichText>();
    // The text is already there before any step is run.
    EXPECT_EQ(label->text(), "Next: 01h00m00s");
    Clock::Advance(TimeSpan::FromSeconds(90));
    // The clock has jumped by 90 seconds, but the label refreshes by game time and only 0.3
    // seconds of that pass here, so the old text stays.
    world.Step(30, 0.01); // well under a second of game time
    EXPECT_EQ(label->text(), "Next: 01h00m00s");
    world.StepSeconds(1.0, 0.1);
    // 3600 - 90 is 3510 seconds. The steps do not move the fixed clock, so the result is exact.
    EXPECT_EQ(label->text(), "Next: 00h58m30s");
}

} // namespace
