/*
 * Boots a simulated engine over content files written by the test itself and checks what the
 * start-up hooks spawn, in what order, and what they log. A test writes its templates and
 * configuration first, then boots, because the hooks run during the boot and work from those
 * files. Small probe components inside the templates and the first scene append a line to one
 * shared trace when they are created, and spawn callbacks append to the same trace, so comparing
 * it with an expected list proves the order across both managers. The remaining tests look at the
 * log, at the number of living managers and at events heard after the boot.
 */
#include "core/events/ApplicationLifecycleEventCode.h"
#include "services/ServicesTypes.h"
#include "services/gamemanagement/GameManager.h"
#include "services/gamemanagement/ManagerContainer.h"
#include "services/pools/PoolManager.h"

#include "core/events/GameEventHandler.h"
#include "tests/support/ContentFolderTestSupport.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Behaviour.h"
#include "engine/object/FindObjects.h"
#include "engine/player/Application.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Corvane::GameManagement::GameManager;
using Corvane::PoolManagement::PoolManager;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace startuptest {

// The list lives for the whole process, so lines from one test would still be there in the next;
// the Game constructor empties it.
std::vector<std::string>& Trace() {
    static std::vector<std::string> s_Trace;
    return s_Trace;
}

// Says when its object is created, under which name and in which scene.
class Probe : public engine::Behaviour {
public:
    std::string label;
    // The name given to Field is the key under which the JSON templates set the label, so the two
    // must stay equal.
    static void Reflect(engine::TypeBuilder<Probe>& t) {
        t.Base<engine::Behaviour>();
        t.Field("label", &Probe::label);
    }

protected:
    // The text is put together at creation and not looked up again, so a later rename or scene
    // change does not alter it. That is how the trace can show "Root(Clone)" for an object that is
    // called "GameManager" by the time it is announced.
    void Awake() override {
        Trace().push_back(label + " created as " + sceneObject().name() + " in " +
                          sceneObject().scene().name());
    }
};

} // namespace startuptest

namespace {

using startuptest::Trace;

// Both arguments are pasted in without escaping: the type must need no JSON escapes and the fields
// must be a complete JSON object. Component("A") gives {"type": "A", "fields": {}}.
std::string Component(const std::string& type, const std::string& fields = "{}") {
    return R"({"type": ")" + type + R"(", "fields": )" + fields + "}";
}
// It shares its name with the component class. Only Trace is imported from startuptest, so the
// plain name means this function and the class has to be written with its namespace.
std::string Probe(const std::string& label) {
    return Component("startuptest::Probe", R"({"label": ")" + label + R"("})");
}

const std::string k_Kept = R"({"m_KeepAlive": true})";

// The templates' roots are named otherwise, so the names the hooks give are seen.
std::string GameManagerTemplate(const std::string& managerFields = k_Kept) {
    // The manager stands before the probe in the component list. The boot test expects the probe
    // to find itself in the KeepAlive scene already, so the manager's move has to be done by the
    // time the probe wakes.
    return R"({"object": {"name": "Root", "components": [)" +
           Component("Corvane::GameManagement::GameManager", managerFields) + ", " + Probe("game manager") +
           "]}}";
}
std::string ContainerTemplate(const std::string& rootFields = k_Kept,
                              const std::string& poolFields = k_Kept) {
    // The pool manager sits on a child of the container's root, with its own fields, so a test can
    // ask for keep-alive on either level separately.
    return R"({"object": {"name": "Root", "components": [)" + Component("ManagerContainer", rootFields) +
           ", " + Probe("container") + R"(], "children": [{"name": "Pools", "components": [)" +
           Component("Corvane::PoolManagement::PoolManager", poolFields) + ", " + Probe("pool manager") +
           "]}]}}";
}

// No field is set, so what a test reads after booting with it are the configuration's own
// defaults.
const char* k_DefaultConfig = R"({"type": "Corvane::GameManagement::GlobalGameConfigSO", "fields": {}})";

// A fresh engine over a content folder of its own: two scenes, the start-up hooks added.
struct Game {
    // World and content are members and therefore exist before this body registers types and
    // writes files. Templates and configuration are left out on purpose of the constructor: a test
    // that needs one of them absent simply does not write it.
    Game() {
        RegisterServicesTypes();
        AddServicesStartupHooks();
        engine::Register<startuptest::Probe>();
        Trace().clear();
        content.Write("settings/BuildSettings.json", R"({"scenes": ["First", "Second"]})");
        // The marker's probe puts the creation of the first scene into the trace, which gives the
        // managers' lines something to be compared with.
        content.Write("scenes/First.scene.json",
                      R"({"objects": [{"name": "Marker", "components": [)" + Probe("first scene") + "]}]}");
        content.Write("scenes/Second.scene.json", R"({"objects": []})");
    }
    void WriteTemplates(const std::string& gameManager = GameManagerTemplate(),
                        const std::string& container = ContainerTemplate()) {
        content.Write("resources/GameManager.template.json", gameManager);
        content.Write("resources/ManagerContainer.template.json", container);
    }
    void WriteConfig(const char* config) {
        content.Write("resources/Corvane/GlobalGameConfig.asset.json", config);
    }
    void Boot() { content.Boot(world); }
    std::vector<std::string> Lines(engine::LogLevel level) { return world.log().Texts(level); }

