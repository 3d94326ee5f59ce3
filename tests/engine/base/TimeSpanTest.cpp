/*
 * Checks a duration held as a signed count of ticks, 10,000 to the millisecond: how it is built
 * from units, split into parts, added, compared and written as text. The factories for units round
 * to whole milliseconds, while FromTicks and arithmetic keep single ticks. Results outside the
 * range throw and do not wrap. ToString writes a constant form by default and otherwise follows a
 * standard or custom format, with FormatError for one it cannot read.
 */
#include "engine/base/TimeSpan.h"
#include "engine/base/Error.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

// Halves go away from zero: 0.5 ms becomes 10,000 ticks and -0.5 ms becomes -10,000, while 0.4 ms
// becomes 0. The three-part constructor takes hours, minutes and seconds, and a part may exceed
// its usual range, as -65 seconds does.
TEST(TimeSpan, FromUnitsRoundToTheNearestMillisecond) {
    struct Case {
        TimeSpan span;
        int64_t ticks;
    };
    const Case cases[] = {
        {TimeSpan::FromSeconds(1.5), 15'000'000},
        {TimeSpan::FromMilliseconds(0.4), 0},
        {TimeSpan::FromMilliseconds(0.5), 10'000},
        {TimeSpan::FromMilliseconds(-0.5), -10'000},
        {TimeSpan::FromSeconds(0.0004), 0},
        {TimeSpan::FromMinutes(1.5), 900'000'000},
        {TimeSpan::FromHours(-2), -72'000'000'000},
        {TimeSpan::FromDays(1), 864'000'000'000},
        {TimeSpan(1, 2, 3, 4, 5), 937'840'050'000},
        {TimeSpan(0, 0, -65), -650'000'000},
        {TimeSpan::FromTicks(7), 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.span.Ticks(), c.ticks);
}

TEST(TimeSpan, ComponentsTruncateTowardZeroAndKeepTheSign) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);

    // -65 seconds splits into -1 minute and -5 seconds. Rounding down would give -2 minutes and 55
    // seconds.
    const TimeSpan late = TimeSpan::FromSeconds(-65);
    EXPECT_EQ(late.Hours(), 0);
    EXPECT_EQ(late.Minutes(), -1);
    EXPECT_EQ(late.Seconds(), -5);

    // Days and Hours are the parts of one split, 1 and 12; the Total methods each express the
    // whole span in one unit.
    const TimeSpan dayAndAHalf = TimeSpan::FromHours(36);
    EXPECT_EQ(dayAndAHalf.Days(), 1);
    EXPECT_EQ(dayAndAHalf.Hours(), 12);
    EXPECT_DOUBLE_EQ(dayAndAHalf.TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(dayAndAHalf.TotalHours(), 36);
    EXPECT_DOUBLE_EQ(dayAndAHalf.TotalMinutes(), 2160);
    EXPECT_DOUBLE_EQ(dayAndAHalf.TotalSeconds(), 129600);
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(15'000).TotalMilliseconds(), 1.5);
}

TEST(TimeSpan, ArithmeticAndComparison) {
    const TimeSpan a = TimeSpan::FromSeconds(10);
    const TimeSpan b = TimeSpan::FromSeconds(4);
    EXPECT_EQ((a + b).Ticks(), 140'000'000);
    EXPECT_EQ((a - b).Ticks(), 60'000'000);
    EXPECT_EQ((-a).Ticks(), -100'000'000);
    // b - a is -6 seconds, and Duration drops the sign.
    EXPECT_EQ((b - a).Duration(), TimeSpan::FromSeconds(6));
    TimeSpan c = a;
    c += b;
    c -= TimeSpan::FromSeconds(1);
    EXPECT_EQ(c, TimeSpan::FromSeconds(13));
    EXPECT_LT(b, a);
    EXPECT_GT(a, TimeSpan::Zero);
    EXPECT_LT(TimeSpan::MinValue, TimeSpan::Zero);
}

TEST(TimeSpan, OverflowAndNotANumberFail) {
    EXPECT_THROW((void)(TimeSpan::MaxValue + TimeSpan::FromTicks(1)), ArgumentOutOfRangeError);
    EXPECT_THROW((void)(TimeSpan::MinValue - TimeSpan::FromTicks(1)), ArgumentOutOfRangeError);
    // The range reaches one tick further below zero than above it, so MinValue has no positive
    // counterpart for Negate or Duration to return.
    EXPECT_THROW((void)TimeSpan::MinValue.Negate(), ArgumentOutOfRangeError);
    EXPECT_THROW((void)TimeSpan::MinValue.Duration(), ArgumentOutOfRangeError);
    EXPECT_THROW((void)TimeSpan::FromDays(1e20), ArgumentOutOfRangeError);
    EXPECT_THROW((void)TimeSpan::FromSeconds(INFINITY), ArgumentOutOfRangeError);
    EXPECT_THROW((void)TimeSpan::FromSeconds(NAN), ArgumentError);
}

// Days appear only when there are some, and the fraction only when it is not zero, then always
// with seven digits. One minus sign stands before the whole text.
TEST(TimeSpan, DefaultTextIsTheConstantForm) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 5), "1.02:03:04.0050000"},
        {TimeSpan::FromSeconds(-65), "-00:01:05"},
        {TimeSpan::FromTicks(1), "00:00:00.0000001"},
        {TimeSpan::FromHours(25), "1.01:00:00"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.span.ToString(), c.text);
}

TEST(TimeSpan, StandardAndCustomFormats) {
    const TimeSpan span(1, 2, 3, 4, 500);
    struct Case {
        const char* format;
        const char* text;
    };
    // "g" drops the padding of the hours and the trailing zeros of the fraction, while "G" keeps
    // both. In custom formats the literals are quoted or escaped, and FFF drops trailing zeros
    // that fff would write.
    const Case cases[] = {
        {"c", "1.02:03:04.5000000"},
        {"g", "1:2:03:04.5"},
        {"G", "1:02:03:04.5000000"},
        {"hh\\:mm\\:ss", "02:03:04"},
        {"d'd 'h'h'", "1d 2h"},
        {"%d", "1"},
        {"dd\\.hh\\:mm\\:ss\\.fff", "01.02:03:04.500"},
        {"ss\\.FFF", "04.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(span.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(TimeSpan::FromSeconds(3.5).ToString("g"), "0:00:03.5");
    EXPECT_EQ(TimeSpan::FromSeconds(-3).ToString("g"), "-0:00:03");

    // A single letter is looked up as a standard format, so "d" fails although "%d" works. The
    // others fail for a field that is too wide, an unclosed quote or a backslash with nothing
    // after it.
    for (const char* bad : {"x", "hhh", "d", "'open", "ffffffff", "h\\"})
        EXPECT_THROW((void)span.ToString(bad), FormatError) << bad;
}

// The percent sign covers one letter only: "%hh" is two one-letter hour fields, so 2 hours come
// out as "22". It must be followed by a field letter, which rules out a second percent sign, a
// quote and the end of the text.
TEST(TimeSpan, PercentMakesTheNextLetterAOneLetterField) {
    const TimeSpan span(1, 2, 3, 4, 500);
    struct Case {
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {"%d", "1"}, {"%h", "2"},   {"%m", "3"},       {"%s", "4"},         {"%f", "5"},
        {"%F", "5"}, {"%hh", "22"}, {"d\\.%h", "1.2"}, {"%m\\:ss", "3:04"}, {"%h'h '%m'm'", "2h 3m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(span.ToString(c.format), c.text) << c.format;
    for (const char* bad : {"%", "%%", "h%", "%%h", "%x", "%'"})
        EXPECT_THROW((void)span.ToString(bad), FormatError) << bad;
}

// Inside quotes a backslash makes the next character literal, so 'h\'s' writes h's.
TEST(TimeSpan, BackslashEscapesInsideQuotes) {
    const TimeSpan span(1, 2, 3, 4, 500);
    struct Case {
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {"hh'\\:'mm", "02:03"},
        {"hh'h\\'s'", "02h's"},
        {"\"\\\"\"hh", "\"02"},
        {"'\\\\'ss", "\\04"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(span.ToString(c.format), c.text) << c.format;
    // In the first, the backslash uses up the closing quote and leaves the literal open; in the
    // second it has nothing to escape.
    for (const char* bad : {"hh'\\'", "'\\"})
        EXPECT_THROW((void)span.ToString(bad), FormatError) << bad;
}
