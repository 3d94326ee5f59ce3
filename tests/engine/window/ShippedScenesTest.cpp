#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "engine/base/Json.h"
#include "engine/math/Color.h"
#include "engine/testing/World.h"
#include "tests/support/XvfbServerTestSupport.h"

namespace engine::windowtest {
namespace {

// The shipped game drawn in a window: every image a scene or template names is there, and the first
// chapter's sky is behind the first fight.

std::string RunGame(const std::string& arguments, int& exitCode) {
    const std::string command = std::string(ZR_BINARY) + " " + arguments + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    const int status = pclose(pipe);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

// The colour of a pixel of a PNG, from the top-left corner, in 0..1.
Color PixelOf(const std::filesystem::path& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return {-1, -1, -1, -1};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Color c{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    SDL_FreeSurface(rgba);
    return c;
}

Color ColourOf(const Json& rgba) {
    return {rgba.at(0).get<float>(), rgba.at(1).get<float>(), rgba.at(2).get<float>(), 1.0f};
}

// How far a colour is from the segment between two colours (the sky's gradient passes along it).
float DistanceFromGradient(const Color& c, const Color& from, const Color& to) {
    const float d[3] = {to.r - from.r, to.g - from.g, to.b - from.b};
    const float v[3] = {c.r - from.r, c.g - from.g, c.b - from.b};
    const float length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    float t = length > 0 ? (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / length : 0.0f;
    t = std::fmin(std::fmax(t, 0.0f), 1.0f);
    float sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += (v[i] - d[i] * t) * (v[i] - d[i] * t);
    return std::sqrt(sum);
}

class ShippedScenes : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_Xvfb.Start(error)) << error;
    }
    // Runs the game in a window for the frames and returns its log; `prefs` seeds the data folder.
    std::string Run(const std::filesystem::path& shot, int frames, const std::string& prefs = {}) {
        const auto data = m_World.dataPath() / "game";
        std::filesystem::create_directories(data);
        if (!prefs.empty()) std::ofstream(data / "prefs.json") << prefs;
        int exitCode = -1;
        const std::string output =
            RunGame("--window --screenshot " + shot.string() + " --frames " + std::to_string(frames) +
                        " --seed 1 --loopback-only" + " --data-dir " + data.string(),
                    exitCode);
        EXPECT_EQ(exitCode, 0) << output;
        return output;
    }

    engine::testing::World m_World;
    XvfbServer m_Xvfb;
};

TEST_F(ShippedScenes, TheFirstFightDrawsEveryImageUnderTheFirstChaptersSky) {
    const auto shot = m_World.dataPath() / "fight.png";
    const std::string log = Run(shot, 420);
    EXPECT_EQ(log.find("cannot be read"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Warning]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;

    std::ifstream file(std::filesystem::path(ZR_TEST_DATA_DIR) /
                       "../../assets/levels/chapters/Chapter1.asset.json");
    const Json chapter = Json::parse(file);
    const Json& sky = chapter.at("fields").at("skyboxMat").at("properties");
    const Color top = ColourOf(sky.at("_SkyTint"));
    const Color horizon = ColourOf(sky.at("_HorizonColor"));
    // Above the road, under the counters: the sky, somewhere between its horizon and its top.
    const Color seen = PixelOf(shot, 270, 160);
    EXPECT_LT(DistanceFromGradient(seen, horizon, top), 0.05f)
        << "(" << seen.r << ", " << seen.g << ", " << seen.b << ")";
}

TEST_F(ShippedScenes, TheMainMenuDrawsEveryImage) {
    const auto shot = m_World.dataPath() / "menu.png";
    const std::string log =
        Run(shot, 300, R"({"format": 1, "entries": {"ForcePlayChapter_1": {"type": "int", "value": 1}}})");
    EXPECT_NE(log.find("MainScene"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot be read"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Warning]"), std::string::npos) << log;
}

} // namespace
} // namespace engine::windowtest
