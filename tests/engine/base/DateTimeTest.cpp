/*
 * Tests DateTime arithmetic, calendar rules, time-zone conversion and text formatting, plus the
 * Clock that feeds Now and UtcNow. A DateTime is a tick count from 0001-01-01 with a kind (UTC,
 * local or unspecified), and comparison looks at the ticks alone, so the kind is checked
 * separately wherever it matters. Tests that depend on the local zone set it first through
 * UseTimeZone, and those that fix the clock use the DateTimeClock fixture, which puts the system
 * clock back. The formatting tests run tables of pattern and expected text, mostly with an
 * explicit culture so that the current one does not matter.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Clock.h"
#include "engine/base/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

using namespace engine;

namespace {

// Every test runs in its own process, so a fixed zone cannot leak into other tests.
void UseTimeZone(const char* tz) {
    // The zone comes from the TZ environment variable, and tzset makes the C library read it
    // again. In this POSIX notation the sign is reversed: XYZ-5:30 means 5:30 ahead of UTC.
    setenv("TZ", tz, 1);
    tzset();
}

class DateTimeClock : public ::testing::Test {
protected:
    // Runs even after a failed assertion, so a fixed clock never outlasts its test.
    void TearDown() override { Clock::Reset(); }
};

} // namespace

TEST(DateTime, KnownDatesAndTheirTicks) {
    struct Case {
        int year, month, day, hour, minute, second;
        int64_t ticks;
    };
    // A tick is 100 nanoseconds, so a day has 864,000,000,000. From 2000-01-01 to 2000-02-29 the
    // ticks grow by 59 such days (31 + 28), and from 2000 to 2001 by 366, as 2000 is a leap year.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
        {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000},
        {2000, 2, 29, 0, 0, 0, 630'873'792'000'000'000},
        {2000, 3, 1, 0, 0, 0, 630'874'656'000'000'000},
        {2001, 1, 1, 0, 0, 0, 631'139'040'000'000'000},
        {2023, 11, 14, 22, 13, 20, 638'355'968'000'000'000},
        {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000},
    };
    for (const Case& c : cases) {
        const DateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(t.Ticks(), c.ticks) << c.year << "-" << c.month << "-" << c.day;
        // The way back, from ticks to calendar fields, must give the same date.
        const DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
    }
    EXPECT_EQ(DateTime::MaxValue.Ticks(), DateTime::MaxTicks);
    // The last representable moment is one tick before the year 10000, hence 999 milliseconds.
    EXPECT_EQ(DateTime::MaxValue.Millisecond(), 999);
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
}

TEST(DateTime, EveryDayOfALeapAndACommonYearRoundTrips) {
    // 1900 and 2000 cover both sides of the century rule, 2023 and 2024 the ordinary one.
    for (const int year : {1900, 2000, 2023, 2024}) {
        int dayOfYear = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
                // The extra 123 ticks lie inside the day and must not disturb any date field.
                const DateTime t(DateTime(year, month, day).Ticks() + 123);
                ASSERT_EQ(t.Year(), year);
                ASSERT_EQ(t.Month(), month);
                ASSERT_EQ(t.Day(), day);
                ASSERT_EQ(t.DayOfYear(), ++dayOfYear);
            }
        }
        EXPECT_EQ(dayOfYear, DateTime::IsLeapYear(year) ? 366 : 365);
    }
}

TEST(DateTime, LeapYearsAndInvalidDates) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    // Century years are leap years only when divisible by 400, so 1900 and 2100 are not.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_THROW(DateTime(1900, 2, 29), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2023, 4, 31), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), ArgumentOutOfRangeError);
    // int64_t selects the constructor that takes ticks; the valid range is 0 to MaxTicks.
    EXPECT_THROW(DateTime(int64_t{-1}), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeError);
}

TEST(DateTime, DayOfWeek) {
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(2026, 12, 30).DayOfWeek(), DayOfWeek::Wednesday);
}

TEST(DateTime, UnixSecondsBothWays) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000), DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000).Kind(), DateTimeKind::Utc);
    // Seconds before the epoch are negative and count back from 1970.
    EXPECT_EQ(DateTime::FromUnixSeconds(-1), DateTime(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1500).Ticks(), DateTime::UnixEpochTicks + 15'000'000);
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc).ToUnixSeconds(), 1'700'000'000);
    // Floors toward the past, before the epoch too.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixSeconds(), -1);
    // Half a second before the epoch is exactly -500 in milliseconds, but rounds down to -1 in
    // whole seconds.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixMilliseconds(), -500);
    // 719,162 days lie between 0001-01-01 and 1970, times 86,400 seconds. One second earlier is
    // out of range, and so is the first second of the year 10000.
    EXPECT_EQ(DateTime::MinValue.ToUnixSeconds(), -62'135'596'800);
    EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::FromUnixSeconds(253'402'300'800), ArgumentOutOfRangeError);
}

TEST(DateTime, AddingKeepsTheKindAndRoundsToMilliseconds) {
    const DateTime t(2024, 2, 28, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(t.AddDays(1), DateTime(2024, 2, 29, 12, 0, 0));
    // Needed beside the check above, because equality ignores the kind.
    EXPECT_EQ(t.AddDays(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(t.AddDays(2), DateTime(2024, 3, 1, 12, 0, 0));
    EXPECT_EQ(t.AddHours(-12.5), DateTime(2024, 2, 27, 23, 30, 0));
    EXPECT_EQ(t.AddMinutes(90), DateTime(2024, 2, 28, 13, 30, 0));
    // Fractional amounts are rounded to whole milliseconds with halves away from zero: 0.4 ms
    // becomes 0, 0.5 ms becomes 1, -0.5 ms becomes -1 and 1.5 ms becomes 2. AddTicks is exact.
    EXPECT_EQ(t.AddSeconds(0.0004), t);
    EXPECT_EQ(t.AddSeconds(0.0005).Ticks() - t.Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(t.AddSeconds(-0.0005).Ticks() - t.Ticks(), -TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(t.AddMilliseconds(1.5).Ticks() - t.Ticks(), 2 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(t.AddTicks(1).Ticks() - t.Ticks(), 1);
    EXPECT_EQ(t + TimeSpan::FromHours(12), DateTime(2024, 2, 29));
    EXPECT_EQ(t - TimeSpan::FromHours(12), DateTime(2024, 2, 28));
    // The span crosses 29 February, so it is two days in 2024 and one in 2023.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan::FromDays(2));
    EXPECT_EQ(DateTime(2023, 3, 1) - DateTime(2023, 2, 28), TimeSpan::FromDays(1));
}

TEST(DateTime, AddMonthsAndYearsClampTheDay) {
    // The target month has no 31st, so the day falls back to its last day, which depends on the
    // leap year.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    // Two months before January is November of the previous year, with 30 days; the time of day is
    // kept.
    EXPECT_EQ(DateTime(2023, 1, 31, 5, 6, 7).AddMonths(-2), DateTime(2022, 11, 30, 5, 6, 7));
    EXPECT_EQ(DateTime(2023, 12, 15).AddMonths(13), DateTime(2025, 1, 15));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Leap day to leap day needs no clamping.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_THROW((void)DateTime(9999, 12, 1).AddMonths(1), ArgumentOutOfRangeError);
}

TEST(DateTime, RangeIsChecked) {
    EXPECT_THROW((void)DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeError);
    EXPECT_THROW((void)DateTime::MinValue.AddSeconds(-1), ArgumentOutOfRangeError);
    // Adding the extreme spans must be reported as out of range and not wrap around in 64-bit
    // arithmetic.
    EXPECT_THROW((void)DateTime::MinValue.Add(TimeSpan::MinValue), ArgumentOutOfRangeError);
    EXPECT_THROW((void)DateTime::MaxValue.Add(TimeSpan::MaxValue), ArgumentOutOfRangeError);
    EXPECT_THROW((void)DateTime::MinValue.AddDays(1e300), ArgumentOutOfRangeError);
    // NaN is not a size at all, so it is reported as a bad argument; 1e300 is a number but far too
    // large.
    EXPECT_THROW((void)DateTime::MinValue.AddDays(NAN), ArgumentError);
}

TEST(DateTime, ComparisonUsesTicksOnly) {
    const DateTime utc(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    const DateTime local(2026, 1, 2, 3, 4, 5, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, utc.AddTicks(1));
    EXPECT_GT(DateTime::MaxValue, utc);
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.Date(), DateTime(2026, 1, 2));
    // Cutting off the time of day keeps the kind.
    EXPECT_EQ(utc.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.TimeOfDay(), TimeSpan(3, 4, 5));
}

TEST(DateTime, LocalAndUniversalConversionsFollowTheDeviceZone) {
    UseTimeZone("XYZ-5:30"); // five and a half hours east of UTC, no daylight saving
    const DateTime utc(2026, 6, 1, 20, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2026, 6, 2, 1, 30, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // A value that is already local is not shifted a second time, and the same holds for UTC
    // values going universal.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    // 20:00 UTC plus 5:30 is 01:30 the next day, so the conversion also changes the date.
    EXPECT_EQ(local.UtcOffset(), TimeSpan(5, 30, 0));
    EXPECT_EQ(local.ToUnixSeconds(), utc.ToUnixSeconds());
    // Unspecified counts as UTC going local and as local going universal.
    EXPECT_EQ(DateTime(2026, 6, 1, 20, 0, 0).ToLocalTime(), local);
    // Unspecified 01:30 is read as local here, and 5:30 earlier gives 20:00 UTC.
    EXPECT_EQ(DateTime(2026, 6, 2, 1, 30, 0).ToUniversalTime(), utc);
    // Conversions near the ends clamp instead of failing.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue);
    // Going to UTC subtracts 5:30, which would fall before the first representable moment.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Local).ToUniversalTime(),
              DateTime::MinValue);
}

TEST(DateTime, DaylightSavingOffsetsChangeWithTheDate) {
    // Standard time is UTC+1. Summer time, UTC+2, runs from the last Sunday of March to the last
    // Sunday of October, ending at 03:00.
    UseTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 12:00 UTC is 13:00 in January and 14:00 in July: the offset belongs to the converted date,
    // not to today.
    EXPECT_EQ(DateTime(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(),
              DateTime(2026, 1, 15, 13, 0, 0));
    EXPECT_EQ(DateTime(2026, 7, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(),
              DateTime(2026, 7, 15, 14, 0, 0));
    EXPECT_EQ(DateTime(2026, 7, 15, 14, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2026, 7, 15, 12, 0, 0));
}

TEST_F(DateTimeClock, FixedClockDrivesNowAndUtcNow) {
    UseTimeZone("XYZ-5:30");
    Clock::SetFixed(DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc));
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 2, 3, 4, 5));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // 03:04:05 UTC plus 5:30.
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 2, 8, 34, 5));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 2));

    Clock::Advance(TimeSpan::FromHours(20));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 2, 23, 4, 5));
    // 23:04:05 UTC on the 2nd is already 04:34:05 on the 3rd in the local zone, and Today follows
    // the local date.
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 3));

    // A local time given to the clock is taken as local.
    Clock::SetFixed(DateTime(2026, 1, 2, 8, 34, 5, DateTimeKind::Local));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 2, 3, 4, 5));
}

TEST_F(DateTimeClock, ResetReturnsToTheSystemClock) {
    Clock::SetFixed(DateTime(2000, 1, 1, DateTimeKind::Utc));
    Clock::Reset();
    EXPECT_FALSE(Clock::IsFixed());
    const int64_t system = static_cast<int64_t>(std::time(nullptr));
    // The two clock readings are taken at different moments, so a few seconds of difference are
    // allowed.
    EXPECT_NEAR(static_cast<double>(DateTime::UtcNow().ToUnixSeconds()), static_cast<double>(system), 5.0);
    // Only a fixed clock can be moved by hand.
    EXPECT_THROW(Clock::Advance(TimeSpan::FromSeconds(1)), InvalidOperationError);
}

TEST(DateTimeText, LogFileNamePatternOnAnAmAndAPmTime) {
    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(DateTime(2026, 12, 30, 7, 5, 9).ToString("ddMMyy_HHmmsstt", invariant), "301226_070509AM");
    EXPECT_EQ(DateTime(2026, 12, 30, 20, 5, 9).ToString("ddMMyy_HHmmsstt", invariant), "301226_200509PM");
    // tt follows the hour even beside a 24-hour HH: noon counts as PM and midnight as AM.
    EXPECT_EQ(DateTime(2026, 12, 30, 12, 0, 0).ToString("ddMMyy_HHmmsstt", invariant), "301226_120000PM");
    EXPECT_EQ(DateTime(2026, 12, 30, 0, 0, 0).ToString("ddMMyy_HHmmsstt", invariant), "301226_000000AM");

    Culture custom;
    custom.amDesignator = "vorm.";
    custom.pmDesignator = "nachm.";
    EXPECT_EQ(DateTime(2026, 12, 30, 20, 5, 9).ToString("ddMMyy_HHmmsstt", custom), "301226_200509nachm.");
    custom.amDesignator = "";
    EXPECT_EQ(DateTime(2026, 12, 30, 7, 5, 9).ToString("HHtt", custom), "07");
}

TEST(DateTimeText, CustomPatternLetters) {
    const DateTime t(2026, 12, 30, 7, 5, 9, 123, DateTimeKind::Utc);
    // Its kind is unspecified, and 100 ms shows how F drops trailing zeros.
    const DateTime early(2026, 1, 5, 0, 30, 0, 100);
    const DateTime afternoon(2026, 1, 5, 13, 0, 0);
    const Culture& inv = Culture::Invariant();
    struct Case {
        DateTime time;
        const char* pattern;
        const char* text;
    };
    // Repeating a letter sets its width or form: d, dd, ddd and dddd give number, padded number,
    // short and full day name. f keeps trailing zeros while F drops them, and when nothing is
    // left, as with afternoon and ss.FFF, the decimal point goes too. K gives Z for UTC and
    // nothing for an unspecified kind. Text in quotes or after a backslash is copied.
    const Case cases[] = {
        {t, "yyyy-MM-dd HH:mm:ss.fff", "2026-12-30 07:05:09.123"},
        {t, "d/M/yy h:m:s t", "30/12/26 7:5:9 A"},
        {t, "'Day' dd \\o\\f MMMM", "Day 30 of December"},
        {t, "\"quoted\" yyyy", "quoted 2026"},
        {t, "ddd, MMM d", "Wed, Dec 30"},
        {t, "dddd", "Wednesday"},
        {t, "%d", "30"},
        {t, "%M", "12"},
        {t, "%y", "26"},
        {t, "yy", "26"},
        {DateTime(2009, 1, 1), "%y", "9"},
        {DateTime(45, 1, 1), "yyyy", "0045"},
        {t, "fffffff", "1230000"},
        {t, "FFFFFFF", "123"},
        {t, "%K", "Z"},
        {early, "hh:mm tt", "12:30 AM"},
        {early, "H:mm", "0:30"},
        {early, "ss.FFF", "00.1"},
        {afternoon, "ss.FFF", "00"},
        {afternoon, "hh tt", "01 PM"},
        {afternoon, "%K", ""},
        {afternoon, "HH:mm K", "13:00 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.time.ToString(c.pattern, inv), c.text) << c.pattern;
}

TEST(DateTimeText, StandardFormsFollowTheCulture) {
    const DateTime t(2026, 1, 5, 14, 5, 9, 123, DateTimeKind::Utc);
    const Culture& inv = Culture::Invariant();
    const Culture us = Culture::EnglishUS();
    Culture dots;
    // The slash in a pattern stands for the culture's date separator, so dd/MM/yyyy prints
    // 05.01.2026.
    dots.dateSeparator = ".";
    dots.shortDatePattern = "dd/MM/yyyy";
    struct Case {
        const Culture* culture;
        const char* format;
        const char* text;
    };
    // A single letter picks a whole standard form. Most take their pattern from the culture, but o
    // prints the same text for the invariant and US cultures.
    const Case cases[] = {
        {&inv, "G", "01/05/2026 14:05:09"},
        {&inv, "", "01/05/2026 14:05:09"},
        {&inv, "d", "01/05/2026"},
        {&inv, "D", "Monday, 05 January 2026"},
        {&inv, "t", "14:05"},
        {&inv, "T", "14:05:09"},
        {&inv, "g", "01/05/2026 14:05"},
        {&inv, "f", "Monday, 05 January 2026 14:05"},
        {&inv, "M", "January 05"},
        {&inv, "y", "2026 January"},
        {&inv, "s", "2026-01-05T14:05:09"},
        {&inv, "u", "2026-01-05 14:05:09Z"},
        {&inv, "o", "2026-01-05T14:05:09.1230000Z"},
        {&us, "G", "1/5/2026 2:05:09 PM"},
        {&us, "d", "1/5/2026"},
        {&us, "D", "Monday, January 5, 2026"},
        {&us, "o", "2026-01-05T14:05:09.1230000Z"},
        {&dots, "d", "05.01.2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.ToString(c.format, *c.culture), c.text) << c.format;
}

TEST(DateTimeText, DefaultTextUsesTheCurrentCulture) {
    const DateTime t(2026, 1, 5, 14, 5, 9);
    EXPECT_EQ(t.ToString(), "01/05/2026 14:05:09");
    Culture::SetCurrent(Culture::EnglishUS());
    EXPECT_EQ(t.ToString(), "1/5/2026 2:05:09 PM");
    // Two letters are a custom pattern rather than a standard form, but the designator still comes
    // from the current culture.
    EXPECT_EQ(t.ToString("tt"), "PM");
    Culture::ResetCurrent();
    EXPECT_EQ(t.ToString(), "01/05/2026 14:05:09");
}

TEST(DateTimeText, LocalRoundTripFormCarriesTheOffset) {
    UseTimeZone("XYZ-5:30");
    const DateTime local(2026, 1, 5, 14, 5, 9, DateTimeKind::Local);
    // The kind decides the ending: a local time carries its offset from UTC, where a UTC time
    // would end in Z.
    EXPECT_EQ(local.ToString("o", Culture::Invariant()), "2026-01-05T14:05:09.0000000+05:30");
    EXPECT_EQ(local.ToString("zzz", Culture::Invariant()), "+05:30");
    // The percent sign marks a lone letter as a custom field, since one letter by itself is looked
    // up as a standard form.
    EXPECT_EQ(local.ToString("%z", Culture::Invariant()), "+5");
}

TEST(DateTimeText, BadPatternsFail) {
    const DateTime t(2026, 1, 5);
    // In turn: an unknown standard letter, a quote that is never closed, more than seven fraction
    // digits, and a backslash with nothing after it.
    for (const char* bad : {"Q", "'open", "ffffffff", "yyyy\\"})
        EXPECT_THROW((void)t.ToString(bad, Culture::Invariant()), FormatError) << bad;
}

TEST(DateTimeText, MonthDayAndYearMonthFormsFollowTheCulture) {
    const DateTime t(2026, 1, 5, 14, 5, 9);
    const Culture& inv = Culture::Invariant();
    const Culture us = Culture::EnglishUS();
    Culture dayFirst;
    dayFirst.monthDayPattern = "d MMMM";
    // The quotes keep the d of 'de' from being read as a day field.
    dayFirst.yearMonthPattern = "MMMM 'de' yyyy";
    struct Case {
        const Culture* culture;
        const char* format;
        const char* text;
    };
    // For these two forms upper and lower case mean the same, unlike d and D.
    const Case cases[] = {
        {&inv, "M", "January 05"},           {&inv, "m", "January 05"},  {&inv, "Y", "2026 January"},
        {&inv, "y", "2026 January"},         {&us, "M", "January 5"},    {&us, "m", "January 5"},
        {&us, "Y", "January 2026"},          {&us, "y", "January 2026"}, {&dayFirst, "M", "5 January"},
        {&dayFirst, "y", "January de 2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.ToString(c.format, *c.culture), c.text) << c.format;
    EXPECT_EQ(DateTime(2026, 12, 30).ToString("M", us), "December 30");
}

TEST(DateTimeText, PercentMakesTheNextLetterAOneLetterField) {
    const DateTime t(2026, 1, 5, 14, 5, 9, 123);
    const Culture& inv = Culture::Invariant();
    struct Case {
        const char* pattern;
        const char* text;
    };
    // The field after a percent sign is exactly one letter long, and the sign also ends the run
    // before it. So %dd is 5 and 5, giving 55, while dd%d is 05 and 5, giving 055.
    const Case cases[] = {
        {"%d", "5"},       {"%M", "1"},
        {"%d%M", "51"},    {"d%d", "55"},
        {"%dd", "55"},     {"dd%d", "055"},
        {"%h", "2"},       {"%H", "14"},
        {"HH:%m", "14:5"}, {"%y", "26"},
        {"%t", "P"},       {"%f", "1"},
        {"%s's'", "9s"},   {"MMMM %d", "January 5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.ToString(c.pattern, inv), c.text) << c.pattern;
    // A percent sign must be followed by a letter field: the end of the pattern, another percent
    // sign, a quote and a backslash all fail.
    for (const char* bad : {"%", "%%", "d%", "%%d", "dd %", "%'", "%\\"})
        EXPECT_THROW((void)t.ToString(bad, inv), FormatError) << bad;
}

TEST(DateTimeText, BackslashEscapesInsideQuotesAndEveryKCounts) {
    UseTimeZone("XYZ-5:30");
    // The same wall-clock time in three kinds, so any difference in the output comes from K.
    const DateTime t(2026, 1, 5, 14, 5, 9);
    const DateTime utc(2026, 1, 5, 14, 5, 9, DateTimeKind::Utc);
    const DateTime local(2026, 1, 5, 14, 5, 9, DateTimeKind::Local);
    const Culture& inv = Culture::Invariant();
    struct Case {
        DateTime time;
        const char* pattern;
        const char* text;
    };
    // Inside quotes a backslash still escapes the next character, so an escaped quote does not end
    // the text and '\d'd prints a literal d and then the day, d5. Each K is its own field, so KK
    // prints the zone twice.
    const Case cases[] = {
        {t, "HH'\\.'mm", "14.05"},
        {t, "'It\\'s' HH", "It's 14"},
        {t, "\"a\\\"b\" HH", "a\"b 14"},
        {t, "'\\\\'dd", "\\05"},
        {t, "'\\d'd", "d5"},
        {t, "'x'\"y\"", "xy"},
        {utc, "KK", "ZZ"},
        {utc, "HH K K", "14 Z Z"},
        {local, "KK", "+05:30+05:30"},
        {t, "KK", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.time.ToString(c.pattern, inv), c.text) << c.pattern;
    // The backslash uses up what looks like the closing quote, which leaves the quoted text open;
    // the second pattern ends right after its backslash.
    for (const char* bad : {"HH'\\'", "'\\", "\"a\\\""})
        EXPECT_THROW((void)t.ToString(bad, inv), FormatError) << bad;
}
