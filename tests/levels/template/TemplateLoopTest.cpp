/*
 * Runs a small level game from JSON content and checks what its template components do as levels
 * are won, lost, replayed and left. The TemplateLoop fixture loads three levels and one game
 * object, and attaches an analytics sink before the game starts. Its tests then end levels and
 * click buttons, step the world so the components can react, and read back the panel, sounds,
 * particles and recorded events. A separate test feeds scripted pointer input to a joystick-driven
 * character and compares its velocity and blend parameter with the drag.
 */
#include "tests/support/ContentTestSupport.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "levels/LevelAsset.h"
#include "levels/LevelController.h"
#include "levels/LevelsTypes.h"
#include "levels/StateGameController.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/AnalyticsService.h"
#include "levels/analytics/LevelEvents.h"
#include "levels/template/StateBasedTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Corvane::StateGameController;
using State = Corvane::StateGameController::State;
using namespace Corvane::Analytics;

namespace TemplateLoopTest {

// A level that counts as lost however it ends, because IsVictory is fixed to false. The content
// names it by its registered type name, so it has to be registered before the templates load.
class LosingLevel : public Corvane::LevelController {
public:
    bool IsVictory() const override { return false; }
    static void Reflect(engine::TypeBuilder<LosingLevel>& t) { t.Base<Corvane::LevelController>(); }
};

// Records the level events it receives.
class Sink : public AnalyticsService,
             public LevelStartedEvent::ILogger,
             public LevelAchievedEvent::ILogger,
             public LevelFailedEvent::ILogger {
public:
    // One text per event in order of arrival, such as "started 0", so a single comparison checks
    // the kind, the level index and the order.
    std::vector<std::string> received;
    // Left empty so that general log events do not mix with the level events compared in the
    // tests.
    void SendEventLog(const std::string&, const AnalyticsEventData&) override {}
    void LevelStarted(int i) override { received.push_back("started " + std::to_string(i)); }
    void LevelAchieved(int i) override { received.push_back("achieved " + std::to_string(i)); }
    void LevelFailed(int i) override { received.push_back("failed " + std::to_string(i)); }
};

} // namespace TemplateLoopTest

namespace {

// Builds the JSON of a child object. The name is what Child() searches for and the id is what a
// "$ref" in the panel points to, so Button("Replay", "replay") serves both. The arguments are
// pasted in unescaped and must hold no quotes.
std::string Button(const std::string& name, const std::string& id) {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "engine::RectTransform"}, {"type": "engine::Button", "id": ")" + id +
           R"("}]})";
}

