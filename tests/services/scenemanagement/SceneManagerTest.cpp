/*
 * Drives the static scene manager through loads, unloads and back steps in a simulated world, then
 * checks the task objects such calls hand out. The fixture registers three scenes, keeps one
 * manager component alive across loads and turns bus events into lines of text, so a test can
 * compare a whole sequence of announcements at once. A typical test makes a call, checks what
 * happened inside it, steps the world a few frames and checks what completion added. The task
 * tests at the end need no world: they complete engine operations or hand-controlled tasks
 * directly and watch when listeners are called.
 */
#include "services/scenemanagement/SceneManager.h"
#include "services/ServicesTypes.h"
#include "services/scenemanagement/AsyncCompositeTask.h"
#include "services/scenemanagement/AsyncSceneTask.h"
#include "services/scenemanagement/SceneManagementEventCode.h"

#include "core/events/GameEventHandler.h"

#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using Corvane::GameManagement::SceneManager;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;
using Mode = engine::LoadSceneMode;
using Status = SceneManager::Status;
using Response = SceneManager::LoadSceneResponse;

namespace {

// Code scenes "Menu" (first), "Level" and "Overlay"; a kept scene manager; every bus event of the
// manager written down as "<code> <names>[ task]".
class SceneManagerTest : public ::testing::Test {
protected:
    // The order matters: scenes and the manager exist before the world boots, and the listeners
    // are added after it, so whatever is raised while booting is not in the events a test sees.
    void SetUp() override {
        RegisterServicesTypes();
        for (const char* name : {"Menu", "Level", "Overlay"}) {
            // The counter hands out indexes 0, 1 and 2, so "Menu" gets 0. Each scene's builder
            // puts in one object named after the scene.
            engine::SceneManager::RegisterScene(name, static_cast<int>(m_Scenes++),
                                                [name](engine::Scene) { engine::SceneObject::Create(name); });
        }
        engine::SceneObject& managers = engine::SceneObject::Create("Managers");
        managers.AddComponent<SceneManager>();
        // A single load replaces the scenes that are loaded. Without this mark the manager would
        // go with the first of them, and a synchronous load needs an active one.
        engine::MarkKeepAlive(managers);
        world.Boot();
        // The six codes 0 to 5 give the six event names the tests expect: three for loading and
        // three for unloading. A code added beyond 5 would go unrecorded until this bound is
        // raised. The key is captured by value because it ends with each pass of the loop.
        for (int code = 0; code <= 5; ++code) {
            const auto key = static_cast<SceneManagementEventCode>(code);
            GameEventHandler::AddActionEvent(
                key,
                GameEventHandler::ParamAction([this, key](const Payload& payload) { Record(key, payload); }));
        }
    }
    // The bus is static; its listeners point at this fixture.
    void TearDown() override { GameEventHandler::ClearAllActionEvents(); }
    // Turns one event into text by asking each boxed value for its type, in payload order. A
    // request, a task and an empty box become fixed words because they have no text of their own
    // to compare.
    void Record(SceneManagementEventCode key, const Payload& payload) {
        std::string line = engine::EnumText(key);
        for (const engine::Boxed& value : payload) {
            if (value.Is<std::string>()) {
                line += " " + value.Get<std::string>();
            } else if (value.Is<SceneManager::RequestPtr>()) {
                // Compares pointers, not contents. A test that expects " request" must therefore
                // store its request in lastRequest before it makes the call, since the first
                // events are raised inside that call.
                line += value.Get<SceneManager::RequestPtr>() == lastRequest ? " request" : " other request";
            } else if (value.Is<std::shared_ptr<AsyncLoadSceneTask>>() ||
                       value.Is<std::shared_ptr<AsyncUnloadSceneTask>>()) {
                line += " task";
            } else if (value.type() == typeid(void)) {
                // A box of type void holds nothing. The synchronous load has one where the
                // asynchronous load has its task.
                line += " none";
            } else {
                // A type not handled above still leaves a mark, so a changed payload breaks the
                // comparison instead of passing unnoticed.
                line += " ?";
            }
        }
        events.push_back(line);
    }
    // Keeps every response, and the active scene when it came.
    SceneManager::LoadCallback Keep() {
        // The two vectors grow together, but tests clear only the responses. Read the active scene
        // with back(), not by the index of a response. The callback points at the fixture, so it
        // must not be called after the test has ended.
        return [this](const Response& r) {
            responses.push_back(r);
            activeAtResponse.push_back(Active());
        };
    }
    std::string Active() { return engine::SceneManager::GetActiveScene().name(); }

