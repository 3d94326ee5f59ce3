#include "services/loading/LoadingCanvas.h"
#include "services/ServicesTypes.h"

#include "tests/support/ContentFolderTestSupport.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Behaviour.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace loadingtest {

// Registers a readiness check with the loading screen when its scene is created.
class ReadyCheck : public engine::Behaviour {
public:
    static inline bool s_Ready = false;
    static inline int s_Calls = 0;
    static void Reflect(engine::TypeBuilder<ReadyCheck>& t) { t.Base<engine::Behaviour>(); }

protected:
    void Awake() override {
        LoadingCanvas::Instance()->AddPostProcessingCallback([] {
            ++s_Calls;
            return s_Ready;
        });
    }
};

} // namespace loadingtest

namespace {

using loadingtest::ReadyCheck;

// Frames of a quarter second: with a smoothing speed of 2 the bar closes half its gap every frame.
constexpr double k_Frame = 0.25;

const char* k_LoadingScene = R"({"objects": [{"name": "LoadingCanvas", "components": [
    {"type": "LoadingCanvas", "fields": {"m_KeepAlive": true, "progressSlider": {"$ref": "slider"},
        "sceneToLoad": "MainScene", "ftueSceneToLoad": "Gameplay", "minimumLoadingTime": 1}}],
    "children": [{"name": "Bar", "components": [{"type": "engine::Slider", "id": "slider"}]}]}]})";

// A fresh engine over the three scenes; the first-time step done unless a test says otherwise.
struct Game {
    explicit Game(std::optional<int> firstTimeFlag = 1,
                  const std::string& mainScene = R"({"objects": [{"name": "Main"}]})") {
        RegisterServicesTypes();
        engine::Register<ReadyCheck>();
        ReadyCheck::s_Ready = false;
        ReadyCheck::s_Calls = 0;
        content.Write("settings/BuildSettings.json",
                      R"({"scenes": ["LoadingScene", "MainScene", "Gameplay"]})");
        content.Write("scenes/LoadingScene.scene.json", k_LoadingScene);
        content.Write("scenes/MainScene.scene.json", mainScene);
        content.Write("scenes/Gameplay.scene.json", R"({"objects": [{"name": "Play"}]})");
        if (firstTimeFlag) {
            engine::Prefs::SetInt("ForcePlayChapter_1", *firstTimeFlag);
        }
        content.Boot(world);
    }

    LoadingCanvas& canvas() { return *LoadingCanvas::Instance(); }
    bool shown() { return canvas().sceneObject().activeSelf(); }
    std::string scene() { return engine::SceneManager::GetActiveScene().name(); }
    void Step(int frames = 1) { world.Step(frames, k_Frame); }
    // Frames until the screen is hidden again (at most `limit`; -1 when it stays up).
    int FramesUntilHidden(int limit = 200) {
        for (int frames = 1; frames <= limit; ++frames) {
            Step();
            if (!shown()) {
                return frames;
            }
        }
        return -1;
    }
    std::vector<std::string> Lines(engine::LogLevel level) { return world.log().Texts(level); }

    engine::testing::World world;
    CoreTest::ContentFolder content{world};
};

} // namespace