// Levels: 0 won, 1 lost, 2 won. The game object holds the controller and every template component.
class TemplateLoop : public ::testing::Test {
protected:
    void SetUp() override {
        // The types are registered first because the JSON below refers to them by name.
        RegisterLevelsTypes();
        engine::RegisterAudioTypes();
        engine::Register<TemplateLoopTest::LosingLevel>();
        engine::Register<TemplateLoopTest::Sink>();
        // L0 and L2 share the Won prefab and L1 uses Lost; their order in levelAssets gives the
        // level indices the events report. The sources have m_PlayOnAwake off, so a playing sound
        // was started by the game, and the panel's _AnimationTime is 0, so its alpha can be
        // compared with exactly 0 or 1 after a few frames.
        persistence_test::LoadContent({
            {"t/Won.template.json",
             R"({"object": {"name": "Won", "components": [{"type": "Corvane::LevelController"}]}})"},
            {"t/Lost.template.json",
             R"({"object": {"name": "Lost", "components": [{"type": "TemplateLoopTest::LosingLevel"}]}})"},
            {"t/L0.asset.json",
             R"({"type": "Corvane::PrefabBasedLevelAsset", "fields": {"levelPrefab": {"$asset": "t/Won"}}})"},
            {"t/L1.asset.json",
             R"({"type": "Corvane::PrefabBasedLevelAsset",
                 "fields": {"levelPrefab": {"$asset": "t/Lost"}}})"},
            {"t/L2.asset.json",
             R"({"type": "Corvane::PrefabBasedLevelAsset", "fields": {"levelPrefab": {"$asset": "t/Won"}}})"},
            {"t/Storage.asset.json", R"({"type": "Corvane::LevelStorage", "fields": {"levelAssets": [
                {"$asset": "t/L0"}, {"$asset": "t/L1"}, {"$asset": "t/L2"}]}})"},
            {"t/Clip.asset.json", R"({"type": "engine::AudioClip", "fields": {"length": 1}})"},
            {"t/Game.template.json", R"({"object": {"name": "Game", "components": [
                {"type": "Corvane::StateGameController", "fields": {"levelStorage": {"$asset": "t/Storage"}}},
                {"type": "Corvane::Template::StateBasedGameLoopManager",
                  "fields": {"stateUI": {"$ref": "ui"}}},
                {"type": "Corvane::Template::StateUIController", "id": "ui",
                  "fields": {"gameOverUI": {"$ref": "panel"}}},
                {"type": "Corvane::Template::StateBasedAnalyticsEmitter"},
                {"type": "Corvane::Template::StateBasedLevelEndSoundFX",
                  "fields": {"winSound": {"$ref": "win"}, "loseSound": {"$ref": "lose"}}},
                {"type": "Corvane::Template::StateBasedWinParticleController",
                  "fields": {"particle": {"$ref": "fx"}}}],
              "children": [
                {"name": "Win", "components": [{"type": "engine::AudioSource", "id": "win",
                  "fields": {"m_Clip": {"$asset": "t/Clip"}, "m_PlayOnAwake": false}}]},
                {"name": "Lose", "components": [{"type": "engine::AudioSource", "id": "lose",
                  "fields": {"m_Clip": {"$asset": "t/Clip"}, "m_PlayOnAwake": false}}]},
                {"name": "Fx", "components": [{"type": "engine::ParticleSystem", "id": "fx"}]},
                {"name": "Panel", "components": [{"type": "engine::RectTransform"},
                  {"type": "engine::CanvasGroup", "id": "group"},
                  {"type": "Corvane::CanvasGroupVisibility",
                    "fields": {"_CanvasGroup": {"$ref": "group"}, "_AnimationTime": 0}},
                  {"type": "Corvane::Template::GameOverUI", "id": "panel",
                    "fields": {"replayButton": {"$ref": "replay"},
                   "nextButton": {"$ref": "next"}}}],
                 "children": [)" + Button("Replay", "replay") +
                                         ", " + Button("Next", "next") + R"(]}]}})"},
        });
        engine::SceneObject& analytics = engine::SceneObject::Create("Analytics");
        // Kept inactive while the sink is created and handed over, so the manager already has its
        // service when the object is activated.
        analytics.SetActive(false);
        auto* manager = analytics.AddComponent<AnalyticsManager>();
        sink = engine::SceneObject::Create("Sink", &analytics.transform())
                   .AddComponent<TemplateLoopTest::Sink>();
        manager->services({engine::Ref<AnalyticsService>(sink)});
        analytics.SetActive(true);

        // Created after the analytics object is active, so the start of level 0 reaches the sink
        // too.
        game = &engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("t/Game"));
        controller = game->GetComponent<StateGameController>();
        // Gives the controller frames to start the first level; the tests expect a running session
        // from here on.
        world.Step(3);
    }

    // Passes true to include inactive objects, since the Replay or Next button being looked up may
    // be hidden. A missing name throws, so callers can use the reference without a check.
    engine::SceneObject& Child(const std::string& name) const {
        for (auto* t : game->GetComponentsInChildren<engine::Transform>(true))
            if (t->sceneObject().name() == name) return t->sceneObject();
        throw std::runtime_error("no " + name);
    }
    // The panel is shown and hidden through its canvas group: 0 is hidden and 1 is fully visible.
    float PanelAlpha() const { return Child("Panel").GetComponent<engine::CanvasGroup>()->alpha(); }
    // Reads the button's own flag, which does not depend on whether its parents are active.
    bool ReplayShown() const { return Child("Replay").activeSelf(); }
    bool NextShown() const { return Child("Next").activeSelf(); }
    bool Playing(const char* name) const {
        return Child(name).GetComponent<engine::AudioSource>()->isPlaying();
    }
    // Ends the level through the running session, so that level's own IsVictory decides between a
    // win and a loss. It needs a current session. The two frames let the panel, sounds and events
    // follow.
    void EndLevel() {
        controller->CurrentSession()->levelController()->EndLevel();
        world.Step(2);
    }
    // Raises the click event directly, without pointer input, then steps so that the next session
    // is in place before the test looks at it.
    void Click(const char* name) {
        Child(name).GetComponent<engine::Button>()->onClick().Invoke();
        world.Step(3);
    }

    // Declared before the pointers because the scene objects they refer to live in this world. The
    // pointers own nothing and are filled in SetUp.
    engine::testing::World world;
    TemplateLoopTest::Sink* sink = nullptr;
    engine::SceneObject* game = nullptr;
    StateGameController* controller = nullptr;
};