    engine::testing::World world;
    std::vector<std::string> events;
    std::vector<Response> responses;
    std::vector<std::string> activeAtResponse;
    // Null until a test sets it; Record compares requests in payloads against it.
    SceneManager::RequestPtr lastRequest;

private:
    std::size_t m_Scenes = 0;
};

} // namespace

TEST_F(SceneManagerTest, LoadsAnnounceTheirStepsAndReportSuccess) {
    // The two cases differ in one word: the started event ends in "none" for the synchronous form
    // and in "task" for the asynchronous one. Both forms announce two steps inside the call and
    // the third only after frames have passed.
    const struct {
        bool async;
        std::vector<std::string> asked;     // right after the call
        std::vector<std::string> completed; // added once it is done
    } cases[] = {
        {false,
         {"OnStartLoadScene Level Menu request", "OnLoadSceneStarted Level Menu request none"},
         {"OnLoadSceneCompleted Level Menu request"}},
        {true,
         {"OnStartLoadScene Level Menu request", "OnLoadSceneStarted Level Menu request task"},
         {"OnLoadSceneCompleted Level Menu request"}},
    };
    for (const auto& c : cases) {
        // Goes back to "Menu" through the engine rather than the manager. Without it the second
        // case would start in "Level", and its origin name and expected lines would be wrong.
        engine::SceneManager::LoadScene("Menu");
        world.Step(2);
        ASSERT_EQ(Active(), "Menu");
        events.clear();
        responses.clear();
        // The third argument asks for the request to be kept for going back; the fourth asks for
        // an additively loaded scene to become the active one.
        lastRequest = SceneManager::CreateLoadSceneRequest("Level", Mode::Single, false, false);
        EXPECT_EQ(lastRequest->originSceneName, "Menu");
        if (c.async) {
            const auto task = SceneManager::LoadSceneAsync(lastRequest, Keep());
            ASSERT_NE(task, nullptr);
            // The manager remembers which task belongs to a request, so the task can be found
            // again from the request alone.
            EXPECT_EQ(SceneManager::TaskOf(lastRequest), task);
            EXPECT_EQ(task->result()->priority(), 100);
        } else {
            SceneManager::LoadScene(lastRequest, Keep());
        }
        EXPECT_EQ(events, c.asked) << (c.async ? "async" : "sync");
        EXPECT_TRUE(SceneManager::isLoadingScene());
        // A load that was accepted does not answer inside the call. Only refusals do, as the next
        // tests show.
        EXPECT_TRUE(responses.empty());
        world.Step(3);
        // The expected list is the earlier lines plus the completion line, so a repeated or
        // reordered announcement fails as well as a missing one.
        std::vector<std::string> all = c.asked;
        all.insert(all.end(), c.completed.begin(), c.completed.end());
        EXPECT_EQ(events, all) << (c.async ? "async" : "sync");
        ASSERT_EQ(responses.size(), 1u);
        EXPECT_EQ(responses[0].status, Status::Succeeded);
        EXPECT_EQ(responses[0].errorMessage, "");
        EXPECT_FALSE(SceneManager::isLoadingScene());
        EXPECT_EQ(Active(), "Level");
        EXPECT_EQ(activeAtResponse.back(), "Level") << "the callback comes once the scene is there";
    }
}

