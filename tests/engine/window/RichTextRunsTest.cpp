/*
 * Checks how markup text is cut into runs that each carry their own size, colour, weight, sprite
 * and vertical offset. Each test passes a string, a base size and colour and a flag for reading
 * tags to RichTextRuns::Parse, then inspects the runs in text order. Colour strings are also
 * tested on their own through ParseColor, which gives no value for input it cannot read.
 */
#include <gtest/gtest.h>

#include "engine/window/RichTextRuns.h"

#include <algorithm>

namespace engine {
namespace {

TEST(RichTextRuns, TagsSetSizeColourAndStyleUntilClosed) {
    const auto runs =
        RichTextRuns::Parse("a<size=30>b<color=#FF000080>c</color></size><b>d</b>", 10, Color::white(), true);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FLOAT_EQ(runs[0].size, 10.0f);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_FLOAT_EQ(runs[1].size, 30.0f);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_FLOAT_EQ(runs[2].color.r, 1.0f);
    EXPECT_FLOAT_EQ(runs[2].color.g, 0.0f);
    // The alpha byte 80 is hexadecimal for 128, so alpha is 128 / 255, about 0.502.
    EXPECT_NEAR(runs[2].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_TRUE(runs[3].bold);
    EXPECT_FLOAT_EQ(runs[3].size, 10.0f);
    EXPECT_EQ(runs[3].color, Color::white());
}

TEST(RichTextRuns, SpritesAndPercentSizes) {
    const auto runs = RichTextRuns::Parse("x<sprite name=\"Gold\"><size=50%>y<sprite=\"Icons\" name=Gem>", 20,
                                          Color::white(), true);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].sprite, "Gold");
    // The percentage is taken of the base size: 50% of 20 gives 10.
    EXPECT_FLOAT_EQ(runs[2].size, 10.0f);
    EXPECT_EQ(runs[3].sprite, "Gem");
}

TEST(RichTextRuns, UnknownTagsTakeNoRoomAndPlainTextKeepsTags) {
    const auto rich = RichTextRuns::Parse("<wave>hi</wave> <u>there", 14, Color::white(), true);
    // Dropped tags do not split the text either: "hi", the space and "there" join into one run.
    ASSERT_EQ(rich.size(), 1u);
    EXPECT_EQ(rich[0].text, "hi there");
    // An unclosed tag hides the rest of the text, as the UI measures it.
    EXPECT_EQ(RichTextRuns::Parse("ok<broken", 14, Color::white(), true)[0].text, "ok");
    const auto plain = RichTextRuns::Parse("<b>x</b>", 14, Color::white(), false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, "<b>x</b>");
}

TEST(RichTextRuns, VOffsetRaisesRunsInPixelsEmsOrPercentUntilClosed) {
    struct Case {
        const char* text;
        float raised; // of the run "b", at size 20
    };
    const Case cases[] = {
        {"a<voffset=10>b</voffset>c", 10.0f},    {"a<voffset=-4px>b</voffset>c", -4.0f},
        {"a<voffset=0.5em>b</voffset>c", 10.0f}, {"a<voffset=50%>b</voffset>c", 10.0f},
        {"a<voffset=0>b</voffset>c", 0.0f},      {"a<voffset=x>b</voffset>c", 0.0f},
    };
    for (const Case& c : cases) {
        const auto runs = RichTextRuns::Parse(c.text, 20, Color::white(), true);
        // Looked up by its text, not by index, so the test does not depend on how runs with equal
        // offsets are split.
        const auto b = std::find_if(runs.begin(), runs.end(),
                                    [](const TextRun& r) { return r.text.find('b') != std::string::npos; });
        ASSERT_NE(b, runs.end()) << c.text;
        EXPECT_FLOAT_EQ(b->voffset, c.raised) << c.text;
        EXPECT_FLOAT_EQ(runs.back().voffset, 0.0f) << c.text; // closed: "c" sits on the line
    }
}

TEST(RichTextRuns, ColourForms) {
    struct Case {
        const char* text;
        bool valid;
        Color color;
    };
    const Case cases[] = {
        {"#00FF00", true, {0, 1, 0, 1}},
        {"#0F0", true, {0, 1, 0, 1}},
        {"red", true, {1, 0, 0, 1}},
        {"#00ff0000", true, {0, 1, 0, 0}},
        {"#12", false, {}},
        {"#GG0000", false, {}},
        {"mauve", false, {}},
    };
    for (const Case& c : cases) {
        const auto parsed = RichTextRuns::ParseColor(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        // The invalid forms reach this point with no value, so only a parsed colour may be
        // dereferenced.
        if (parsed) {
            EXPECT_EQ(*parsed, c.color) << c.text;
        }
    }
}

} // namespace
} // namespace engine