// Walks L0 won, Next, L1 lost, Replay, L1 again, checking the interface, the effects and the event
// list on the way.
TEST_F(TemplateLoop, AWinGoesOnAndALossIsReplayed) {
    // The first frame starts the level after the achieved one (none yet): level 0.
    ASSERT_EQ(controller->CurrentState(), State::Playing);
    EXPECT_EQ(controller->CurrentSession()->levelAsset()->name(), "L0");
    EXPECT_FALSE(Playing("Win"));
    EXPECT_FALSE(Playing("Lose"));
    EXPECT_EQ(PanelAlpha(), 0.0f);
    EXPECT_EQ(sink->received, std::vector<std::string>{"started 0"});

    EndLevel();
    EXPECT_EQ(controller->CurrentState(), State::GameEnded);
    EXPECT_EQ(PanelAlpha(), 1.0f);
    // A win offers the next level and no replay; the loss further down expects the reverse.
    EXPECT_FALSE(ReplayShown());
    EXPECT_TRUE(NextShown());
    EXPECT_TRUE(Playing("Win"));
    EXPECT_FALSE(Playing("Lose"));
    EXPECT_TRUE(Child("Fx").GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(sink->received, (std::vector<std::string>{"started 0", "achieved 0"}));

    // The win effect is stopped by hand. Otherwise it could still be running after the next level
    // ends and be mistaken for one started by the loss.
    Child("Fx").GetComponent<engine::ParticleSystem>()->Stop();
    Click("Next");
    EXPECT_EQ(controller->CurrentSession()->levelAsset()->name(), "L1");
    EXPECT_EQ(PanelAlpha(), 0.0f);

    // L1 is built from the Lost prefab, so the same call now ends in a defeat.
    EndLevel();
    EXPECT_TRUE(ReplayShown());
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(Playing("Lose"));
    EXPECT_FALSE(Child("Fx").GetComponent<engine::ParticleSystem>()->isPlaying()) << "no particle for a loss";

    Click("Replay");
    EXPECT_EQ(controller->CurrentSession()->levelAsset()->name(), "L1") << "replay restarts the same level";
    EXPECT_EQ(controller->CurrentState(), State::Playing);
    // The full history shows that the replay adds a second "started 1" after "failed 1", and that
    // no level is reported as achieved in between.
    EXPECT_EQ(sink->received,
              (std::vector<std::string>{"started 0", "achieved 0", "started 1", "failed 1", "started 1"}));
}

// Starts from a won level so that the panel is visible before Prepare is called; otherwise an
// alpha of 0 would prove nothing.
TEST_F(TemplateLoop, PauseHidesThePanelAndOnlyTheSoundUnsubscribes) {
    EndLevel();
    ASSERT_EQ(PanelAlpha(), 1.0f);
    controller->Prepare();
    world.Step(2);
    EXPECT_EQ(PanelAlpha(), 0.0f) << "Prepare hides the panel";
    auto* sound = game->GetComponent<Corvane::Template::StateBasedLevelEndSoundFX>();
    // Counted just before the removal and compared as a difference, so the test does not depend on
    // how many other components listen.
    const std::size_t before = controller->StateChanged.HandlerCount();
    engine::Destroy(*sound);
    // The frame lets the destruction take effect before the handlers are counted again; sound must
    // not be used after this.
    world.Step(1);
    EXPECT_EQ(controller->StateChanged.HandlerCount(), before - 1);
}

} // namespace

