/*
 * Pushes synthetic SDL events into the real event queue and checks what the engine's polled input,
 * its UI and the application state make of them. InputBridge::Pump takes the events over from SDL,
 * and the world step that follows lets the scene react, so the order is push, pump, step. Quitting
 * needs the pump alone. SDL counts y from the top and the engine from the bottom, so expected
 * positions are flipped. The key table is checked without a window.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/EventSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/player/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/window/InputBridge.h"
#include "tests/support/WindowTestSupport.h"

namespace engine::windowtest {
namespace {

class WindowInput : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The bridge is built from *m_Window, which is usable only if the base SetUp got through.
        if (HasFatalFailure()) return;
        bridge = std::make_unique<InputBridge>(*m_Window);
        // Whatever the server sent at start-up (exposure, focus) goes first.
        bridge->Pump();
    }

    void TearDown() override {
        // The bridge was built on the window, so it goes before the base class tears the window
        // down.
        bridge.reset();
        WindowFixture::TearDown();
    }

    // A button event at window point (x, y), from the top-left as SDL counts.
    void Push(Uint32 type, int x, int y) {
        // Zeroed first, so fields not set here have a defined value.
        SDL_Event event{};
        event.type = type;
        event.button.windowID = m_Window->id();
        event.button.button = SDL_BUTTON_LEFT;
        // Follows from the type: a press for MOUSEBUTTONDOWN, a release for anything else passed
        // in.
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        // SDL_PushEvent returns 1 when queued, 0 when a filter dropped the event and a negative
        // number on error, so only 1 will do. A failure here leaves Push, not the calling test.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    void PumpAndStep() {
        bridge->Pump();
        m_World.Step();
    }

    std::unique_ptr<InputBridge> bridge;
};

TEST_F(WindowInput, MouseClickThroughTheEventQueueReachesAButton) {
    SceneObject& root = SceneObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    root.AddComponent<GraphicRaycaster>();
    SceneObject::Create("EventSystem").AddComponent<EventSystem>();
    SceneObject& target = SceneObject::Create("Button", &root.transform());
    auto* rect = target.AddComponent<RectTransform>();
    rect->anchorMin({0, 0});
    rect->anchorMax({0, 0});
    rect->pivot({0, 0});
    rect->sizeDelta({100, 100});
    rect->anchoredPosition({50, 50});
    target.AddComponent<Image>();
    auto* button = target.AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener(WiredEvent<>::Listener([&] { ++clicks; }));
    // Lets the new scene run one step before the first event arrives.
    m_World.Step();

    // (100, 300) from the top is (100, 100) from the bottom of a 400-pixel window: on the button.
    Push(SDL_MOUSEBUTTONDOWN, 100, 300);
    PumpAndStep();
    // Press and release go through separate pumps, so the held state can be seen in between.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1); // the mouse is finger 0 too
    // The expected point is the middle of the pixel: 100 + 0.5 across, and 400 - 300 - 0.5 = 99.5
    // up.
    EXPECT_NEAR(Input::mousePosition().x, 100.5f, 1.0f);
    EXPECT_NEAR(Input::mousePosition().y, 99.5f, 1.0f);
    Push(SDL_MOUSEBUTTONUP, 100, 300);
    PumpAndStep();
    // One more step without new events before the clicks are counted.
    m_World.Step();
    EXPECT_EQ(clicks, 1);

    // A click beside the button reaches nothing.
    Push(SDL_MOUSEBUTTONDOWN, 300, 100);
    PumpAndStep();
    Push(SDL_MOUSEBUTTONUP, 300, 100);
    PumpAndStep();
    m_World.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInput, KeysAndTypedTextReachThePolledInput) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = m_Window->id();
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_SPACE;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = m_Window->id();
    // Copies into the event's fixed-size array, bounded by its size and with a terminating zero.
    SDL_strlcpy(text.text.text, "hi", sizeof text.text.text);
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    // Key and text go through in one pump, and both are read after a single step, since GetKeyDown
    // and inputString are about the current frame.
    PumpAndStep();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_EQ(Input::inputString(), "hi");
}

TEST_F(WindowInput, ClosingTheWindowQuitsThroughTheApplication) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // The flag is static, so it is checked before the pump too; only then does the later check
    // show that this event set it.
    EXPECT_FALSE(Application::isQuitting());
    bridge->Pump();
    EXPECT_TRUE(bridge->closeRequested());
    EXPECT_TRUE(Application::isQuitting());
}

// A run that feeds its own input (a watched auto-play): the window's clicks and keys stay out, its close
// still ends the run.
TEST_F(WindowInput, WithoutWindowInputOnlyTheCloseGetsThrough) {
    // Set before the pump, which is where queued events are passed on or dropped.
    bridge->feedInput(false);
    Push(SDL_MOUSEBUTTONDOWN, 10, 10);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = m_Window->id();
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_r;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    PumpAndStep();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::R));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // The bridge still refuses input here, yet the quit event has to reach the application.
    bridge->Pump();
    EXPECT_TRUE(Application::isQuitting());
}

// MapKey is static, so a plain TEST without window or world will do. The table takes the ends of
// the letter, digit and function key ranges, a keypad key that shares Return with the main one,
// and Caps Lock as a key that yields None.
TEST(InputBridgeKeys, MapsTheKeysTheGameReads) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    const Case cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_CAPSLOCK, KeyCode::None},
    };
    // EXPECT lets the loop go on after a mismatch, and the key name tells which entry failed.
    for (const Case& c : cases)
        EXPECT_EQ(InputBridge::MapKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

} // namespace
} // namespace engine::windowtest
