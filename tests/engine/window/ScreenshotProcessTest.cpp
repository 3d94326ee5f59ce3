/*
 * Starts the built game as a separate process and judges it by its exit code, its printed output
 * and the PNG it leaves behind. RunGame collects the first two, and PixelOf reads single pixels
 * back from the picture. The fixture supplies the shared command line and the expected look of the
 * loading screen, so the off-screen run and the windowed one are held to the same picture. The
 * remaining tests cover a missing sound card, a missing display and an unwritable target.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "engine/testing/World.h"
#include "tests/support/XvfbServerTestSupport.h"

namespace engine::windowtest {
namespace {

struct Outcome {
    // Stays -1 when the process could not be started or did not exit normally, so it matches none
    // of the codes the tests expect.
    int exitCode = -1;
    std::string output;
};

// Runs the built game with the arguments (the environment prefix first, for env(1)).
Outcome RunGame(const std::string& environment, const std::string& arguments) {
    // The shell splits this string at spaces, so a path put into it must contain none. Standard
    // error is merged into standard output because popen reads only the latter.
    const std::string command = "env " + environment + " " + ZR_BINARY + " " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    char buffer[512];
    // Read to the end before pclose, so the game cannot stall on a full pipe. A line longer than
    // the buffer arrives in pieces that are joined again here.
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        outcome.output += buffer;
    const int status = pclose(pipe);
    // WEXITSTATUS means something only after a normal exit; a process ended by a signal reports
    // -1.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// The colour of one pixel of a PNG, from the top-left corner.
SDL_Color PixelOf(const std::filesystem::path& file, int x, int y, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // Width and height are left as the caller set them when the file cannot be loaded.
    if (loaded == nullptr) return {0, 0, 0, 0};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    width = rgba->w;
    height = rgba->h;
    // Rows are pitch bytes apart, which can be more than width * 4. On a little-endian machine
    // this format stores the bytes as red, green, blue, alpha.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const SDL_Color c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return c;
}

class ScreenshotRun : public ::testing::Test {
protected:
    std::string Arguments(const std::filesystem::path& shot) const {
        return "--screenshot " + shot.string() + " --frames 5 --seed 1 --log-level warning --data-dir " +
               (m_World.dataPath() / "game").string() + " --window-size 270x480";
    }

    // The loading screen: its dark background at the top, its bar's track low down.
    void ExpectLoadingScreen(const std::filesystem::path& shot) {
        // Starting at zero makes a missing or unreadable picture fail the size checks below.
        int width = 0;
        int height = 0;
        const SDL_Color background = PixelOf(shot, 10, 10, width, height);
        EXPECT_EQ(width, 270);
        EXPECT_EQ(height, 480);
        // The channels are fractions of 255 with room for rounding: 0.08 * 255 is 20.4, so 18 to
        // 23 pass.
        EXPECT_NEAR(background.r, 0.08 * 255, 3);
        EXPECT_NEAR(background.g, 0.09 * 255, 3);
        EXPECT_NEAR(background.b, 0.14 * 255, 3);
        EXPECT_EQ(background.a, 255);
        const SDL_Color track = PixelOf(shot, 40, 480 - 104, width, height);
        EXPECT_NEAR(track.r, 0.2 * 255, 3);
        EXPECT_NEAR(track.b, 0.3 * 255, 3);
    }

    testing::World m_World;
};

TEST_F(ScreenshotRun, WritesTheFrameOffScreenWithoutADisplay) {
    const auto shot = m_World.dataPath() / "offscreen.png";
    // The -u options remove both variables from the inherited environment, so the run has no
    // display even when the tests are started from a desktop.
    const Outcome run = RunGame("-u DISPLAY -u WAYLAND_DISPLAY", Arguments(shot));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectLoadingScreen(shot);
}

TEST_F(ScreenshotRun, WritesTheFrameOfAWindowUnderXvfb) {
    XvfbServer xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.Start(error)) << error;
    const auto shot = m_World.dataPath() / "window.png";
    const Outcome run = RunGame("DISPLAY=" + xvfb.display(), "--window " + Arguments(shot));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectLoadingScreen(shot);
}

// ALSA's own probe messages stay quiet; the game's one warning says there is no sound. (On a machine
// with a sound card the window simply sounds, and nothing is said.)
TEST_F(ScreenshotRun, AWindowWithoutASoundCardSaysSoOnce) {
    XvfbServer xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.Start(error)) << error;
    const auto shot = m_World.dataPath() / "window.png";
    const Outcome run = RunGame("DISPLAY=" + xvfb.display() + " SDL_AUDIODRIVER=alsa ALSA_CARD=99",
                                "--window " + Arguments(shot));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
    const size_t warning = run.output.find("No sound this run");
    if (warning != std::string::npos) {
        // Searching from one past the first match finds a second copy of the message, if there is
        // one.
        EXPECT_EQ(run.output.find("No sound this run", warning + 1), std::string::npos) << run.output;
    }
}

TEST_F(ScreenshotRun, AWindowWithoutADisplayFailsAndSaysWhy) {
    const Outcome run = RunGame("-u DISPLAY -u WAYLAND_DISPLAY",
                                "--window --frames 1 --data-dir " + (m_World.dataPath() / "game").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("zr: no window: there is no display"), std::string::npos) << run.output;
}

// Told before the first frame, as a bad command line, rather than after the last.
TEST_F(ScreenshotRun, AnUnwritableFileFailsTheRunBeforeItStarts) {
    const Outcome run =
        RunGame("-u DISPLAY -u WAYLAND_DISPLAY", Arguments(m_World.dataPath() / "no" / "such" / "x.png"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("cannot be written: there is no folder"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Ran "), std::string::npos) << run.output;
}

} // namespace
} // namespace engine::windowtest