    // The world must stay declared ahead of the content folder, whose initialiser takes it.
    // Members are built in this order and destroyed in reverse, so the folder is gone before the
    // world it refers to.
    engine::testing::World world;
    CoreTest::ContentFolder content{world};
};

class Startup : public ::testing::Test {
protected:
    // The rate of 30 differs from the 60 that applies without a setting, so seeing 30 after the
    // boot shows that this file was read.
    void WriteGame() {
        game.WriteTemplates();
        game.WriteConfig(
            R"({"type": "Corvane::GameManagement::GlobalGameConfigSO", "fields": {"m_TargetFPS": 30}})");
    }
    void Boot() { game.Boot(); }

    Game game;
    // These references are bound while the fixture is built, so they have to follow the game they
    // point into.
    engine::testing::World& world = game.world;
    CoreTest::ContentFolder& content = game.content;
};

template <class T> std::size_t Alive() {
    return engine::FindObjectsOfType<T>(true).size();
}

} // namespace

TEST_F(Startup, BothHooksSpawnTheirManagersBeforeTheFirstScene) {
    WriteGame();
    // The callback reads the name, frame rate and vsync at the moment of the announcement. Its
    // trace line therefore proves that renaming and applying the configuration came earlier, not
    // merely that they happened at some time during the boot.
    const GameManager::Action gameManagerSpawned([] {
        Trace().push_back("game manager spawned as " + GameManager::Instance()->sceneObject().name() +
                          " at " + std::to_string(engine::Application::targetFrameRate()) + " fps, vsync " +
                          std::to_string(engine::Time::vSyncCount()));
    });
    const ManagerContainer::Action containerSpawned([] {
        Trace().push_back("container spawned as " + ManagerContainer::Instance()->sceneObject().name() +
                          ", pools ready: " + (PoolManager::IsInitialized() ? "yes" : "no"));
    });
    // Subscribing happens before the boot because the announcement is raised within it; a later
    // subscriber would be called at once and its line would land after the first scene's.
    GameManager::AddOnSpawnCompleted(gameManagerSpawned);
    ManagerContainer::AddOnSpawnCompleted(containerSpawned);
    // A value other than 0 is set first, otherwise "vsync 0" in the trace would prove nothing.
    engine::Time::vSyncCount(1);
    Boot();

    // Each manager is created inside its hook (kept alive at once), named, then announced.
    const std::vector<std::string> gameManager = {
        "game manager created as Root(Clone) in KeepAlive",
        "game manager spawned as GameManager at 30 fps, vsync 0",
    };
    const std::vector<std::string> container = {
        "container created as Root(Clone) in KeepAlive",
        "pool manager created as Pools in KeepAlive",
        "container spawned as ManagerContainer, pools ready: yes",
    };
    const std::vector<std::string> firstScene = {"first scene created as Marker in First"};
    // The two hooks run in no fixed order; the first scene comes after both.
    std::vector<std::string> gameFirst = gameManager;
    // Each accepted list holds six lines: two for the game manager, three for the container and
    // one for the scene. Since whole lists are compared, a mix of the two hooks' lines fails as
    // well as a scene that comes too early.
    gameFirst.insert(gameFirst.end(), container.begin(), container.end());
    gameFirst.insert(gameFirst.end(), firstScene.begin(), firstScene.end());
    std::vector<std::string> containerFirst = container;
    containerFirst.insert(containerFirst.end(), gameManager.begin(), gameManager.end());
    containerFirst.insert(containerFirst.end(), firstScene.begin(), firstScene.end());
    EXPECT_TRUE(Trace() == gameFirst || Trace() == containerFirst) << ::testing::PrintToString(Trace());
    EXPECT_TRUE(GameManager::isSpawned());
    EXPECT_TRUE(ManagerContainer::isSpawned());
    // The message indexes the first error, which is fine because gtest evaluates the streamed part
    // only on failure, when the list has at least one entry.
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
        << world.log().Texts(engine::LogLevel::Error)[0];
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Warning).empty());
    // Both subscriptions were made through static functions before a manager existed, so they are
    // taken off here and not left to a manager's end.
    GameManager::RemoveOnSpawnCompleted(gameManagerSpawned);
    ManagerContainer::RemoveOnSpawnCompleted(containerSpawned);
}