TEST_F(SceneManagerTest, ASecondLoadWhileOneRunsIsRefusedThroughItsCallbackOnly) {
    for (bool async : {false, true}) {
        // This load is given no callback, so the one response counted below can only come from the
        // second load. It is left unfinished on purpose: no frame passes before the second is
        // asked for.
        SceneManager::LoadSceneAsync("Level", Mode::Single, false, false);
        events.clear();
        responses.clear();
        if (async) {
            // The refused call asks to be kept for going back, which makes the zero request count
            // below meaningful: a refused request is not pushed.
            EXPECT_EQ(SceneManager::LoadSceneAsync("Overlay", Mode::Additive, true, false, Keep()), nullptr);
        } else {
            SceneManager::LoadScene("Overlay", Mode::Additive, true, false, Keep());
        }
        ASSERT_EQ(responses.size(), 1u);
        EXPECT_EQ(responses[0].status, Status::Failed);
        EXPECT_EQ(responses[0].errorMessage, "Another scene is being loaded in-progress");
        // The refusal reaches the caller and nobody on the bus, so listeners never see a start
        // without a completion.
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(SceneManager::loadSceneRequestCount(), 0u);
        // Lets the first load finish, so that the next pass starts with nothing running.
        world.Step(3);
        EXPECT_FALSE(SceneManager::isLoadingScene());
    }
}

TEST_F(SceneManagerTest, OnlyAnAdditiveLoadAskedToSetsTheActiveScene) {
    // In single mode the scene becomes active in any case, so the flag matters for additive loads.
    // The last row has it off: "Menu" stays active and no change is counted.
    const struct {
        Mode mode;
        bool setActive;
        bool async;
        const char* active;
        int activeChanges;
    } cases[] = {
        {Mode::Single, true, false, "Overlay", 1}, // the engine's single load makes it active, once
        {Mode::Single, true, true, "Overlay", 1},   {Mode::Additive, true, false, "Overlay", 1},
        {Mode::Additive, true, true, "Overlay", 1}, {Mode::Additive, false, true, "Menu", 0},
    };
    for (const auto& c : cases) {
        // Replaces the "Overlay" left by the previous case. The counter is added only after this
        // load is done, so the switch back to "Menu" is not counted.
        engine::SceneManager::LoadScene("Menu");
        world.Step(2);
        int changes = 0;
        const auto counter = engine::SceneManager::activeSceneChanged().Add(
            [&changes](engine::Scene, engine::Scene) { ++changes; });
        if (c.async) {
            SceneManager::LoadSceneAsync("Overlay", c.mode, false, c.setActive, Keep());
        } else {
            SceneManager::LoadScene("Overlay", c.mode, false, c.setActive, Keep());
        }
        world.Step(3);
        // The handler refers to a counter that lives for one pass of the loop, so it must be
        // removed before the pass ends.
        engine::SceneManager::activeSceneChanged().Remove(counter);
        ASSERT_FALSE(activeAtResponse.empty());
        EXPECT_EQ(activeAtResponse.back(), c.active) << static_cast<int>(c.mode) << c.setActive << c.async;
        EXPECT_EQ(Active(), c.active) << static_cast<int>(c.mode) << c.setActive << c.async;
        // An exact count shows more than the final scene does: setting the active scene a second
        // time after a single load would give 2 here.
        EXPECT_EQ(changes, c.activeChanges) << static_cast<int>(c.mode) << c.setActive << c.async;
        EXPECT_TRUE(engine::SceneManager::GetSceneByName("Overlay").isLoaded());
    }
}

