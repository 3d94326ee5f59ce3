/*
 * Plays a game controller over two small levels loaded from JSON text and follows it through
 * start, restart, pause, win and loss. The fixture loads the assets, builds the controller
 * inactive and records its state changes; Play then activates it and runs one frame, which starts
 * the level. Stored positions are plain preferences, so a test writes them before Play and reads
 * them back after the level ends. Wins and losses are sent over the event bus, and their results
 * are read after one more step.
 */
#include "levels/GameController.h"
#include "levels/LevelEventCode.h"
#include "levels/LevelsTypes.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/ZR_LevelController.h"
#include "levels/chapters/ZR_ChapterStorage.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "tests/support/DesignEventTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::SceneObject;
using State = GameController::GameState;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::LevelEventCode;

namespace {

// One chapter of two levels (each a level object with the game's level controller, placed at x = 5)
// in a chapter storage, and a game controller over it, created inactive so a test can set the stored
// position before its first frame.
class GameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The JSON below names its types as text, so they have to be registered before the files
        // are loaded.
        RegisterLevelsTypes();
        std::vector<engine::ContentFile> files;
        for (const char* key :
             {"CurrentChapterIndex", "CurrentLevelIndex", "SelectedChapterIndex", "SelectedLevelIndex"}) {
            // The preference key equals the asset's name, so a test can reach the same value
            // through engine::Prefs with that name.
            files.push_back(
                {std::string("g/") + key + ".asset.json",
                 std::string(R"({"type": "PPrefIntVariable", "fields": {"m_Key": ")") + key + R"("}})"});
        }
        for (const char* level : {"L0", "L1"}) {
            files.push_back(
                {std::string("g/") + level + "Object.template.json",
                 std::string(R"({"object": {"name": ")") + level +
                     R"(", "transform": {"position": [5, 0, 0]}, "components": [{"type": "ZR_LevelController"}]}})"});
            // The asset points at its template by path: g/L0 refers to g/L0Object, from which the
            // running level is made.
            files.push_back(
                {std::string("g/") + level + ".asset.json",
                 std::string(R"({"type": "ZR_LevelAsset", "fields": {"levelPrefab": {"$asset": "g/)") +
                     level + R"(Object"}}})"});
        }
        files.push_back(
            {"g/Chapter.asset.json",
             R"({"type": "ZR_ChapterSO", "fields": {"levels": [{"$asset": "g/L0"}, {"$asset": "g/L1"}]}})"});
        files.push_back({"g/Storage.asset.json", R"({"type": "ZR_ChapterStorage", "fields": {
            "chapters": [{"$asset": "g/Chapter"}], "currentChapterIndex": {"$asset": "g/CurrentChapterIndex"},
            "currentLevelIndex": {"$asset": "g/CurrentLevelIndex"},
            "selectedChapterIndex": {"$asset": "g/SelectedChapterIndex"},
            "selectedLevelIndex": {"$asset": "g/SelectedLevelIndex"}}})"});
        const auto report = engine::AssetDatabase::LoadFiles(std::move(files));
        ASSERT_TRUE(report.ok()) << report.errors.front();
        storage = engine::AssetDatabase::Load<ZR_ChapterStorage>("g/Storage");

        SceneObject& object = SceneObject::Create("GameController");
        object.SetActive(false);
        game = object.AddComponent<GameController>();
        game->chapterStorage = engine::Ref<ZR_ChapterStorage>(storage);
        // Reads the state at the moment of each event, so the list gives the order of changes and
        // a call that was ignored leaves no entry.
        game->StateChanged.Add([this] { states.push_back(game->CurrentState()); });
    }

    void Play() {
        game->sceneObject().SetActive(true);
        world.Step();
    }

    // Asked afresh on each use, because StartLevel puts another level in its place.
    ZR_LevelController* Level() const { return game->LevelController(); }
    ZR_LevelAsset* Asset(const char* name) const { return engine::AssetDatabase::Load<ZR_LevelAsset>(name); }

    engine::testing::World world;
    ZR_ChapterStorage* storage = nullptr;
    GameController* game = nullptr;
    std::vector<State> states;
};

TEST_F(GameControllerTest, FirstFrameStartsTheSelectedLevelAndPlays) {
    engine::Prefs::SetInt("SelectedLevelIndex", 1);
    engine::Prefs::SetInt("CurrentLevelIndex", 1);
    Play();

    ASSERT_NE(Level(), nullptr);
    // The running level is a copy of the template, hence the suffix.
    EXPECT_EQ(Level()->sceneObject().name(), "L1(Clone)");
    EXPECT_EQ(Level()->LevelAsset(), Asset("g/L1"));
    ASSERT_TRUE(game->CurrentSession());
    EXPECT_EQ(game->CurrentSession()->levelController(), Level());
    EXPECT_EQ(game->CurrentState(), State::Playing);
    EXPECT_EQ(states, (std::vector<State>{State::Playing}));
    // The level hangs under the controller where it was.
    EXPECT_EQ(Level()->transform().parent(), &game->transform());
    EXPECT_FLOAT_EQ(Level()->transform().position().x, 5.0f);
    // The loop keeps waiting: nothing of the game ends it.
    world.Step(5);
    EXPECT_EQ(game->CurrentState(), State::Playing);
}