TEST(StartupConfig, FrameRateComesFromTheConfigurationAndVsyncIsOff) {
    // Without a configuration the rate falls back to 60, the same as the defaults give, so only
    // the error count tells the first case from the last.
    const struct {
        const char* config; // null: the content has none
        int fps;
        std::size_t errors;
    } cases[] = {
        {k_DefaultConfig, 60, 0},
        {R"({"type": "Corvane::GameManagement::GlobalGameConfigSO", "fields": {"m_TargetFPS": 45}})", 45, 0},
        {nullptr, 60, 1},
    };
    // A new Game for each case keeps the configuration file and the counted errors of one case out
    // of the next.
    for (const auto& c : cases) {
        Game game;
        game.WriteTemplates();
        if (c.config != nullptr) {
            game.WriteConfig(c.config);
        }
        // Starting from 2 shows that the boot itself turns vsync off.
        engine::Time::vSyncCount(2);
        game.Boot();
        EXPECT_EQ(engine::Application::targetFrameRate(), c.fps)
            << (c.config ? c.config : "no configuration");
        EXPECT_EQ(engine::Time::vSyncCount(), 0);
        EXPECT_EQ(game.Lines(engine::LogLevel::Error).size(), c.errors)
            << (c.config ? c.config : "no configuration");
    }
}

TEST_F(Startup, SpawnCompletedReachesEarlyAndLateSubscribersOnce) {
    // The functions are static on both managers, so plain function pointers let one loop put both
    // through the same checks.
    struct Subject {
        const char* name;
        void (*add)(const engine::Delegate<void()>&);
        void (*remove)(const engine::Delegate<void()>&);
        void (*notify)();
    };
    const Subject subjects[] = {
        {"GameManager", &GameManager::AddOnSpawnCompleted, &GameManager::RemoveOnSpawnCompleted,
         &GameManager::NotifySpawnCompletedEvent},
        {"ManagerContainer", &ManagerContainer::AddOnSpawnCompleted,
         &ManagerContainer::RemoveOnSpawnCompleted, &ManagerContainer::NotifySpawnCompletedEvent},
    };
    WriteGame();
    int early[2] = {0, 0};
    // The delegates are kept because the same ones are handed to remove at the end. Each captures
    // its index by value and the counters by reference.
    std::vector<engine::Delegate<void()>> earlyHandlers;
    for (int i = 0; i < 2; ++i) {
        earlyHandlers.emplace_back([&early, i] { ++early[i]; });
        subjects[i].add(earlyHandlers.back());
    }
    Boot();
    // The extra frames would reveal an announcement that is repeated after the boot.
    world.Step(3);
    for (int i = 0; i < 2; ++i) {
        const Subject& s = subjects[i];
        EXPECT_EQ(early[i], 1) << s.name;
        // Traced for one manager: adding raises late from 0 to 1, it is then removed, and the
        // second notify leaves it at 1 while the early counter goes from 1 to 2.
        int late = 0;
        const engine::Delegate<void()> lateHandler([&late] { ++late; });
        s.add(lateHandler);
        EXPECT_EQ(late, 1) << s.name << ": a subscriber after the spawn is called at once";
        s.remove(lateHandler);
        // An empty delegate has to be turned away on both counts: it must not be called at once,
        // although the spawn is over, nor be stored and called by the notify below.
        EXPECT_NO_THROW(s.add(engine::Delegate<void()>()));
        // Raising again shows what stayed subscribed: the early handler, no late one, no null one.
        EXPECT_NO_THROW(s.notify());
        EXPECT_EQ(late, 1) << s.name;
        EXPECT_EQ(early[i], 2) << s.name;
        s.remove(earlyHandlers[static_cast<std::size_t>(i)]);
    }
}