TEST_F(SceneManagerTest, RefusedLoadsChangeNothingAndTheNextLoadWorks) {
    // Loaded once successfully here, so that the first case below fails for its reuse alone and
    // not for a load still running or an unknown scene.
    const auto reused = SceneManager::CreateLoadSceneRequest("Level", Mode::Additive, false, false);
    ASSERT_NE(SceneManager::LoadSceneAsync(reused), nullptr);
    world.Step(3);
    ASSERT_FALSE(SceneManager::isLoadingScene());
    // Each case starts a load that must be refused, with the exact message expected. The unknown
    // scenes also ask to be kept for going back, so the zero count checked below covers them too.
    const struct {
        const char* what;
        std::function<void(const SceneManager::LoadCallback&)> load;
        std::string message;
    } cases[] = {
        {"reused request",
         [&](const SceneManager::LoadCallback& cb) { SceneManager::LoadSceneAsync(reused, cb); },
         "This request has already been loaded asynchronously; make a new one"},
        {"unknown scene, async",
         [](const SceneManager::LoadCallback& cb) {
             SceneManager::LoadSceneAsync("Nowhere", Mode::Single, true, false, cb);
         },
         "Scene \"Nowhere\" is not in the game"},
        {"unknown scene, sync",
         [](const SceneManager::LoadCallback& cb) {
             SceneManager::LoadScene("Nowhere", Mode::Single, true, false, cb);
         },
         "Scene \"Nowhere\" is not in the game"},
        {"no request", [](const SceneManager::LoadCallback& cb) { SceneManager::LoadScene(nullptr, cb); },
         "There is no load request"},
    };
    for (const auto& c : cases) {
        events.clear();
        responses.clear();
        c.load(Keep());
        // No frame has passed since the call, so the refusal must have been delivered inside it,
        // and exactly once.
        ASSERT_EQ(responses.size(), 1u) << c.what;
        EXPECT_EQ(responses[0].status, Status::Failed) << c.what;
        EXPECT_EQ(responses[0].errorMessage, c.message) << c.what;
        EXPECT_TRUE(events.empty()) << c.what;
        EXPECT_FALSE(SceneManager::isLoadingScene()) << c.what;
        EXPECT_EQ(SceneManager::loadSceneRequestCount(), 0u) << c.what;
        // Loads keep working afterwards.
        responses.clear();
        // Had the refusal left the manager marked as loading, this load would be answered with the
        // in-progress failure instead of success.
        SceneManager::LoadSceneAsync("Overlay", Mode::Single, false, false, Keep());
        world.Step(3);
        ASSERT_EQ(responses.size(), 1u) << c.what;
        EXPECT_EQ(responses[0].status, Status::Succeeded) << c.what;
    }
}

namespace scenetest {

// Asks for a synchronous load from its first frame, as a game screen would.
class Asker : public engine::Behaviour {
public:
    // Minus one means "not yet". It also guards Update, so the load is asked for once and not in
    // every frame.
    int askedAt = -1;
    int answeredAt = -1;
    std::string sceneAtAnswer;

protected:
    void Update() override {
        if (askedAt >= 0) {
            return;
        }
        askedAt = engine::Time::frameCount();
        // The callback writes into this component a frame later, so the component must still exist
        // then. The test marks its holder to be kept alive.
        SceneManager::LoadScene("Overlay", Mode::Additive, false, true, [this](const Response&) {
            answeredAt = engine::Time::frameCount();
            sceneAtAnswer = engine::SceneManager::GetActiveScene().name();
        });
    }
};

} // namespace scenetest

// Asked in frame n, the load must be answered in frame n + 1: a request made in frame 4 has its
// answer in frame 5. Three steps leave room for the first Update and for the frame that answers.
TEST_F(SceneManagerTest, ASynchronousLoadAskedDuringAFrameCompletesInTheNext) {
    engine::SceneObject& holder = engine::SceneObject::Create("Holder");
    engine::MarkKeepAlive(holder);
    auto* asker = holder.AddComponent<scenetest::Asker>();
    world.Step(3);
    ASSERT_GT(asker->askedAt, 0);
    EXPECT_EQ(asker->answeredAt, asker->askedAt + 1);
    // The load is additive and asks to be made active, so by the time of the answer "Overlay" is
    // already active and not merely loaded.
    EXPECT_EQ(asker->sceneAtAnswer, "Overlay");
}

