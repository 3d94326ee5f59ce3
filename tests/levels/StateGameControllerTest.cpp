/*
 * Drives the game state controller through starting, ending, pausing and preparing levels, and
 * then checks level storages and event codes on their own. The fixture loads small templates and
 * assets from JSON text: L0 and L2 can be won, L1 is always lost. The stored achieved level links
 * one start to the next, since the next start plays the level after it; a test steers the outcome
 * by writing that value first. Ending a level and unloading it show their effect after a world
 * step, so the tests step before they look.
 */
#include "levels/StateGameController.h"
#include "levels/LevelAsset.h"
#include "levels/LevelController.h"
#include "levels/LevelEventCode.h"
#include "levels/LevelStorage.h"
#include "levels/LevelsTypes.h"
#include "levels/StateGameControllerEventCode.h"

#include "core/events/EventCode.h"
#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using Corvane::GameSession;
using Corvane::LevelAsset;
using Corvane::LevelController;
using Corvane::LevelStorage;
using Corvane::PrefabBasedLevelAsset;
using Corvane::StateGameController;
using State = Corvane::StateGameController::State;
using Behaviour = Corvane::LevelStorage::EndOfLevelBehaviour;

namespace StateLoopTest {

// A level that is always lost.
class LosingLevel : public LevelController {
public:
    // Makes EndLevel count as a defeat, which leaves the achieved level as it was.
    bool IsVictory() const override { return false; }
    // Naming the base gives the engine the inherited part of the type; the JSON templates can then
    // create this component once SetUp has registered it.
    static void Reflect(engine::TypeBuilder<LosingLevel>& t) { t.Base<LevelController>(); }
};

// A level whose load finishes only when the test says so.
class SlowLevelAsset : public PrefabBasedLevelAsset {
public:
    // The handle the controller waits on. The test flips done by hand, so the time at which a load
    // ends does not depend on the number of steps.
    class Load : public IAsyncLevelLoad {
    public:
        bool Finished() const override { return done; }
        // The controller is held back until done is set, although it already exists, so nobody can
        // use the level early through this handle.
        LevelController* GetLevelController() const override { return done ? controller : nullptr; }
        float GetProgress() const override { return done ? 1.0f : 0.5f; }
        bool done = false;
        LevelController* controller = nullptr;
    };

    // The prefab is instantiated right away and only the report is delayed. The caller and pending
    // share one object, so a change the test makes to pending is seen by whoever waits on it.
    std::shared_ptr<IAsyncLevelLoad> LoadLevelAsync() override {
        ++loads;
        pending = std::make_shared<Load>();
        pending->controller = LoadLevelImmediately();
        return pending;
    }

    // Counts the starts that reached this asset, which shows whether a dropped request still
    // triggered a load.
    int loads = 0;
    std::shared_ptr<Load> pending;
};

} // namespace StateLoopTest