#include "engine/anim/Animator.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "levels/ForceBasedCharacterController.h"
#include "levels/gameplay/DragdollController.h"
#include "levels/gameplay/VirtualJoyStick.h"

namespace {

// Traces one drag: from (100, 100) to (160, 180) is (60, 80), and divided by the DragSize of 200
// that gives (0.3, 0.4), whose length is 0.5.
TEST(JoystickCharacterControl, WalksByTheNormalisedDrag) {
    engine::testing::World world;
    RegisterLevelsTypes();
    // The mover and the animator start disabled and the ragdoll does not, so the checks after
    // instantiation show that the control component switches all three. The joystick and the
    // control share the same j/Data asset.
    persistence_test::LoadContent({
        {"j/Data.asset.json", R"({"type": "VirtualJoyStickSharedData", "fields": {"DragSize": 200}})"},
        {"j/Moves.asset.json", R"({"type": "engine::AnimatorController", "fields": {
            "parameters": [{"name": "MovingBlendKey", "type": "Float"}], "states": [{"name": "Idle"}]}})"},
        {"j/Walker.template.json", R"({"object": {"name": "Walker", "components": [
            {"type": "VirtualJoyStick", "fields": {"data": {"$asset": "j/Data"}}},
            {"type": "Corvane::ForceBasedCharacterController", "id": "mover", "enabled": false},
            {"type": "Corvane::DragdollController", "id": "ragdoll"},
            {"type": "engine::Animator", "id": "animator", "enabled": false,
              "fields": {"m_Controller": {"$asset": "j/Moves"}}},
            {"type": "Corvane::Template::JoystickCharacterControl", "fields": {"input": {"$asset": "j/Data"},
              "characterController": {"$ref": "mover"}, "dragdollController": {"$ref": "ragdoll"},
              "animator": {"$ref": "animator"}}}]}})"},
    });
    engine::SceneObject& walker =
        engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("j/Walker"));
    auto* mover = walker.GetComponent<Corvane::ForceBasedCharacterController>();
    EXPECT_TRUE(mover->enabled());
    EXPECT_FALSE(walker.GetComponent<Corvane::DragdollController>()->enabled());
    EXPECT_TRUE(walker.GetComponent<engine::Animator>()->enabled());

    // The press sets the origin of the drag and the move sets its end; the pointer is never
    // released, so the drag still holds when the values are read.
    engine::InputFeed::Play(std::make_shared<engine::InputScript>(
        engine::InputScript::Parse("0 down 100 100\n1 move 160 180\n")));
    world.Step(4);
    // Screen x becomes world x and screen y becomes world z, while the vertical part stays 0.
    EXPECT_NEAR(mover->targetXZVelocity().x, 0.3f, 1e-5f);
    EXPECT_NEAR(mover->targetXZVelocity().y, 0.0f, 1e-5f);
    EXPECT_NEAR(mover->targetXZVelocity().z, 0.4f, 1e-5f);
    // The blend parameter takes the length of the drag vector, sqrt(0.09 + 0.16) = 0.5.
    EXPECT_NEAR(walker.GetComponent<engine::Animator>()->GetFloat("MovingBlendKey"), 0.5f, 1e-5f);
}

} // namespace
