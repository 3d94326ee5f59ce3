/*
 * Checks composite formatting, where numbered items in a text are replaced by arguments. The cases
 * follow an item from its index through alignment and format text to the argument's own writer,
 * and cover brace escapes and malformed texts. Later tests pass a culture or set the current one,
 * which is shared state and must be put back. The last ones pin down argument ownership and the
 * UTF-16 length that alignment pads by.
 */
#include "engine/base/Format.h"
#include "engine/base/Error.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Its ToString takes no arguments, so an item's format text has nowhere to go and is ignored.
struct Named {
    std::string name;
    std::string ToString() const { return "Named(" + name + ")"; }
};

// Its ToString receives the item's format text and the culture. An item without a format passes
// empty text, which selects two fixed decimals here.
struct Money {
    double amount;
    std::string ToString(std::string_view format, const Culture& culture) const {
        return "$" + FormatNumber(amount, format.empty() ? "0.00" : format, culture);
    }
};

Culture Comma() {
    Culture c;
    c.numberDecimalSeparator = ",";
    c.numberGroupSeparator = ".";
    return c;
}

} // namespace

TEST(Format, DefaultTextOfEachArgumentType) {
    EXPECT_EQ(Format("{0}", 42), "42");
    EXPECT_EQ(Format("{0}", int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(Format("{0}", 7u), "7");
    // Floats are written with up to seven significant digits and doubles with up to fifteen, which
    // hides the binary error of this sum.
    EXPECT_EQ(Format("{0}", 0.1f + 0.2f), "0.3");
    EXPECT_EQ(Format("{0}", 1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(Format("{0}", 1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0}{1}{2}", 'x', "lit", std::string("str")), "xlitstr");
    EXPECT_EQ(Format("{0}", std::string_view("view")), "view");
    EXPECT_EQ(Format("{0}", DateTime(2026, 1, 5, 14, 5, 9)), "01/05/2026 14:05:09");
    EXPECT_EQ(Format("{0}", TimeSpan::FromSeconds(-65)), "-00:01:05");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(Format, ItemFormats) {
    EXPECT_EQ(Format("{0} = {1:0.00}% ", "Card", 12.345), "Card = 12.35% ");
    EXPECT_EQ(Format("{0} {1:0.00} /", "Sword", 2.5), "Sword 2.50 /");
    EXPECT_EQ(Format("{0:00}h{1:00}m{2:00}s", 3, 5, 7), "03h05m07s");
    // The sign is not counted in the two padded digits, so -1 becomes -01.
    EXPECT_EQ(Format("{0:00}h{1:00}m{2:00}s", 0, -1, -5), "00h-01m-05s");
    EXPECT_EQ(Format("{0:00}:{1:00}", 4, 30), "04:30");
    EXPECT_EQ(Format("{0:0}", 7), "7");
    // Rounded to seven digits the float reads 1.005, and that half then goes away from zero to
    // 1.01.
    EXPECT_EQ(Format("Grenade flight time {0:F2}s", 1.005f), "Grenade flight time 1.01s");
    EXPECT_EQ(Format("{0:N0}", 1234567.5), "1,234,568");
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", DateTime(2026, 1, 5)), "2026-01-05");
    // The C++ literal holds a single backslash before the colon, which makes that colon literal
    // text in the time span's format.
    EXPECT_EQ(Format("{0:hh\\:mm}", TimeSpan(2, 3, 0)), "02:03");
    EXPECT_EQ(Format("{0:X}", 255), "FF");
    EXPECT_EQ(Format("{0:R}", 0.1f), "0.1");
    EXPECT_EQ(Format("{0:ignored}", "text"), "text");
    EXPECT_EQ(Format("{0:ignored}", true), "True");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
}

TEST(Format, AlignmentPadsWithSpaces) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    // The formatted number is already eight characters long, so a width of 8 adds nothing and a
    // width of 10 adds two spaces. A width never cuts text, as the "long" case shows.
    EXPECT_EQ(Format("[{0,8:N2}]", 1234.5), "[1,234.50]");
    EXPECT_EQ(Format("[{0,10:N2}]", 1234.5), "[  1,234.50]");
    EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
    EXPECT_EQ(Format("[{0,3}]", "\u00e9"), "[  \u00e9]"); // counts characters, not bytes
    EXPECT_EQ(Format("[{0 , -3 :0}]", 5), "[5  ]");
}

TEST(Format, BracesEscapeByDoubling) {
    EXPECT_EQ(Format("{{0}}", 1), "{0}");
    // The first two braces give one literal brace, the third opens the item, and after the item's
    // own closing brace the last two give the other literal.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("}}{{"), "}{");
    EXPECT_EQ(Format("{{value}} {0}", 1), "{value} 1");
}

TEST(Format, BadFormatStringsThrow) {
    // One argument is passed, so "{1}" fails for its index while the others fail for their syntax.
    // Spaces are accepted after the index, as in the alignment test, but not before it.
    for (const char* bad : {"{", "}", "{0", "{a}", "{1}", "{0,}", "{0:{}", "{-1}", "{0,x}", "a}b", "{ 0}"})
        EXPECT_THROW((void)Format(bad, 1), FormatError) << bad;
    EXPECT_THROW((void)Format("{0:D2}", 1.5), FormatError);
    EXPECT_THROW((void)Format("{0}"), FormatError);
}

TEST(Format, CultureChoice) {
    const Culture comma = Comma();
    EXPECT_EQ(Format(comma, "{0} {1:N1}", 1.5, 1234.5), "1,5 1.234,5");
    EXPECT_EQ(Format("{0}", 1.5), "1.5");
    // The current culture outlives this test, so it is reset below. EXPECT does not leave the
    // function on a failure, so the reset is still reached.
    Culture::SetCurrent(comma);
    EXPECT_EQ(Format("{0}", 1.5f), "1,5");
    Culture::ResetCurrent();
    EXPECT_EQ(Format("{0}", 1.5f), "1.5");
}

TEST(Format, OtherTypesWriteThemselves) {
    EXPECT_EQ(Format("{0}", Named{"hero"}), "Named(hero)");
    EXPECT_EQ(Format("{0:ignored}", Named{"hero"}), "Named(hero)");
    EXPECT_EQ(Format("{0}", Money{2.5}), "$2.50");
    EXPECT_EQ(Format("{0:0.#}", Money{2.5}), "$2.5");
    EXPECT_EQ(Format(Comma(), "{0}", Money{2.5}), "$2,50");
    // The callback gets the text after the colon, or empty text when the item has none.
    const FormatArg custom = FormatArg::Custom(
        [](std::string_view format, const Culture&) { return "<" + std::string(format) + ">"; });
    EXPECT_EQ(FormatList("{0:abc} {0}", std::vector<FormatArg>{custom}), "<abc> <>");
}

TEST(Format, ArgumentListsOwnTheirValues) {
    std::vector<FormatArg> args;
    {
        std::string temporary = "gone";
        args.emplace_back(temporary);
        args.emplace_back(Named{temporary});
        // The source string is changed and then destroyed before formatting, so an argument that
        // only referred to it could not give "gone".
        temporary = "changed";
    }
    args.emplace_back(3);
    EXPECT_EQ(FormatList("{0} {1} {2}", args), "gone Named(gone) 3");
}

TEST(Format, AlignmentCountsUtf16Units) {
    const std::string smile = "\xF0\x9F\x98\x80"; // outside the basic plane: two units
    struct Case {
        std::string format;
        std::string arg;
        std::string text;
    };
    // Padding is the width minus the UTF-16 units: smile has two, so a width of 3 leaves one space
    // and a width of -4 puts two after it. A byte that is not valid UTF-8 counts as one.
    const Case cases[] = {
        {"[{0,3}]", "\u00e9", "[  \u00e9]"},    {"[{0,3}]", "\u20ac", "[  \u20ac]"},
        {"[{0,3}]", smile, "[ " + smile + "]"}, {"[{0,-4}]", smile, "[" + smile + "  ]"},
        {"[{0,2}]", smile, "[" + smile + "]"},  {"[{0,5}]", "a" + smile + "b", "[ a" + smile + "b]"},
        {"[{0,2}]", "\xff", "[ \xff]"},         {"[{0,3}]", "\xC3", "[  \xC3]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.format, c.arg), c.text) << c.format;
}

TEST(Format, Utf16LengthOfTexts) {
    struct Case {
        std::string text;
        size_t units;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\u00e9", 1},
        {"\u20ac", 1},
        {"\xF0\x9F\x98\x80", 2},
        {"a\xF0\x9F\x98\x80z", 4},
        {"\xff", 1},     // not UTF-8: one per byte
        {"\x80\x80", 2}, // stray continuation bytes
        {"\xE2\x82", 2}, // a sequence cut short
        {"\xF0\x9F\x98", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}