namespace {

using StateLoopTest::SlowLevelAsset;

class StateGameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both registrations must come before LoadFiles, because the JSON below names these types
        // by string.
        RegisterLevelsTypes();
        engine::Register<StateLoopTest::LosingLevel>();
        // The storage lists L0, L1 and L2 in that order, so an achieved level of 0 leads to L1,
        // the lost one, and 1 leads to L2. The separate variable starts at -1, the value before
        // level 0.
        const auto report = engine::AssetDatabase::LoadFiles({
            {"l/Won.template.json",
             R"({"object": {"name": "Won", "components": [{"type": "Corvane::LevelController"}]}})"},
            {"l/Lost.template.json",
             R"({"object": {"name": "Lost", "components": [{"type": "StateLoopTest::LosingLevel"}]}})"},
            {"l/Empty.template.json", R"({"object": {"name": "Empty"}})"},
            {"l/L0.asset.json",
             R"({"type": "Corvane::PrefabBasedLevelAsset", "fields": {"levelPrefab": {"$asset": "l/Won"}}})"},
            {"l/L1.asset.json",
             R"({"type": "Corvane::PrefabBasedLevelAsset", "fields": {"levelPrefab": {"$asset": "l/Lost"}}})"},
            {"l/L2.asset.json",
             R"({"type": "Corvane::PrefabBasedLevelAsset", "fields": {"levelPrefab": {"$asset": "l/Won"}}})"},
            {"l/Storage.asset.json", R"({"type": "Corvane::LevelStorage", "fields": {"levelAssets": [
                {"$asset": "l/L0"}, {"$asset": "l/L1"}, {"$asset": "l/L2"}]}})"},
            {"l/Achieved.asset.json", R"({"type": "PPrefIntVariable", "fields": {"m_Key": "CustomAchieved",
                "m_InitialValue": -1}})"},
        });
        // A fatal failure in SetUp keeps the test body from running, so no test works on assets
        // that did not load.
        ASSERT_TRUE(report.ok()) << report.errors.front();
    }

    // Dereferences the result without a check, so the path must be one that SetUp loads and T must
    // fit its type.
    template <class T> static T& Asset(const std::string& path) {
        return *engine::AssetDatabase::Load<T>(path);
    }

    // A controller made inactive so that its storage is set before its creation hook.
    template <class T = StateGameController> T& MakeController(bool withStorage = true) {
        engine::SceneObject& object = engine::SceneObject::Create("Game");
        object.SetActive(false);
        T* controller = object.AddComponent<T>();
        if (withStorage)
            controller->levelStorage(engine::Ref<LevelStorage>(&Asset<LevelStorage>("l/Storage")));
        // Added while the object is still inactive, so a change raised during creation would be
        // counted too. A count of 1 after the first start therefore also shows that creation
        // raises none.
        controller->StateChanged.Add([this] { ++stateChanges; });
        object.SetActive(true);
        return *controller;
    }

    static LevelController& Playing(const StateGameController& game) {
        // ASSERT cannot be used in a function that returns a value, so a failed check does not
        // stop the next line. Call this only while a session exists.
        EXPECT_TRUE(game.CurrentSession());
        return *game.CurrentSession()->levelController();
    }
    static std::string PlayingAsset(const StateGameController& game) {
        // The fallback text turns an absent session into a readable mismatch instead of a null
        // dereference.
        return game.CurrentSession() ? game.CurrentSession()->levelAsset()->name() : "none";
    }

    // A member, so the world exists before SetUp registers types and loads files, and each test
    // gets a new one.
    engine::testing::World world;
    int stateChanges = 0;
};

TEST_F(StateGameControllerTest, AFirstRunPlaysLevelZeroAndAVictoryStoresTheAchievedLevel) {
    StateGameController& game = MakeController();
    EXPECT_EQ(game.CurrentState(), State::GameEnded);
    game.StartNextLevel();
    EXPECT_EQ(PlayingAsset(game), "L0");
    EXPECT_EQ(game.CurrentState(), State::Playing);
    EXPECT_EQ(stateChanges, 1);

    // A Ref becomes false once its object is destroyed, so it can be asked later whether the level
    // is still there.
    const engine::Ref<engine::SceneObject> first(&Playing(game).sceneObject());
    Playing(game).EndLevel();
    world.Step();
    EXPECT_EQ(game.CurrentState(), State::GameEnded);
    EXPECT_EQ(stateChanges, 2);
    // The default -99 is no level number the game stores, so an unwritten key cannot be mistaken
    // for level 0.
    EXPECT_EQ(engine::Prefs::GetInt("PLAYER_ACHIEVED_LEVEL", -99), 0);
    EXPECT_TRUE(first) << "the base loop keeps the finished level until the next start";

    game.StartNextLevel();
    EXPECT_EQ(PlayingAsset(game), "L1");
    // The old level is only gone after this step; the start itself has already switched the
    // session to L1.
    world.Step();
    EXPECT_FALSE(first) << "the next start unloads it";
}

TEST_F(StateGameControllerTest, ALostLevelKeepsTheAchievedLevelSoTheSameLevelStartsAgain) {
    // Achieved level 0 makes level 1 the next, and that is the one that is always lost. The stored
    // value stays 0, so the second start computes 1 again.
    engine::Prefs::SetInt("PLAYER_ACHIEVED_LEVEL", 0);
    StateGameController& game = MakeController();
    game.StartNextLevel();
    EXPECT_EQ(PlayingAsset(game), "L1");
    Playing(game).EndLevel();
    world.Step();
    EXPECT_EQ(game.CurrentState(), State::GameEnded);
    EXPECT_EQ(engine::Prefs::GetInt("PLAYER_ACHIEVED_LEVEL", -99), 0);
    game.StartNextLevel();
    EXPECT_EQ(PlayingAsset(game), "L1");
}