TEST_F(GameControllerTest, ASecondStartReplacesTheLevelWhileTheFirstLoopWaits) {
    Play();
    // The reference turns empty when its object is destroyed, so the old level can be checked
    // without touching the object itself.
    const engine::Ref<ZR_LevelController> first(Level());
    ASSERT_TRUE(first);
    game->StartLevel(*Asset("g/L1"));
    world.Step();
    EXPECT_FALSE(first) << "the old level object is destroyed";
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->sceneObject().name(), "L1(Clone)");
    EXPECT_EQ(game->CurrentSession()->levelController(), Level());
    EXPECT_EQ(game->CurrentState(), State::Playing);
}

TEST_F(GameControllerTest, PauseAndResumeOnlyFromTheirStates) {
    Play();
    int paused = 0;
    int resumed = 0;
    Level()->LevelPaused.Add([&paused](Corvane::LevelController&) { ++paused; });
    Level()->LevelResumed.Add([&resumed](Corvane::LevelController&) { ++resumed; });

    // The game is already playing, so there is nothing to resume and the event stays silent.
    game->Resume();
    EXPECT_EQ(resumed, 0);
    game->Pause();
    EXPECT_EQ(game->CurrentState(), State::Pause);
    // Neither this call nor Prepare counts while paused: the counter stays at 1 and no further
    // entry appears in the list of states.
    game->Pause();
    game->Prepare();
    EXPECT_EQ(paused, 1);
    game->Resume();
    EXPECT_EQ(game->CurrentState(), State::Playing);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(states, (std::vector<State>{State::Playing, State::Pause, State::Playing}));
}

TEST_F(GameControllerTest, AWinFromTheBusOnTheCurrentLevelAdvances) {
    // The selected index is not stored and reads as 0, so the level played is also the current one
    // and a win moves the current index from 0 to 1.
    engine::Prefs::SetInt("CurrentLevelIndex", 0);
    Play();
    GameEventHandler::Invoke(LevelEventCode::OnWinLevel);
    world.Step();
    EXPECT_EQ(game->CurrentState(), State::GameEnded);
    EXPECT_TRUE(Level()->IsVictory());
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevelIndex", 0), 1);
}

TEST_F(GameControllerTest, AWinOnAnotherLevelEndsTheLoopWithoutAdvancing) {
    // The current position is already 1 while level 0 is played, so a win must leave both indices
    // alone.
    engine::Prefs::SetInt("CurrentLevelIndex", 1);
    Play(); // plays level 0, a replay
    GameEventHandler::Invoke(LevelEventCode::OnWinLevel);
    world.Step();
    EXPECT_EQ(game->CurrentState(), State::GameEnded);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevelIndex", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("SelectedLevelIndex", 0), 0);
}

TEST_F(GameControllerTest, ALossEndsTheLoopWithoutAdvancing) {
    Play();
    // A loss reaches the same end state as a win; the victory flag and the unchanged index tell
    // them apart.
    GameEventHandler::Invoke(LevelEventCode::OnLoseLevel);
    world.Step();
    EXPECT_EQ(game->CurrentState(), State::GameEnded);
    EXPECT_FALSE(Level()->IsVictory());
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevelIndex", 0), 0);
}

} // namespace

// The chapter start names the stored selected chapter as it is, past the last chapter too.
TEST_F(GameControllerTest, TheChapterStartNamesTheStoredChapterUncapped) {
    engine::Register<design_event_test::RecordingSink>();
    // The sink has to be in place before Play, which sends the event in its first frame.
    const design_event_test::RecordingSink& sink = design_event_test::AddRecordingAnalytics();
    // The storage holds one chapter, with index 0, so 7 lies far past the end; a level starts all
    // the same and the event keeps the 7.
    engine::Prefs::SetInt("SelectedChapterIndex", 7);
    engine::Prefs::SetInt("CurrentChapterIndex", 7);
    Play();
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(std::count(sink.events.begin(), sink.events.end(), "ChapterStart 7"), 1) << sink.events.size();
    // Counts by prefix, whatever number follows, so a second start event with a capped index would
    // fail here.
    EXPECT_EQ(std::count_if(sink.events.begin(), sink.events.end(),
                            [](const std::string& e) { return e.rfind("ChapterStart", 0) == 0; }),
              1);
}
