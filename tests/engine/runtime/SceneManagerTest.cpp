/*
 * Checks when scene loads and unloads take effect and in which order their hooks and events
 * arrive. The fixture registers two scenes and subscribes to the scene events; marker behaviours
 * and these subscribers write into one global list. A load request only takes effect while the
 * world runs on, so the tests make a request, step the world and then compare the list or look
 * objects up. Other tests cover refused requests, held-back activation, a routine that lives
 * through a scene change, and startup hooks.
 */
#include "engine/object/Behaviour.h"
#include "engine/object/FindObjects.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Startup.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_Events;

// Logs its hooks with the object's name, so that one list shows object creation and teardown
// interleaved with the scene events.
class Marker : public Behaviour {
public:
    void Awake() override { g_Events.push_back("Awake " + name()); }
    void Start() override { g_Events.push_back("Start " + name()); }
    void OnDestroy() override { g_Events.push_back("OnDestroy " + name()); }
};

class Scenes : public ::testing::Test {
protected:
    // The world member already exists when SetUp runs, so the registrations and subscriptions
    // reach the engine state that the test then uses.
    void SetUp() override {
        g_Events.clear();
        SceneManager::RegisterScene("Menu", 0, [](Scene) { SceneObject::Create("MenuRoot").AddComponent<Marker>(); });
        SceneManager::RegisterScene("Level", 1, [](Scene) {
            SceneObject& root = SceneObject::Create("LevelRoot");
            root.AddComponent<Marker>();
            // Created under LevelRoot, so the scene holds two objects but one root, which the
            // rootCount check of the additive test relies on.
            SceneObject::Create("LevelChild", &root.transform()).AddComponent<Marker>();
        });
        SceneManager::sceneLoaded().Add([](Scene scene, LoadSceneMode mode) {
            g_Events.push_back("loaded " + scene.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::sceneUnloaded().Add([](Scene scene) { g_Events.push_back("unloaded " + scene.name()); });
        SceneManager::activeSceneChanged().Add(
            [](Scene, Scene next) { g_Events.push_back("active " + next.name()); });
    }
    engine::testing::World world;
};

} // namespace

TEST_F(Scenes, LoadSceneIsAppliedAtTheEndOfTheFrameAndEventsFollowCreationHooks) {
    SceneManager::LoadScene("Menu");
    // The request alone changes nothing: the scene the world began with stays active until Step.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    world.Step();
    // The old scene goes first, then the new objects awake, then the scene becomes active. The
    // loaded event comes last, so its handlers can already find the objects.
    EXPECT_EQ(g_Events, (std::vector<std::string>{"unloaded Untitled", "Awake MenuRoot", "active Menu",
                                                  "loaded Menu single"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    // The objects were created at the end of the previous frame, so their Start is due only in
    // this one.
    world.Step();
    EXPECT_EQ(g_Events.back(), "Start MenuRoot");
}

TEST_F(Scenes, SingleLoadEndsTheOldScenesButNotTheKeepAliveScene) {
    SceneManager::LoadScene("Menu");
    world.Step();
    // A Ref tests false once its object is destroyed, so kept and menuRoot can both be checked
    // after the load without touching a dead object.
    Ref<SceneObject> kept = SceneObject::Create("Manager");
    kept->AddComponent<Marker>();
    MarkKeepAlive(*kept);
    Ref<SceneObject> menuRoot = SceneObject::Find("MenuRoot");
    // Drops the Awake entries only. MenuRoot came at the end of the last frame and Manager after
    // it, so both Start calls are still due and open the new list.
    g_Events.clear();
    SceneManager::LoadScene(1);
    world.Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(menuRoot);
    EXPECT_TRUE(kept->scene().isKeepAlive());
    // The keep-alive scene is not counted, though Manager still lives in it.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "Level");
    EXPECT_EQ(g_Events, (std::vector<std::string>{"Start MenuRoot", "Start Manager", "OnDestroy MenuRoot", "unloaded Menu", "Awake LevelRoot",
                                                  "Awake LevelChild", "active Level", "loaded Level single"}));
    EXPECT_NE(FindFirstObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Marker>().front()->name(), "Manager") << "the keep-alive scene was loaded first";
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::LoadScene("Menu");
    world.Step();
    // The new objects join Level although Menu stays active, as the root count taken by scene name
    // shows.
    SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    world.Step();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(SceneManager::GetSceneByName("Level").rootCount(), 1);
    auto unload = SceneManager::UnloadSceneAsync("Level");
    ASSERT_NE(unload, nullptr);
    world.Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // Menu is the only scene left by now, and the refusal shows as a null operation.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Menu"), nullptr) << "the last scene stays";
}

TEST_F(Scenes, UnknownSceneIsAnErrorAndTheCurrentSceneIsKept) {
    SceneManager::LoadScene("Menu");
    world.Step();
    SceneManager::LoadScene("Nowhere");
    // The async form reports the failure by returning null. LoadScene returns nothing, so its
    // failures show only in the log.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene(7);
    // Runs past the point at which a queued load would be applied, to show that none of the three
    // requests was queued.
    world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_NE(SceneObject::Find("MenuRoot"), nullptr);
    EXPECT_TRUE(world.log().Contains(
        LogLevel::Error, "Scene \"Nowhere\" cannot be loaded: no scene of that name is registered or found in the content"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "No scene is registered at build index 7"));
}

TEST_F(Scenes, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    auto operation = SceneManager::LoadSceneAsync("Level");
    ASSERT_NE(operation, nullptr);
    // Set before the first Step, so that the load cannot activate in the meantime. Progress then
    // climbs to 0.9 and stays there, with no object of the scene created yet.
    operation->allowSceneActivation(false);
    int completed = 0;
    operation->AddCompleted([&](AsyncOperation&) { ++completed; });
    EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
    world.Step(5);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneObject::Find("LevelRoot"), nullptr);
    operation->allowSceneActivation(true);
    // Once activation is allowed, a single Step creates the objects, sets progress to 1 and calls
    // the subscriber.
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
                // Both conditions must hold: the load is ready and 0.25 s have passed on the
                // unscaled clock, about 15 frames at 1/60 s.
                if (op->progress() >= 0.9f && Time::unscaledTime() >= 0.25f) {
                    op->allowSceneActivation(true);
                }
                // Gives control back on each round; without it the loop would never let the frame
                // end and the load could not move on.
                co_yield NextFrame{};
            }
            g_Events.push_back("load done");
            co_yield WaitForSeconds(0.1f);
            g_Events.push_back("hidden");
        }
    };
    Loader* loader = SceneObject::Create("Loader").AddComponent<Loader>();
    // The load is a single one, so without this the loader would be destroyed with the first scene
    // and its routine would stop before "hidden".
    MarkKeepAlive(loader);
    loader->StartRoutine(loader->Load());
    world.StepSeconds(1.0);
    EXPECT_NE(std::find(g_Events.begin(), g_Events.end(), "hidden"), g_Events.end());
    EXPECT_NE(SceneObject::Find("LevelRoot"), nullptr);
}

TEST_F(Scenes, StartupHooksRunInPhaseOrderAndTheirObjectsJoinTheFirstScene) {
    OnStartup(StartupPhase::BeforeSceneLoad, [] { SceneObject::Create("Spawned").AddComponent<Marker>(); });
    // Registered second but run first: the phase decides, not the order of registration.
    OnStartup(StartupPhase::BeforeSplash, [] { g_Events.push_back("splash"); });
    OnStartup(StartupPhase::AfterSceneLoad, [] { g_Events.push_back("after " + SceneManager::GetActiveScene().name()); });
    world.Boot();
    // The list has no "OnDestroy Spawned": the object awakes before Untitled is unloaded, yet it
    // survives and is moved into Menu.
    EXPECT_EQ(g_Events, (std::vector<std::string>{"splash", "Awake Spawned", "unloaded Untitled", "Awake MenuRoot",
                                                  "active Menu", "loaded Menu single", "after Menu"}));
    ASSERT_NE(SceneObject::Find("Spawned"), nullptr);
    EXPECT_EQ(SceneObject::Find("Spawned")->scene().name(), "Menu");
}