TEST_F(StateGameControllerTest, AStartAskedForWhileOneRunsIsDropped) {
    StateGameController& game = MakeController();
    auto& slow = engine::CreateAsset<SlowLevelAsset>();
    slow.levelPrefab(engine::Ref<engine::ObjectTemplate>(&Asset<engine::ObjectTemplate>("l/Won")));
    game.StartLevel(slow);
    // Several steps pass without finishing the load, because done is still false. The state stays
    // GameEnded until the level is really there.
    world.Step(3);
    EXPECT_EQ(game.CurrentState(), State::GameEnded) << "still loading";
    // Asks once for another asset and once for the same one. Both are dropped, not queued: loads
    // stays at 1, and the session that appears later belongs to the first request.
    game.StartLevel(Asset<LevelAsset>("l/L2"));
    game.StartLevel(slow);
    EXPECT_EQ(slow.loads, 1);
    slow.pending->done = true;
    world.Step();
    EXPECT_EQ(game.CurrentState(), State::Playing);
    EXPECT_EQ(game.CurrentSession()->levelAsset(), &slow);

    // Once the start is over, the next one runs.
    game.StartLevel(Asset<LevelAsset>("l/L2"));
    // No step is needed here, since a prefab level reports its load as finished at once.
    EXPECT_EQ(PlayingAsset(game), "L2");
    // Gives whatever still runs for the replaced level the chance to act; it must not end the
    // state of the new one.
    world.Step(2);
    EXPECT_EQ(game.CurrentState(), State::Playing) << "the unloaded level's loop leaves the new one alone";
}

TEST_F(StateGameControllerTest, PauseResumeAndPrepareOnlyActFromTheirStates) {
    StateGameController& game = MakeController();
    int paused = 0;
    int resumed = 0;
    // The rows build on each other, so their order matters: each starts from the state the row
    // before left behind. A row whose expected state equals the previous one is a request that
    // must be ignored.
    const struct {
        const char* action;
        State expected;
    } steps[] = {
        {"pause", State::GameEnded}, {"resume", State::GameEnded}, {"prepare", State::Prepare},
        {"prepare", State::Prepare}, {"start", State::Playing},    {"resume", State::Playing},
        {"prepare", State::Playing}, {"pause", State::Pause},      {"pause", State::Pause},
        {"resume", State::Playing},
    };
    for (const auto& step : steps) {
        const std::string action = step.action;
        if (action == "pause") game.Pause();
        if (action == "resume") game.Resume();
        if (action == "prepare") game.Prepare();
        if (action == "start") {
            game.StartNextLevel();
            // The listeners can only be added once the start has created the level, so the pause
            // and resume of the first two rows are not counted.
            Playing(game).LevelPaused.Add([&](LevelController&) { ++paused; });
            Playing(game).LevelResumed.Add([&](LevelController&) { ++resumed; });
        }
        EXPECT_EQ(game.CurrentState(), step.expected) << action;
    }
    // After the start, pause is asked for twice in a row, and resume once while playing and once
    // while paused. Only the requests that change the state reach the level, which gives one of
    // each.
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(stateChanges, 4) << "Prepare, Playing, Pause, Playing: no raise without a change";
}

TEST_F(StateGameControllerTest, WithoutAStorageTheNextLevelIsAWarning) {
    StateGameController& game = MakeController(false);
    game.StartNextLevel();
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "LevelStorage is null"));
    // The request ends with the warning and leaves no half-built session behind.
    EXPECT_FALSE(game.CurrentSession());
}