TEST_F(SceneManagerTest, ASynchronousLoadNeedsAnActiveManager) {
    // The instance still exists; only its object is inactive. That is enough to refuse the
    // synchronous form, and the refusal comes inside the call.
    SceneManager::Instance()->sceneObject().SetActive(false);
    SceneManager::LoadScene("Level", Mode::Single, false, false, Keep());
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].status, Status::Failed);
    EXPECT_EQ(responses[0].errorMessage,
              "A synchronous load needs an active SceneManager in the loaded scenes");
    EXPECT_FALSE(SceneManager::isLoadingScene());
    // The asynchronous form completes from the engine's operation alone.
    responses.clear();
    SceneManager::LoadSceneAsync("Level", Mode::Single, false, false, Keep());
    world.Step(3);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].status, Status::Succeeded);
    EXPECT_EQ(Active(), "Level");
}

TEST_F(SceneManagerTest, BackReturnsToTheSceneBeforeTheLastPushedRequest) {
    // Empty stack: nothing at all.
    EXPECT_EQ(SceneManager::BackToPreviousSceneAsync(Keep()), nullptr);
    SceneManager::BackToPreviousScene(Keep());
    EXPECT_TRUE(responses.empty());
    EXPECT_TRUE(events.empty());

    // A pushed single load goes back by loading its origin.
    lastRequest = SceneManager::CreateLoadSceneRequest("Level", Mode::Single, true, false);
    SceneManager::LoadSceneAsync(lastRequest);
    world.Step(3);
    ASSERT_EQ(Active(), "Level");
    ASSERT_EQ(SceneManager::loadSceneRequestCount(), 1u);
    // The request is taken off the stack inside this call, before any frame passes. The count is
    // already 0 and the request's task is forgotten, while the load of "Menu" is still to come.
    const auto backTask = SceneManager::BackToPreviousSceneAsync(Keep());
    ASSERT_NE(backTask, nullptr);
    EXPECT_EQ(SceneManager::TaskOf(lastRequest), nullptr);
    EXPECT_EQ(SceneManager::loadSceneRequestCount(), 0u);
    world.Step(3);
    EXPECT_TRUE(backTask->isCompleted());
    EXPECT_EQ(Active(), "Menu");
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].status, Status::Succeeded);

    // A pushed additive load whose origin is still loaded goes back by unloading it.
    responses.clear();
    lastRequest = SceneManager::CreateLoadSceneRequest("Overlay", Mode::Additive, true, false);
    SceneManager::LoadSceneAsync(lastRequest);
    world.Step(3);
    ASSERT_TRUE(engine::SceneManager::GetSceneByName("Overlay").isLoaded());
    events.clear();
    // Even the synchronous form unloads through a task here: its started event ends in "task", and
    // the response arrives only after the next step.
    SceneManager::BackToPreviousScene(Keep());
    EXPECT_EQ(events,
              (std::vector<std::string>{"OnStartUnloadScene Overlay", "OnUnloadSceneStarted Overlay task"}));
    EXPECT_TRUE(responses.empty());
    world.Step();
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Overlay").isLoaded());
    EXPECT_EQ(events.back(), "OnUnloadSceneCompleted Overlay");
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].status, Status::Succeeded);
    EXPECT_EQ(Active(), "Menu");
}

TEST_F(SceneManagerTest, ABackWhileALoadRunsHandsTheRefusalToTheCaller) {
    // Kept for going back with "Menu" as its origin. The single load removed "Menu", so going back
    // means loading it, and that collides with the "Overlay" load started below.
    SceneManager::LoadSceneAsync("Level", Mode::Single, true, false);
    world.Step(3);
    SceneManager::LoadSceneAsync("Overlay", Mode::Additive, false, false);
    EXPECT_EQ(SceneManager::BackToPreviousSceneAsync(Keep()), nullptr);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].status, Status::Failed);
    EXPECT_EQ(responses[0].errorMessage, "Another scene is being loaded in-progress");
}

