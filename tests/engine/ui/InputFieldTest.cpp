/*
 * Drives an InputField with simulated taps, text and keys in a stepped test world, then checks its
 * text, caret, focus and events. SetUp appends value, end and submit events to one vector, so a
 * test can compare order across the three kinds. Play feeds a script and Type feeds raw text; both
 * step the world before returning, so a test may read the field straight after. The typing table
 * reuses the same fixture for content types, limits and editing characters.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/testing/World.h"
#include "engine/ui/InputField.h"
#include "tests/support/UiTestSupport.h"

namespace engine {
namespace {

using namespace uitest;

// A field at (100, 100) 200 x 40 on an 800 x 600 canvas, with a label and a placeholder, and a
// button-like target elsewhere to press.
class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        Image& back = MakeImage(canvas.transform(), "Field", 100, 100, 200, 40);
        field = back.sceneObject().AddComponent<InputField>();
        label = &*MakeRect(back.transform(), "Text", 0, 0, 200, 40).sceneObject().AddComponent<Text>();
        hint = &*MakeRect(back.transform(), "Placeholder", 0, 0, 200, 40).sceneObject().AddComponent<Text>();
        // Label and placeholder cover the whole field, so their raycasts are turned off to leave
        // the field's own image as what a tap hits.
        hint->raycastTarget(false);
        label->raycastTarget(false);
        field->textComponent(label);
        field->placeholder(hint);
        MakeImage(canvas.transform(), "Elsewhere", 500, 400, 100, 100);
        // The listeners also hear changes made by code through text(), so a test that sets text
        // first has an extra value event in the vector unless it clears it.
        field->onValueChanged().AddListener([this](std::string t) { events.push_back("value " + t); });
        field->onEndEdit().AddListener([this](std::string t) { events.push_back("end " + t); });
        field->onSubmit().AddListener([this](std::string t) { events.push_back("submit " + t); });
        world.Step();
    }
    // Script lines start with a frame number counted from this call, so frames has to reach past
    // the last line. A tap at frame 0 is given 2 frames in these tests.
    void Play(const std::string& script, int frames) {
        InputFeed::Play(std::make_shared<InputScript>(InputScript::Parse(script)));
        world.Step(frames);
    }
    // The whole string is fed at once and handled in a single frame, however many characters it
    // holds.
    void Type(const std::string& text) {
        Input::FeedText(text);
        world.Step();
    }

    testing::World world;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> events;
};

// Each accepted character raises its own value event with the text so far, and Return then raises
// submit before end.
TEST_F(InputFieldTest, ATapFocusesAndTypedNameRaisesEventsInOrder) {
    // What the player-name field does: letters and digits, 13 at most, typed letters in capitals.
    field->contentType(InputFieldContentType::Alphanumeric);
    field->characterLimit(13);
    // The validator returns the character to insert, so it can replace as well as accept. The
    // check for c below 128 matters because std::toupper is undefined for values that don't fit an
    // unsigned char.
    field->onValidateInput = [](const std::string&, int, char32_t c) {
        return c < 128 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c;
    };
    // The point (150, 120) lies inside the field, which spans 100 to 300 across and 100 to 140 up.
    Play("0 tap 150 120", 2);
    ASSERT_TRUE(field->isFocused());
    Type("ab");
    Input::FeedKey(KeyCode::Return, true);
    world.Step();
    Input::FeedKey(KeyCode::Return, false);
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"value A", "value AB", "submit AB", "end AB"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(label->text(), "AB");
}

// One row of the table: the field is set up with type, limit and start, then typed is fed in one
// go. A limit of 0 means no limit.
struct TypingCase {
    const char* name;
    InputFieldContentType type;
    int limit;
    std::string start;
    std::string typed;
    std::string expected;
};

class InputFieldTyping : public InputFieldTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(InputFieldTyping, KeepsOnlyWhatTheFieldAccepts) {
    const TypingCase& c = GetParam();
    field->contentType(c.type);
    field->characterLimit(c.limit);
    // Set after the limit, because text from code is cut to the limit too.
    field->text(c.start);
    // Focusing from code leaves the caret at the end of the start text: with "abc", two backspaces
    // remove c and b, and d then gives "ad".
    field->ActivateInputField();
    Type(c.typed);
    EXPECT_EQ(field->text(), c.expected);
    int characters = 0;
    // The caret counts characters and not bytes, so UTF-8 continuation bytes, whose top bits are
    // 10, are skipped. The two bytes C3 A9 would add 1, from C3 alone.
    for (unsigned char ch : c.expected)
        characters += (ch & 0xC0) != 0x80;
    EXPECT_EQ(field->caretPosition(), characters);
}

// In LimitCountsUtf16Units the emoji needs two UTF-16 units: "ab" plus 2 is 4, over the limit of
// 3, so it is refused whole, while the c after it still fits. Its literal is split because c is a
// hex digit and would otherwise be read as part of the \x80 escape. A refused character doesn't
// stop the rest: "-1-2a3" loses the second minus and the a, and becomes "-123".
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFieldTyping,
    ::testing::Values(
        TypingCase{"AlphanumericDropsSymbolsAndSpaces", InputFieldContentType::Alphanumeric, 0, "",
                   "a b#1-Z!", "ab1Z"},
        TypingCase{"AlphanumericDropsNonAscii", InputFieldContentType::Alphanumeric, 0, "", "\xC3\xA9x", "x"},
        TypingCase{"LimitRefusesTheFourteenth", InputFieldContentType::Alphanumeric, 13, "", "ABCDEFGHIJKLMN",
                   "ABCDEFGHIJKLM"},
        TypingCase{"LimitCountsUtf16Units", InputFieldContentType::Standard, 3, "ab",
                   "\xF0\x9F\x98\x80"
                   "c",
                   "abc"},
        TypingCase{"StandardTakesAnything", InputFieldContentType::Standard, 0, "", "a b#", "a b#"},
        TypingCase{"BackspaceDeletesBeforeTheCaret", InputFieldContentType::Standard, 0, "abc", "\b\bd",
                   "ad"},
        TypingCase{"BackspaceAtTheStartDoesNothing", InputFieldContentType::Standard, 0, "", "\b\bx", "x"},
        TypingCase{"IntegerTakesOneLeadingMinus", InputFieldContentType::IntegerNumber, 0, "", "-1-2a3",
                   "-123"},
        TypingCase{"DecimalTakesOnePoint", InputFieldContentType::DecimalNumber, 0, "", "1.5.2", "1.52"},
        TypingCase{"ControlCharactersAreIgnored", InputFieldContentType::Standard, 0, "", "a\tb", "ab"},
        TypingCase{"PasswordKeepsTheTypedText", InputFieldContentType::Password, 0, "", "pw", "pw"}),
    [](const ::testing::TestParamInfo<TypingCase>& test) { return std::string(test.param.name); });

TEST_F(InputFieldTest, AnInputScriptTypesAName) {
    field->characterLimit(5);
    // Focus, text and Return come on frames 0, 1 and 2, so each finds the field in the state the
    // one before left. The limit of 5 counts the space: "ada l" is kept and "ovelace" is refused
    // without events.
    Play("0 tap 150 120\n1 type ada lovelace\n2 keypress Return", 4);
    EXPECT_EQ(events, (std::vector<std::string>{"value a", "value ad", "value ada", "value ada ",
                                                "value ada l", "submit ada l", "end ada l"}));
}

TEST_F(InputFieldTest, NothingIsTypedWhileNotFocused) {
    Type("abc");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(events.empty());
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEditWithoutSubmitting) {
    field->ActivateInputField();
    Type("x");
    // The point (550, 450) falls on Elsewhere, which spans 500 to 600 across and 400 to 500 up.
    Play("0 tap 550 450", 2);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(events, (std::vector<std::string>{"value x", "end x"}));
}

TEST_F(InputFieldTest, EscapePutsBackTheTextTheEditBeganWith) {
    field->text("OLD");
    // Setting "OLD" has already raised a value event, which is dropped here so that only the edit
    // is recorded.
    events.clear();
    field->ActivateInputField();
    // The backspaces cut "OLD" to "O", so the field holds "ONEW" when Escape arrives.
    Type("\b\bNEW");
    Play("0 keypress Escape", 2);
    EXPECT_EQ(field->text(), "OLD");
    // Typing raised events of its own, so only the last two are checked: the restored text is
    // announced as a value first, then as the end.
    EXPECT_EQ(events.back(), "end OLD");
    EXPECT_EQ(events[events.size() - 2], "value OLD");
}

TEST_F(InputFieldTest, TextFromCodeSkipsValidationButKeepsTheLimit) {
    field->contentType(InputFieldContentType::Alphanumeric);
    field->characterLimit(13);
    // This is 14 characters. The limit drops the final X, but the # stays although typing it into
    // an alphanumeric field would be refused.
    field->text("PLAYER#AB1234X");
    EXPECT_EQ(field->text(), "PLAYER#AB1234");
    EXPECT_EQ(events, (std::vector<std::string>{"value PLAYER#AB1234"}));
    field->SetTextWithoutNotify("Q");
    // Still the single event from text(), so the silent setter added none.
    EXPECT_EQ(events.size(), 1u);
}

// No frame is stepped here: label and placeholder must already be right when the setter returns.
TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmptyAndPasswordsShowAsterisks) {
    EXPECT_TRUE(hint->enabled());
    field->contentType(InputFieldContentType::Password);
    field->text("abc");
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(label->text(), "***");
    field->text("");
    EXPECT_TRUE(hint->enabled());
}

TEST_F(InputFieldTest, ValidatorCanRefuseAndSeesTheCaret) {
    std::vector<int> indexes;
    field->onValidateInput = [&](const std::string&, int index, char32_t c) {
        indexes.push_back(index);
        // Returning zero refuses the character.
        return c == U'x' ? char32_t{0} : c;
    };
    field->ActivateInputField();
    Type("axb");
    EXPECT_EQ(field->text(), "ab");
    // The a is offered at 0 and the x at 1. Since x is refused the caret stays, and b is offered
    // at 1 as well.
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 1}));
}

TEST_F(InputFieldTest, MultiLineNewlineTypesABreakInsteadOfSubmitting) {
    field->lineType(InputFieldLineType::MultiLineNewline);
    field->ActivateInputField();
    Type("a\nb");
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "a\nb");
}

// Both ways to gain focus are tried, the tap and the direct call, and each has to respect the
// flag.
TEST_F(InputFieldTest, AFieldThatIsNotInteractableTakesNoFocus) {
    field->interactable(false);
    Play("0 tap 150 120", 2);
    EXPECT_FALSE(field->isFocused());
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, DisablingDropsTheFocusQuietly) {
    field->ActivateInputField();
    field->enabled(false);
    EXPECT_FALSE(field->isFocused());
    // Unlike a press elsewhere, disabling raises no end event.
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace engine