TEST_F(StateGameControllerTest, TheGamesControllerAnnouncesStatesAndUnloadsAFinishedLevelAtOnce) {
    std::vector<State> announced;
    engine::Ref<CustomStateGameController> announcer;
    const Tessarine::Events::GameEventHandler::ParamAction listener(
        [&](const Tessarine::Events::Payload& payload) {
            ASSERT_EQ(payload.size(), 2u);
            announcer = payload[0].Get<engine::Ref<CustomStateGameController>>();
            announced.push_back(payload[1].Get<State>());
        });
    // Registered before the controller is made, so no announcement can be overlooked.
    Tessarine::Events::GameEventHandler::AddActionEvent(StateGameControllerEventCode::OnGameStateChanged,
                                                        listener);

    // With 1 stored under this key the next level is 2, so L2. Had the controller read the default
    // key, which is unset, it would have played L0.
    engine::Prefs::SetInt("CustomAchieved", 1);
    auto& game = MakeController<CustomStateGameController>();
    game.playerAchievedLevelVariable(engine::Ref<PPrefIntVariable>(&Asset<PPrefIntVariable>("l/Achieved")));
    game.StartNextLevel();
    EXPECT_EQ(PlayingAsset(game), "L2") << "the achieved level comes from its own variable";
    const engine::Ref<engine::SceneObject> level(&Playing(game).sceneObject());
    Playing(game).EndLevel();
    world.Step(2);
    EXPECT_FALSE(level) << "unloaded as soon as it ended";
    EXPECT_EQ(engine::Prefs::GetInt("CustomAchieved", -99), 2);
    // The victory must go to the assigned variable alone; the default key is not written on the
    // side.
    EXPECT_FALSE(engine::Prefs::HasKey("PLAYER_ACHIEVED_LEVEL"));
    game.Prepare();
    EXPECT_EQ(announced, (std::vector<State>{State::Playing, State::GameEnded, State::Prepare}));
    EXPECT_EQ(announcer.get(), &game);
    // The handler is reached through static functions and the listener captures local variables by
    // reference, so it has to be removed before they go out of scope.
    Tessarine::Events::GameEventHandler::RemoveActionEvent(StateGameControllerEventCode::OnGameStateChanged,
                                                           listener);
}

TEST_F(StateGameControllerTest, PrefabLevelsLoadAndUnloadAtOnce) {
    auto& asset = Asset<PrefabBasedLevelAsset>("l/L0");
    EXPECT_TRUE(asset.CanBeLoadedImmediately());
    EXPECT_TRUE(asset.CanBeUnloadedImmediately());
    const auto load = asset.LoadLevelAsync();
    EXPECT_TRUE(load->Finished());
    EXPECT_FLOAT_EQ(load->GetProgress(), 1.0f);
    ASSERT_NE(load->GetLevelController(), nullptr);
    const engine::Ref<engine::SceneObject> level(&load->GetLevelController()->sceneObject());
    // The name shows that the level is an instance of the template and not the template itself.
    EXPECT_EQ(level->name(), "Won(Clone)");
    const auto unload = asset.UnLoadLevelAsync(load->GetLevelController());
    EXPECT_TRUE(unload->Finished());
    EXPECT_FLOAT_EQ(unload->GetProgress(), 1.0f);
    // The unload reports finished at once, yet the object is only checked as gone after a step.
    world.Step();
    EXPECT_FALSE(level);
    EXPECT_TRUE(asset.UnLoadLevelAsync(nullptr)->Finished()) << "nothing to unload";

    // Two ways to get no level: first no prefab is set, then the prefab has no level controller.
    // Each returns null and logs one error, hence the count of 2.
    auto& empty = engine::CreateAsset<PrefabBasedLevelAsset>();
    EXPECT_EQ(empty.LoadLevelImmediately(), nullptr);
    empty.levelPrefab(engine::Ref<engine::ObjectTemplate>(&Asset<engine::ObjectTemplate>("l/Empty")));
    EXPECT_EQ(empty.LoadLevelImmediately(), nullptr);
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).size(), 2u);
}

// One question to a storage: the level number asked for, what to do past the end, and the list
// position of the asset that must come back.
struct StorageCase {
    int index;
    Behaviour behaviour;
    int expected; // -1: none
};

// Ten levels; the loop-back storages start their cycle at level 3.
void ExpectLevels(LevelStorage& storage, const std::vector<StorageCase>& cases, const char* name) {
    std::vector<engine::Ref<LevelAsset>> assets;
    for (int i = 0; i < 10; ++i)
        assets.emplace_back(&engine::CreateAsset<PrefabBasedLevelAsset>());
    storage.LevelAssets(assets);
    for (const StorageCase& c : cases) {
        const LevelAsset* got = storage.GetLevel(c.index, c.behaviour);
        // Turns the asset back into its position. A null result gives -1, which is how the cases
        // write "none"; the check after the loop confirms that mapping.
        EXPECT_EQ(storage.GetLevelIndex(got), c.expected)
            << name << ": level " << c.index << " " << engine::EnumText(c.behaviour);
    }
    EXPECT_EQ(storage.GetLevelIndex(nullptr), -1);
}