TEST(LoadingCanvas, TheFirstLoadHoldsTheSceneBackUntilTheBarIsFull) {
    Game game;
    // After each frame: shown progress, target, active scene, screen up, loading.
    const struct {
        float current, target;
        const char* scene;
        bool shown, loading;
    } frames[] = {
        {0, 0, "LoadingScene", true, true},         // 1: the load starts at the canvas's first frame
        {0, 0, "LoadingScene", true, true},         // 2: the engine is still at 0
        {0, 0.5f, "LoadingScene", true, true},      // 3: loaded (0.9); the target follows the minimum time
        {0.25f, 0.75f, "LoadingScene", true, true}, // 4
        {0.5f, 1, "LoadingScene", true, true},      // 5: minimum time over: the bar runs to full
        {0.75f, 1, "LoadingScene", true, true},
        {0.875f, 1, "LoadingScene", true, true},
        {0.9375f, 1, "LoadingScene", true, true},
        {0.96875f, 1, "LoadingScene", true, true},
        {0.984375f, 1, "LoadingScene", true, true},
        {0.9921875f, 1, "MainScene", true, true},     // 11: full: the scene is let in
        {0.99609375f, 1, "MainScene", true, true},    // 12: done; the post-processing delay starts
        {0.998046875f, 1, "MainScene", true, false},  // 13: no readiness check: the load is over
        {0.998046875f, 1, "MainScene", false, false}, // 14: the settle is over: hidden
    };
    int frame = 0;
    for (const auto& f : frames) {
        game.Step();
        ++frame;
        EXPECT_FLOAT_EQ(game.canvas().currentProgress, f.current) << "frame " << frame;
        EXPECT_FLOAT_EQ(game.canvas().targetProgress, f.target) << "frame " << frame;
        EXPECT_FLOAT_EQ(game.canvas().progressSlider->value(), f.current) << "frame " << frame;
        EXPECT_EQ(game.scene(), f.scene) << "frame " << frame;
        EXPECT_EQ(game.shown(), f.shown) << "frame " << frame;
        EXPECT_EQ(game.canvas().isLoading, f.loading) << "frame " << frame;
    }
    EXPECT_EQ(
        game.Lines(engine::LogLevel::Info),
        (std::vector<std::string>{
            "Loading MainScene", "Loading MainScene: 10%", "Loading MainScene: 20%", "Loading MainScene: 30%",
            "Loading MainScene: 40%", "Loading MainScene: 50%", "Loading MainScene: 60%",
            "Loading MainScene: 70%", "Loading MainScene: 80%", "Loading MainScene: 90%",
            "Loading MainScene: 100%", "MainScene is ready", "Loading screen hidden"}));
}

TEST(LoadingCanvas, TheFirstTimeStepChoosesTheFirstScene) {
    const struct {
        std::optional<int> flag;
        const char* scene;
    } cases[] = {{std::nullopt, "Gameplay"}, {0, "Gameplay"}, {2, "Gameplay"}, {1, "MainScene"}};
    for (const auto& c : cases) {
        Game game(c.flag);
        EXPECT_GT(game.FramesUntilHidden(), 0);
        EXPECT_EQ(game.scene(), c.scene) << (c.flag ? std::to_string(*c.flag) : "no flag");
    }
}

TEST(LoadingCanvas, TheBarWaitsForTheMinimumTimeOrTheEngineWhicheverIsLater) {
    // Frames from a request between frames until the new scene is active: the engine reaches 0.9 at the
    // end of the first frame, the target follows the minimum time, and the bar closes half its gap a frame.
    const struct {
        float minimumTime;
        int frames;
    } cases[] = {{1.0f, 10}, {0.25f, 9}, {0.0f, 9}, {2.0f, 13}};
    for (const auto& c : cases) {
        Game game;
        ASSERT_GT(game.FramesUntilHidden(), 0);
        game.canvas().LoadSceneWithLoading(SceneName::Gameplay, c.minimumTime);
        int frames = 0;
        while (game.scene() != "Gameplay" && frames < 100) {
            game.Step();
            ++frames;
            EXPECT_GE(game.canvas().currentProgress, 0.0f);
            EXPECT_LE(game.canvas().currentProgress, 1.0f);
            if (game.scene() != "Gameplay") {
                EXPECT_LT(game.canvas().currentProgress, 0.99f) << "the scene waits for a full bar";
            }
        }
        EXPECT_EQ(frames, c.frames) << "minimum " << c.minimumTime;
    }
}

TEST(LoadingCanvas, ALoadFromAPausedGameCompletesOnUnscaledTime) {
    // The time scale changes nothing: every wait of the screen is unscaled.
    std::optional<int> reference;
    for (float timeScale : {1.0f, 0.5f, 0.0f}) {
        Game game;
        ASSERT_GT(game.FramesUntilHidden(), 0);
        engine::Time::timeScale(timeScale);
        game.canvas().LoadSceneWithLoading(SceneName::Gameplay, 0.25f);
        const int frames = game.FramesUntilHidden();
        EXPECT_GT(frames, 0) << "time scale " << timeScale;
        EXPECT_EQ(game.scene(), "Gameplay") << "time scale " << timeScale;
        EXPECT_FALSE(game.canvas().isLoading);
        if (!reference) {
            reference = frames;
        }
        EXPECT_EQ(frames, *reference) << "time scale " << timeScale;
    }
}