TEST_F(SceneManagerTest, UnloadsAnnounceTheirStepsAndCallBackWhenDone) {
    SceneManager::LoadSceneAsync("Overlay", Mode::Additive, false, false);
    world.Step(3);
    events.clear();
    // Shared by the refused and the accepted unload. It must end at 1, which shows that the
    // refused one never called back.
    int called = 0;
    // No registered scene matches this one, so the call gives no task, raises no event and reports
    // through the error log instead.
    const auto task = SceneManager::UnloadSceneAsync(
        SceneName::LoadingScene, Corvane::GameManagement::UnloadSceneOptions::None, [&called] { ++called; });
    EXPECT_EQ(task, nullptr) << "a scene that is not loaded gives no task";
    EXPECT_TRUE(events.empty());
    ASSERT_FALSE(world.log().Texts(engine::LogLevel::Error).empty());
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).back(),
              "Cannot unload scene \"LoadingScene\": it is not loaded");
    const auto unload = SceneManager::UnloadSceneAsync(
        "Overlay", Corvane::GameManagement::UnloadSceneOptions::None, [&called] { ++called; });
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(unload->isCompleted());
    EXPECT_EQ(events,
              (std::vector<std::string>{"OnStartUnloadScene Overlay", "OnUnloadSceneStarted Overlay task"}));
    world.Step();
    EXPECT_TRUE(unload->isCompleted());
    EXPECT_EQ(called, 1);
    EXPECT_EQ(events.back(), "OnUnloadSceneCompleted Overlay");
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Overlay").isLoaded());
}

// ---- tasks --------------------------------------------------------------------------------------

TEST(AsyncSceneTask, FollowsItsOperationAndCallsLateListenersAtOnce) {
    auto operation = std::make_shared<engine::AsyncOperation>();
    AsyncLoadSceneTask task(operation);
    int early = 0;
    const IAsyncTask<>::Action earlyListener([&early] { ++early; });
    task.AddOnCompleted(earlyListener);
    EXPECT_FALSE(task.isCompleted());
    // Progress alone does not complete a task, however near the end it is.
    operation->SetProgress(0.9f);
    EXPECT_FLOAT_EQ(task.percentageComplete(), 0.9f);
    EXPECT_EQ(task.result(), operation);
    operation->Complete();
    EXPECT_TRUE(task.isCompleted());
    EXPECT_FLOAT_EQ(task.percentageComplete(), 1.0f);
    EXPECT_EQ(early, 1);
    int late = 0;
    task.AddOnCompleted(IAsyncTask<>::Action([&late] { ++late; }));
    EXPECT_EQ(late, 1);

    // A task without an operation is never complete. It reports no progress and a null result
    // rather than failing.
    AsyncUnloadSceneTask none(nullptr);
    EXPECT_FALSE(none.isCompleted());
    EXPECT_FLOAT_EQ(none.percentageComplete(), 0.0f);
    EXPECT_EQ(none.result(), nullptr);
}

TEST(AsyncSceneTask, ARemovedListenerIsNotCalledAndAnOperationMayOutliveItsTask) {
    auto operation = std::make_shared<engine::AsyncOperation>();
    int calls = 0;
    {
        // The task ends with this block while the operation lives on. The completion below must
        // not reach into the destroyed task.
        AsyncLoadSceneTask task(operation);
        // Kept in a variable because the same listener has to be given again to remove it.
        const IAsyncTask<>::Action listener([&calls] { ++calls; });
        task.AddOnCompleted(listener);
        task.RemoveOnCompleted(listener);
    }
    EXPECT_NO_THROW(operation->Complete());
    EXPECT_EQ(calls, 0);
}