TEST(LevelStorages, GetLevelMapsALevelNumberToAnAsset) {
    engine::testing::World world;
    // A value that is neither Stay nor LoopBack. It tests the plain lookup: 4 returns level 4, and
    // 10 in a list of ten returns nothing.
    const auto other = static_cast<Behaviour>(7);
    const int big = std::numeric_limits<int>::max();
    // Stay clamps to the ends, so 12 gives 9 and -4 gives 0. LoopBack starts over at level 0 and
    // uses the remainder: 27 % 10 = 7. A negative number is not wrapped and gives none.
    ExpectLevels(engine::CreateAsset<LevelStorage>(),
                 {{0, Behaviour::Stay, 0},
                  {12, Behaviour::Stay, 9},
                  {-4, Behaviour::Stay, 0},
                  {9, Behaviour::LoopBack, 9},
                  {10, Behaviour::LoopBack, 0},
                  {27, Behaviour::LoopBack, 7},
                  {-1, Behaviour::LoopBack, -1},
                  {4, other, 4},
                  {10, other, -1}},
                 "base");
    for (bool zr : {false, true}) {
        // The cast gives both branches of the conditional the common type LevelStorage&; the two
        // storage classes must then pass the same table.
        LevelStorage& storage = zr ? static_cast<LevelStorage&>(engine::CreateAsset<ZR_LevelStorage>())
                                   : engine::CreateAsset<LoopBackLevelStorage>();
        // The cycle covers levels 3 to 9, seven in all, so past the end the result is 3 + (n - 3)
        // % 7. For 10 that is 3, for 16 it is 3 + 13 % 7 = 9, and for 17 it is 3 again. The
        // largest int gives 8 and shows that the calculation does not overflow.
        ExpectLevels(storage,
                     {{12, Behaviour::Stay, 9},
                      {-4, Behaviour::Stay, 0},
                      {9, Behaviour::LoopBack, 9},
                      {10, Behaviour::LoopBack, 3},
                      {16, Behaviour::LoopBack, 9},
                      {17, Behaviour::LoopBack, 3},
                      {big, Behaviour::LoopBack, 3 + static_cast<int>((static_cast<long long>(big) - 3) % 7)},
                      {5, other, 5}},
                     zr ? "ZR_LevelStorage" : "LoopBackLevelStorage");
    }
    // Only two levels, so a cycle start of 3 lies outside the list. Pulled back to index 1, the
    // cycle is one level long, and 5 maps to 1.
    auto& shortStorage = engine::CreateAsset<LoopBackLevelStorage>();
    shortStorage.LevelAssets({engine::Ref<LevelAsset>(&engine::CreateAsset<PrefabBasedLevelAsset>()),
                              engine::Ref<LevelAsset>(&engine::CreateAsset<PrefabBasedLevelAsset>())});
    EXPECT_EQ(shortStorage.GetLevelIndex(shortStorage.GetLevel(5, Behaviour::LoopBack)), 1)
        << "the start is clamped to the last level";
    // With no levels there is no last index to clamp to and no length to divide by, so both
    // behaviours have to return null.
    auto& emptyStorage = engine::CreateAsset<ZR_LevelStorage>();
    EXPECT_EQ(emptyStorage.GetLevel(0, Behaviour::LoopBack), nullptr);
    EXPECT_EQ(emptyStorage.GetLevel(0, Behaviour::Stay), nullptr);
}

} // namespace

// Content names the level bus keys by their names (a notifier raises them from a scene).
TEST(LevelEventCodes, AreEventCodesContentCanName) {
    engine::testing::World world;
    // The enum types have to be known before an event code can resolve their names from text.
    RegisterLevelsTypes();
    const Tessarine::Events::EventCode win("OnWinLevel", "Tessarine::Events::LevelEventCode");
    // The key built from text must equal the key built from the enum value, otherwise an event
    // raised from content would not reach listeners added in code.
    EXPECT_EQ(win.eventCode(), engine::EnumKey(Tessarine::Events::LevelEventCode::OnWinLevel));
    // The value can also be given as a number in text form: "1" resolves to OnLoseLevel.
    const Tessarine::Events::EventCode lose("1", "Tessarine::Events::LevelEventCode");
    EXPECT_EQ(lose.eventCode(), engine::EnumKey(Tessarine::Events::LevelEventCode::OnLoseLevel));
    // This enum is named without a namespace, while the level codes need their full one.
    const Tessarine::Events::EventCode state("OnGameStateChanged", "StateGameControllerEventCode");
    EXPECT_EQ(state.eventCode(), engine::EnumKey(StateGameControllerEventCode::OnGameStateChanged));
}
