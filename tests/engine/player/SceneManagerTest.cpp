/*
 * Runs the scene manager inside a test world and checks what load, unload and startup requests do
 * to scenes, objects and the log. The fixture registers two scenes whose builders create objects
 * with a recording behaviour, and sends the scene events to the same list, so one vector holds
 * hooks and events in the order they ran. A test makes a request, steps the world so that it takes
 * effect, then compares the list or the scene state. Since requests wait for a step, a check
 * placed before the step sees the old state.
 */
#include "engine/player/SceneManager.h"
#include "engine/object/Behaviour.h"
#include "engine/object/FindObjects.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Startup.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include "engine/base/Error.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the hooks, the event handlers and the test bodies. It is a global that outlives a
// fixture, so SetUp must empty it or exact comparisons would see an earlier test's entries.
std::vector<std::string> g_Events;

// Writes its object's name with each lifecycle hook, so a test can tell which object was reached
// and when.
class Marker : public Behaviour {
public:
    void Awake() override { g_Events.push_back("Awake " + name()); }
    void Start() override { g_Events.push_back("Start " + name()); }
    void OnDestroy() override { g_Events.push_back("OnDestroy " + name()); }
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        g_Events.clear();
        // Build index 0 is also the scene that world.Boot() loads, as the startup test shows.
        SceneManager::RegisterScene("Menu", 0,
                                    [](Scene) { SceneObject::Create("MenuRoot").AddComponent<Marker>(); });
        SceneManager::RegisterScene("Level", 1, [](Scene) {
            SceneObject& root = SceneObject::Create("LevelRoot");
            root.AddComponent<Marker>();
            // Parented to LevelRoot, so the scene has two markers but only one root. Tests rely on
            // both numbers.
            SceneObject::Create("LevelChild", &root.transform()).AddComponent<Marker>();
        });
        SceneManager::sceneLoaded().Add([](Scene scene, LoadSceneMode mode) {
            g_Events.push_back("loaded " + scene.name() +
                               (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::sceneUnloaded().Add(
            [](Scene scene) { g_Events.push_back("unloaded " + scene.name()); });
        // Only the next scene is recorded; the one being left is ignored.
        SceneManager::activeSceneChanged().Add(
            [](Scene, Scene next) { g_Events.push_back("active " + next.name()); });
    }
    // As a member it is built before SetUp runs, so the registrations above go to an engine that
    // already exists, and it lives until the test body is over.
    engine::testing::World world;
};

} // namespace

TEST_F(Scenes, LoadSceneIsAppliedAtTheEndOfTheFrameAndEventsFollowCreationHooks) {
    SceneManager::LoadScene("Menu");
    // The request alone changes nothing: the world's initial scene stays active until the frame
    // ends.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    world.Step();
    // The old scene goes first, then the builder's objects wake, then the active scene changes,
    // and the loaded event comes last. Start is absent because it waits for the next frame.
    EXPECT_EQ(g_Events, (std::vector<std::string>{"unloaded Untitled", "Awake MenuRoot", "active Menu",
                                                  "loaded Menu single"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    world.Step();
    EXPECT_EQ(g_Events.back(), "Start MenuRoot");
}

TEST_F(Scenes, SingleLoadEndsTheOldScenesButNotTheKeepAliveScene) {
    SceneManager::LoadScene("Menu");
    world.Step();
    Ref<SceneObject> kept = SceneObject::Create("Manager");
    kept->AddComponent<Marker>();
    // The manager was created in Menu and would go down with it. Marking it moves it to the
    // keep-alive scene, which must happen before the load is applied.
    MarkKeepAlive(*kept);
    Ref<SceneObject> menuRoot = SceneObject::Find("MenuRoot");
    // Drops the entries of the first load and "Awake Manager". Both Start calls are still due, so
    // they open the list compared below.
    g_Events.clear();
    SceneManager::LoadScene(1);
    world.Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(menuRoot);
    EXPECT_TRUE(kept->scene().isKeepAlive());
    // The keep-alive scene still holds the manager but is not counted, so only Level shows up here
    // and at index 0.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "Level");
    EXPECT_EQ(g_Events, (std::vector<std::string>{"Start MenuRoot", "Start Manager", "OnDestroy MenuRoot",
                                                  "unloaded Menu", "Awake LevelRoot", "Awake LevelChild",
                                                  "active Level", "loaded Level single"}));
    EXPECT_NE(FindFirstObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Marker>().front()->name(), "Manager")
        << "the keep-alive scene was loaded first";
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::LoadScene("Menu");
    world.Step();
    SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    world.Step();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    // LevelChild sits under LevelRoot, so two objects give one root.
    EXPECT_EQ(SceneManager::GetSceneByName("Level").rootCount(), 1);
    auto unload = SceneManager::UnloadSceneAsync("Level");
    ASSERT_NE(unload, nullptr);
    world.Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // With Level gone, Menu is the only scene left. The refusal is a null operation, so callers
    // must test the result before using it.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Menu"), nullptr) << "the last scene stays";
}

TEST_F(Scenes, UnknownSceneIsAnErrorAndTheCurrentSceneIsKept) {
    SceneManager::LoadScene("Menu");
    world.Step();
    // Three bad requests: by name, by name asynchronously, and by an index beyond the registered 0
    // and 1. Each must leave Menu loaded, and the asynchronous form answers with null.
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene(7);
    world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_NE(SceneObject::Find("MenuRoot"), nullptr);
    EXPECT_TRUE(world.log().Contains(
        LogLevel::Error,
        "Scene \"Nowhere\" cannot be loaded: no scene of that name is registered or found in the content"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "No scene is registered at build index 7"));
}

TEST_F(Scenes, ASceneFileThatFailsIsNotCalledAnUnknownScene) {
    SceneManager::LoadScene("Menu");
    world.Step();
    // Content's resolver: it logs what is wrong with the file and gives no builder.
    SceneManager::SetSceneResolver([](std::string_view) -> SceneBuilder {
        Log::Error("Scene file failed to load: scenes/Broken.scene.json: $: not a JSON object");
        return {};
    });
    SceneManager::LoadScene("Broken");
    world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    // Compares the complete list of errors, so the order matters and an additional "no scene of
    // that name" message would fail the test.
    EXPECT_EQ(world.log().Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Scene file failed to load: scenes/Broken.scene.json: $: not a JSON object",
                  "Scene \"Broken\" cannot be loaded: its scene file is missing or invalid (see "
                  "the error above)"}));
}

TEST_F(Scenes, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    auto operation = SceneManager::LoadSceneAsync("Level");
    ASSERT_NE(operation, nullptr);
    // Must be set before the first step, otherwise the load could activate at once and never be
    // seen waiting.
    operation->allowSceneActivation(false);
    int completed = 0;
    // Counts calls instead of setting a flag, so a second completion would show up as 2.
    operation->AddCompleted([&](AsyncOperation&) { ++completed; });
    EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
    // Several frames rather than one, to show that progress stays at 0.9 and the builder does not
    // run however long the hold lasts.
    world.Step(5);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneObject::Find("LevelRoot"), nullptr);
    operation->allowSceneActivation(true);
    world.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_NE(SceneObject::Find("LevelRoot"), nullptr);
}

TEST_F(Scenes, LoadingScreenRoutineFollowsAnAsyncLoadAcrossTheSceneChange) {
    // A kept-alive loader that waits on the load the way a loading screen does.
    struct Loader : Behaviour {
        Routine Load() {
            auto op = SceneManager::LoadSceneAsync("Level");
            op->allowSceneActivation(false);
            while (!op->isDone()) {
                // Both conditions are needed: the load has to be ready and the screen has to have
                // been up for a quarter second. Unscaled time keeps that minimum independent of
                // the time scale.
                if (op->progress() >= 0.9f && Time::unscaledTime() >= 0.25f) {
                    op->allowSceneActivation(true);
                }
                // Gives the frame back. Without it the loop would spin inside one frame, and the
                // load it waits for could not advance.
                co_yield NextFrame{};
            }
            g_Events.push_back("load done");
            co_yield WaitForSeconds(0.1f);
            g_Events.push_back("hidden");
        }
    };
    Loader* loader = SceneObject::Create("Loader").AddComponent<Loader>();
    // Takes the loader out of the scene about to be replaced, so that its routine is still there
    // to resume after the change.
    MarkKeepAlive(loader);
    loader->StartRoutine(loader->Load());
    // Covers the 0.25 s minimum and the 0.1 s wait with time to spare. "hidden" is pushed after
    // the last wait, so finding it shows the routine ran to its end.
    world.StepSeconds(1.0);
    EXPECT_NE(std::find(g_Events.begin(), g_Events.end(), "hidden"), g_Events.end());
    EXPECT_NE(SceneObject::Find("LevelRoot"), nullptr);
}

TEST_F(Scenes, StartupHooksRunInPhaseOrderAndTheirObjectsJoinTheFirstScene) {
    // Registered first but expected second in the list: the phase decides the order, not the
    // registration.
    OnStartup(StartupPhase::BeforeSceneLoad, [] { SceneObject::Create("Spawned").AddComponent<Marker>(); });
    OnStartup(StartupPhase::BeforeSplash, [] { g_Events.push_back("splash"); });
    OnStartup(StartupPhase::AfterSceneLoad,
              [] { g_Events.push_back("after " + SceneManager::GetActiveScene().name()); });
    world.Boot();
    EXPECT_EQ(g_Events,
              (std::vector<std::string>{"splash", "Awake Spawned", "unloaded Untitled", "Awake MenuRoot",
                                        "active Menu", "loaded Menu single", "after Menu"}));
    ASSERT_NE(SceneObject::Find("Spawned"), nullptr);
    // Spawned was created before Menu existed. It was not destroyed with the untitled scene, and
    // it ends up in the first real one.
    EXPECT_EQ(SceneObject::Find("Spawned")->scene().name(), "Menu");
}

// A named function, so that every registration passes the same address.
void RecordOnceHook() {
    g_Events.push_back("once");
}

TEST_F(Scenes, AHookRegisteredOnceRunsOnceHoweverOftenItIsRegistered) {
    OnStartupOnce(StartupPhase::BeforeSplash, &RecordOnceHook);
    OnStartupOnce(StartupPhase::BeforeSplash, &RecordOnceHook);
    world.Boot();
    OnStartupOnce(StartupPhase::BeforeSplash, &RecordOnceHook); // after it ran: still not again
    // Runs the phase again by hand. Had the late registration been accepted, the count would now
    // be 2.
    detail::RunStartupHooks(StartupPhase::BeforeSplash);
    EXPECT_EQ(std::count(g_Events.begin(), g_Events.end(), "once"), 1);
}

TEST_F(Scenes, AsyncLoadWithActivationAllowedIsDoneAtTheEndOfTheFrameAfterTheRequest) {
    world.Step();
    struct Requester : Behaviour {
        void Update() override {
            // Asks once, from inside a frame. The stored operation stops later updates from asking
            // again and lets the test follow it.
            if (!operation) operation = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
        }
        std::shared_ptr<AsyncOperation> operation;
    };
    Requester* requester = SceneObject::Create("Requester").AddComponent<Requester>();
    // This frame runs Update, which makes the request; the next step finishes it. A plain
    // LoadScene would be applied by the first of the two.
    world.Step();
    ASSERT_NE(requester->operation, nullptr);
    EXPECT_FALSE(requester->operation->isDone()) << "the request frame only loads";
    world.Step();
    EXPECT_TRUE(requester->operation->isDone());
    EXPECT_EQ(g_Events.back(), "loaded Level additive");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

TEST_F(Scenes, SceneHandlesAndBadRequests) {
    SceneManager::LoadScene("Menu");
    world.Step();
    const Scene menu = SceneManager::GetActiveScene();
    Scene side = SceneManager::CreateScene("Side");
    EXPECT_TRUE(side.IsValid());
    // A name already in use gives an invalid handle, not a second scene.
    EXPECT_FALSE(SceneManager::CreateScene("Side").IsValid());
    SceneObject& moved = SceneObject::Create("Moved");
    SceneManager::MoveObjectToScene(moved, side);
    EXPECT_EQ(moved.scene(), side);
    EXPECT_EQ(side.GetRootObjects(), std::vector<SceneObject*>{&moved});
    SceneObject& child = SceneObject::Create("Child", &moved.transform());
    EXPECT_EQ(child.scene(), side) << "children live in their root's scene";
    SceneManager::MoveObjectToScene(child, menu);
    EXPECT_EQ(child.scene(), side) << "only roots move";
    EXPECT_THROW(SceneManager::GetSceneAt(5), ArgumentOutOfRangeError);

    SceneManager::UnloadSceneAsync(side);
    world.Step();
    EXPECT_FALSE(side.IsValid());
    EXPECT_EQ(side.name(), "Side") << "an unloaded handle still names its scene";
    EXPECT_FALSE(SceneManager::SetActiveScene(side));
    EXPECT_EQ(SceneManager::UnloadSceneAsync(side), nullptr);
    // One error for each refused request: the duplicate name, the move of a child, and the two
    // calls on the unloaded handle. GetSceneAt reports by throwing instead.
    EXPECT_EQ(world.log().Texts(LogLevel::Error).size(), 4u);
}

TEST_F(Scenes, ABuilderThatThrowsIsLoggedAndLeavesAnEmptyScene) {
    SceneManager::RegisterScene("Broken", 2, [](Scene) {
        SceneObject::Create("Half").AddComponent<Marker>();
        // Thrown after Half already exists, so the manager has a partial build to discard. The
        // scene itself still becomes active, with no roots.
        throw ContentError("bad scene file");
    });
    SceneManager::LoadScene("Broken");
    world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Broken");
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    // The marker was added before the throw, yet its Awake never ran: hooks of built objects wait
    // until the builder has returned.
    EXPECT_EQ(std::count(g_Events.begin(), g_Events.end(), "Awake Half"), 0)
        << "no hook of a dropped build runs";
    ASSERT_EQ(world.log().Texts(LogLevel::Exception).size(), 1u);
    EXPECT_NE(world.log().Texts(LogLevel::Exception)[0].find("ContentError: bad scene file"),
              std::string::npos);
}