namespace {

// A task whose completion the test controls; it reports completion when told to.
class ManualTask final : public IAsyncTask<> {
public:
    // A listener added late is called at once and is still stored, so a later Report calls it
    // again.
    void AddOnCompleted(const Action& callback) override {
        if (callback && m_Done) {
            callback();
        }
        m_Listeners.Add(callback);
    }
    void RemoveOnCompleted(const Action& callback) override { m_Listeners.Remove(callback); }
    bool isCompleted() const override { return m_Done; }
    float percentageComplete() const override { return m_Percentage; }
    // Changes the state without telling anyone. Keeping this apart from Report lets a test have
    // several tasks complete before the first of them reports.
    void Set(float percentage, bool done) {
        m_Percentage = percentage;
        m_Done = done;
    }
    void Report() { m_Listeners.Invoke(); }

private:
    engine::Event<> m_Listeners;
    float m_Percentage = 0.0f;
    bool m_Done = false;
};

} // namespace

TEST(AsyncCompositeTask, PercentageIsTheMeanAndCompletionNeedsEveryTask) {
    // The percentage is the plain mean, such as (0.9 + 0.3) / 2 = 0.6. An empty list counts as
    // complete at 1.0, so its listener is called at once too.
    const struct {
        std::vector<std::pair<float, bool>> tasks;
        float percentage;
        bool completed;
    } cases[] = {
        {{}, 1.0f, true},
        {{{1.0f, true}, {0.0f, false}}, 0.5f, false},
        {{{0.9f, false}, {0.3f, false}}, 0.6f, false},
        {{{1.0f, true}, {1.0f, true}}, 1.0f, true},
    };
    for (const auto& c : cases) {
        std::vector<AsyncCompositeTask::TaskPtr> tasks;
        for (const auto& [percentage, done] : c.tasks) {
            auto task = std::make_shared<ManualTask>();
            task->Set(percentage, done);
            tasks.push_back(task);
        }
        AsyncCompositeTask composite(tasks);
        EXPECT_FLOAT_EQ(composite.percentageComplete(), c.percentage) << c.tasks.size();
        EXPECT_EQ(composite.isCompleted(), c.completed) << c.tasks.size();
        int heard = 0;
        composite.AddOnCompleted(IAsyncTask<>::Action([&heard] { ++heard; }));
        EXPECT_EQ(heard, c.completed ? 1 : 0) << "a listener of a complete task is called at once";
    }
}

TEST(AsyncCompositeTask, RaisesEachTimeATaskReportsWhileAllAreComplete) {
    auto first = std::make_shared<ManualTask>();
    auto second = std::make_shared<ManualTask>();
    int heard = 0;
    {
        // The tasks outlive the composite because the test holds them too, which makes it possible
        // to report after the composite is gone.
        AsyncCompositeTask composite({first, second});
        composite.AddOnCompleted(IAsyncTask<>::Action([&heard] { ++heard; }));
        first->Set(1.0f, true);
        first->Report();
        EXPECT_EQ(heard, 0) << "the second is not complete yet";
        // Both finish in one frame before either reports: each report raises.
        second->Set(1.0f, true);
        // The composite looks at all its tasks on each report and does not remember having raised,
        // so a listener may hear completion more than once and must bear that.
        first->Report();
        second->Report();
        EXPECT_EQ(heard, 2);
    }
    // Gone, the composite no longer hears its tasks.
    EXPECT_NO_THROW(second->Report());
    EXPECT_EQ(heard, 2);
}

TEST(AsyncCompositeTask, WrapsSceneOperations) {
    auto one = std::make_shared<engine::AsyncOperation>();
    auto two = std::make_shared<engine::AsyncOperation>();
    AsyncCompositeTask composite(
        {std::make_shared<AsyncLoadSceneTask>(one), std::make_shared<AsyncUnloadSceneTask>(two)});
    int heard = 0;
    composite.AddOnCompleted(IAsyncTask<>::Action([&heard] { ++heard; }));
    one->Complete();
    // One finished operation counts 1.0 and the untouched one 0.0, which gives 0.5.
    EXPECT_FLOAT_EQ(composite.percentageComplete(), 0.5f);
    EXPECT_EQ(heard, 0);
    two->Complete();
    EXPECT_TRUE(composite.isCompleted());
    // Only the second completion finds both tasks complete, so the listener is called once here.
    EXPECT_EQ(heard, 1);
}