TEST(LoadingCanvas, AnUnknownSceneKeepsTheCurrentOneAndLaterLoadsStillWork) {
    Game game;
    ASSERT_GT(game.FramesUntilHidden(), 0);
    game.canvas().LoadScene("Nowhere", 0.25f);
    EXPECT_FALSE(game.canvas().isLoading);
    EXPECT_FALSE(game.shown());
    const auto errors = game.Lines(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Loading screen: the game has no scene \"Nowhere\"; staying in \"MainScene\"");
    game.Step(5);
    EXPECT_EQ(game.scene(), "MainScene");
    game.canvas().LoadSceneWithLoading(SceneName::Gameplay, 0.25f);
    EXPECT_TRUE(game.shown());
    EXPECT_GT(game.FramesUntilHidden(), 0);
    EXPECT_EQ(game.scene(), "Gameplay");
}

TEST(LoadingCanvas, ARequestDuringTheEndOfALoadIsNeitherLostNorHidden) {
    Game game;
    game.Step(13); // the first load is over and its settle before hiding has begun
    ASSERT_FALSE(game.canvas().isLoading);
    ASSERT_TRUE(game.shown());
    game.canvas().LoadSceneWithLoading(SceneName::Gameplay, 0.25f);
    ASSERT_TRUE(game.canvas().isLoading);
    int frames = 0;
    while (game.canvas().isLoading && frames < 100) {
        game.Step();
        ++frames;
        EXPECT_TRUE(game.shown()) << "frame " << frames << " of the second load";
    }
    EXPECT_EQ(game.scene(), "Gameplay");
    EXPECT_GT(game.FramesUntilHidden(), 0);
    // Scene changes keep working afterwards.
    game.canvas().LoadSceneWithLoading(SceneName::MainScene, 0.25f);
    EXPECT_GT(game.FramesUntilHidden(), 0);
    EXPECT_EQ(game.scene(), "MainScene");
}

TEST(LoadingCanvas, ARequestWhileLoadingIsDropped) {
    Game game;
    game.Step(5);
    ASSERT_TRUE(game.canvas().isLoading);
    game.canvas().LoadSceneWithLoading(SceneName::Gameplay, 0.25f);
    EXPECT_GT(game.FramesUntilHidden(), 0);
    EXPECT_EQ(game.scene(), "MainScene");
    const auto infos = game.Lines(engine::LogLevel::Info);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "Loading Gameplay"), 0);
}

TEST(LoadingCanvas, ReadinessChecksOfALoadHoldTheScreenAndEndWithIt) {
    Game game(1, R"({"objects": [{"name": "Main", "components": [{"type": "loadingtest::ReadyCheck"}]}]})");
    game.Step(20);
    EXPECT_EQ(game.scene(), "MainScene");
    EXPECT_TRUE(game.shown());
    EXPECT_TRUE(game.canvas().isLoading);
    EXPECT_GT(ReadyCheck::s_Calls, 0);
    ReadyCheck::s_Ready = true;
    game.Step();
    EXPECT_FALSE(game.canvas().isLoading);
    EXPECT_TRUE(game.canvas().postProcessingCallbacks.empty());
    EXPECT_EQ(game.FramesUntilHidden(), 1);
    // The next load has no check of its own: the cleared one is not asked again.
    ReadyCheck::s_Ready = false;
    const int calls = ReadyCheck::s_Calls;
    game.canvas().LoadSceneWithLoading(SceneName::Gameplay, 0.25f);
    EXPECT_GT(game.FramesUntilHidden(), 0);
    EXPECT_EQ(game.scene(), "Gameplay");
    EXPECT_EQ(ReadyCheck::s_Calls, calls);
}

TEST(LoadingCanvas, ChecksAreWaitedForInRegistrationOrder) {
    Game game;
    game.Step(3);
    std::vector<std::string> asked;
    bool firstReady = false;
    game.canvas().AddPostProcessingCallback([&] {
        asked.push_back("first");
        return firstReady;
    });
    game.canvas().AddPostProcessingCallback(nullptr); // ignored
    game.canvas().AddPostProcessingCallback([&] {
        asked.push_back("second");
        return true;
    });
    game.Step(15);
    ASSERT_TRUE(game.canvas().isLoading);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "second"), 0);
    firstReady = true;
    asked.clear();
    game.Step();
    EXPECT_EQ(asked, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(game.canvas().isLoading);
}