TEST_F(Startup, TheGameManagerRepublishesTheApplicationLifecycle) {
    WriteGame();
    Boot();
    std::vector<std::string> heard;
    for (auto code : {ApplicationLifecycleEventCode::OnApplicationFocus,
                      ApplicationLifecycleEventCode::OnApplicationPause,
                      ApplicationLifecycleEventCode::OnApplicationQuit}) {
        // The line joins the event's name with its payload, so a lost focus reads
        // "OnApplicationFocus [false]" and an event without values ends in "[]". Get<bool> relies
        // on the payload holding nothing but booleans.
        GameEventHandler::AddActionEvent(
            code, GameEventHandler::ParamAction([code, &heard](const Payload& payload) {
                std::string line = engine::EnumText(code) + " [";
                for (const engine::Boxed& value : payload) {
                    line += value.Get<bool>() ? "true" : "false";
                }
                heard.push_back(line + "]");
            }));
    }
    // The lambdas capture nothing and so convert to function pointers. They all take the world,
    // though only quitting uses it, to share one signature.
    const struct {
        void (*raise)(engine::testing::World&);
        std::string heard;
    } cases[] = {
        {[](engine::testing::World&) { engine::Application::NotifyFocus(false); },
         "OnApplicationFocus [false]"},
        {[](engine::testing::World&) { engine::Application::NotifyFocus(true); },
         "OnApplicationFocus [true]"},
        {[](engine::testing::World&) { engine::Application::NotifyPause(true); },
         "OnApplicationPause [true]"},
        {[](engine::testing::World&) { engine::Application::NotifyPause(false); },
         "OnApplicationPause [false]"},
        {[](engine::testing::World& w) { w.Quit(); }, "OnApplicationQuit []"},
    };
    for (const auto& c : cases) {
        heard.clear();
        c.raise(world);
        // Comparing with a list of one entry also rules out an event that is published twice or
        // under a second code.
        EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    }
}

TEST(StartupKeepAlive, SpawnedManagersSurviveSceneLoadsAndAChildsKeepAliveKeepsItsRoot) {
    // In the middle row only the child asks to be kept, which keeps the whole root and logs one
    // warning. In the last row neither asks, so container and pool manager both go with the first
    // scene.
    const struct {
        const char* rootFields;
        const char* poolFields;
        bool survives;
        std::size_t warnings; // a child asking for its root says so, unless the root is kept already
    } cases[] = {
        {R"({"m_KeepAlive": true})", R"({"m_KeepAlive": true})", true, 0},
        {R"({"m_KeepAlive": false})", R"({"m_KeepAlive": true})", true, 1},
        {R"({"m_KeepAlive": false})", R"({"m_KeepAlive": false})", false, 0},
    };
    for (const auto& c : cases) {
        Game game;
        game.WriteTemplates(GameManagerTemplate(), ContainerTemplate(c.rootFields, c.poolFields));
        game.WriteConfig(k_DefaultConfig);
        game.Boot();
        engine::SceneManager::LoadScene("Second");
        game.world.Step(2);
        // Counting survivors means something only once the scene has really changed, so the test
        // stops here if it has not.
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Second");
        // The game manager uses its default template in all three cases and is the fixed point: it
        // survives whatever the container does.
        EXPECT_EQ(Alive<GameManager>(), 1u);
        EXPECT_EQ(Alive<ManagerContainer>(), c.survives ? 1u : 0u) << c.rootFields << c.poolFields;
        EXPECT_EQ(Alive<PoolManager>(), c.survives ? 1u : 0u) << c.rootFields << c.poolFields;
        EXPECT_EQ(game.Lines(engine::LogLevel::Warning).size(), c.warnings) << c.rootFields << c.poolFields;
    }
}

TEST_F(Startup, MissingTemplatesAreReportedAndAnnounceNothing) {
    game.WriteConfig(k_DefaultConfig);
    // A "GameManager" template that lacks its manager; no container template at all.
    content.Write("resources/GameManager.template.json",
                  R"({"object": {"name": "Root", "components": [)" + Probe("bare") + "]}}");
    int announced = 0;
    const ManagerContainer::Action counter([&announced] { ++announced; });
    ManagerContainer::AddOnSpawnCompleted(counter);
    Boot();
    ManagerContainer::RemoveOnSpawnCompleted(counter);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(GameManager::isSpawned());
    EXPECT_FALSE(ManagerContainer::isSpawned());
    // The copy is sorted because the hooks run in no fixed order. "The template" comes before
    // "There is" since a space sorts before "r".
    auto errors = world.log().Texts(engine::LogLevel::Error);
    std::sort(errors.begin(), errors.end());
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "The template \"GameManager\" carries no GameManager component",
                          "There is no template \"ManagerContainer\" under resources/; it is not spawned",
                      }));
    // The first scene still loads.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "First");
}

TEST_F(Startup, AGameManagerPlacedInTheFirstSceneIsADuplicate) {
    WriteGame();
    // The hooks have already spawned their game manager when this scene is created, so the placed
    // one is the second and is the one to go.
    content.Write("scenes/First.scene.json", R"({"objects": [{"name": "Placed", "components": [)" +
                                                 Component("Corvane::GameManagement::GameManager") + "]}]}");
    Boot();
    world.Step();
    EXPECT_EQ(Alive<GameManager>(), 1u);
    // The name tells which of the two is left: the spawned one was renamed by its hook, the other
    // would be called "Placed".
    EXPECT_EQ(GameManager::Instance()->sceneObject().name(), "GameManager");
    const auto infos = world.log().Texts(engine::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(),
                        "Destroy duplicate singleton Corvane::GameManagement::GameManager"),
              infos.end());
}
