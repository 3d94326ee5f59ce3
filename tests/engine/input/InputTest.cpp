/*
 * Exercises polled input frame by frame, both from direct Feed calls and from a parsed text
 * script. Fed events become visible to the getters when BeginFrame runs, so the tests feed first,
 * then begin the frame, then query. Input and Screen hold static state shared by the tests, which
 * the fixture puts back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override {
        Input::Reset();
        // The script test changes the static screen size to 800 by 600, so it is set back here for
        // whatever test runs next.
        Screen::SetResolution(1080, 1920);
    }
    // Feeding must come before BeginFrame, or the events of this script frame would show up one
    // frame late.
    void Frame(const InputScript& s, int frame) {
        s.Feed(frame);
        Input::BeginFrame();
    }
};

TEST_F(InputTest, ButtonDownAndUpLastOneFrame) {
    Input::FeedMouseButton(0, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    // With nothing new fed, the frame clears the down edge while the held state stays.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::FeedMouseButton(0, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, MouseAxisIsTheScaledFrameDelta) {
    Input::FeedMousePosition({100, 100});
    Input::BeginFrame();
    Input::FeedMousePosition({130, 80});
    Input::BeginFrame();
    // The axis is the pixel delta times 0.1: x moves 130 - 100 = 30 and gives 3, y moves 80 - 100
    // = -20 and gives -2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, TouchPhasesAndDeltas) {
    Input::FeedTouch(3, {10, 10}, true);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::FeedTouch(3, {15, 12}, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 2}));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedTouch(3, {15, 12}, false);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for one frame, so the count drops to 0 on the frame after it,
    // and index 0 then throws.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), IndexOutOfRangeError);
}

TEST_F(InputTest, TouchThatBeginsAndEndsBetweenFramesIsStillSeen) {
    Input::FeedTouch(1, {5, 5}, true);
    // Both events arrive before one BeginFrame. The end is held back a frame, so a reader polling
    // once per frame sees Began and then Ended.
    Input::FeedTouch(1, {5, 5}, false);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ScriptDrivesDragsKeysAndScreen) {
    const auto s = InputScript::Parse("# a drag and a key\n"
                                      "0 screen 800 600\n"
                                      "1 drag 100 100 200 300 2\n"
                                      "2 keypress N\n");
    Frame(s, 0);
    EXPECT_EQ(Screen::width(), 800);
    Frame(s, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 100, 0}));
    Frame(s, 2);
    // The drag starts on frame 1 and takes 2 frames, so frame 2 is halfway: (100 + 200) / 2 = 150
    // and (100 + 300) / 2 = 200.
    EXPECT_EQ(Input::mousePosition(), (Vector3{150, 200, 0}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::N));
    Frame(s, 3);
    EXPECT_EQ(Input::mousePosition(), (Vector3{200, 300, 0}));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::N));
    Frame(s, 4);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The release comes one frame after the drag reaches its end, 1 + 2 + 1 = 4, and counts as the
    // last frame although no script line names it.
    EXPECT_EQ(s.lastFrame(), 4);
}

TEST_F(InputTest, ScriptErrorsNameTheLine) {
    try {
        InputScript::Parse("0 move 1 2\n\n3 wiggle 4\n");
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "Input script line 3: unknown event 'wiggle'");
    }
    EXPECT_THROW(InputScript::Parse("0 key Banana down"), FormatError);
    EXPECT_THROW(InputScript::Parse("0 drag 1 1 2 2 0"), FormatError);
    EXPECT_THROW(InputScript::Parse("0 down 1 2 7"), FormatError);
    EXPECT_EQ(InputScript::Parse("5 touch 2 began 1 1 # finger").eventCount(), 1u);
}

} // namespace
} // namespace engine
