/*
 * Gives a test a window on a private virtual X server, so that drawn pixels can be read back and
 * compared. SetUp builds the chain from server to window to renderer, each step relying on the one
 * before. A test then advances and draws with Frame, reads colours with At and judges them with
 * Near. TearDown takes the chain apart from the renderer end.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSystems.h"
#include "engine/testing/World.h"
#include "engine/ui/UiSystems.h"
#include "engine/window/FrameRenderer.h"
#include "engine/window/GameWindow.h"
#include "tests/support/XvfbServerTestSupport.h"

namespace engine::windowtest {

// A fresh engine drawing into a window on its own virtual X server, `size` pixels square.
class WindowFixture : public ::testing::Test {
protected:
    static constexpr int k_Size = 400;

    void SetUp() override {
        std::string error;
        // A failed assertion leaves SetUp at once: the test body is skipped, but TearDown still
        // runs, with both pointers null.
        ASSERT_TRUE(m_Xvfb.Start(error)) << error;
        m_Window = GameWindow::Open({k_Size, k_Size, true, "test"}, error);
        ASSERT_TRUE(m_Window) << error;
        // The screen follows the drawable size the window reports, which need not equal k_Size.
        Screen::SetResolution(m_Window->drawableWidth(), m_Window->drawableHeight());
        m_Renderer = std::make_unique<FrameRenderer>(ZR_TEST_DATA_DIR);
        EnsureInputSystem();
        EnsureUiSystems();
        EnsureRenderSystems();
    }

    void TearDown() override {
        // The renderer goes before the window it draws into; the server, a plain member, outlives
        // both.
        m_Renderer.reset();
        m_Window.reset();
    }

    // One engine frame, then drawn.
    void Frame() {
        m_World.Step();
        m_Renderer->Render();
    }

    Color At(int x, int y) const { return m_Renderer->Pixel(x, y); }

    testing::World m_World;
    XvfbServer m_Xvfb;
    std::unique_ptr<GameWindow> m_Window;
    std::unique_ptr<FrameRenderer> m_Renderer;
};

// Colours match within a small tolerance (software rasterisers round differently).
inline ::testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = 0.03f) {
    // Alpha is not compared. The limit applies per channel: 0.50 against 0.52 passes, against 0.54
    // fails.
    const bool near = std::abs(actual.r - expected.r) <= tolerance &&
                      std::abs(actual.g - expected.g) <= tolerance &&
                      std::abs(actual.b - expected.b) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not near ("
           << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

} // namespace engine::windowtest
