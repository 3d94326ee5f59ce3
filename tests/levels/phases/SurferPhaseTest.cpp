/*
 * Takes a runner phase through its life: finding its start and end on the track, walking the hero
 * to the start, unlocking the run, and turning carried cubes into Tile currency on leaving. The
 * fixture builds one level with hero, track, currency, analytics and hint screen, and the tests
 * lay the track with Knots before they use its positions. EnterPhase and ExitPhase start work that
 * goes on over later frames, so the tests step the world and watch the hero, the cube stack and
 * the hint change.
 */
#include "levels/phases/SurferPhase.h"
#include "levels/GameController.h"
#include "levels/LevelsTypes.h"
#include "levels/ZR_LevelController.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/AnalyticsService.h"
#include "levels/analytics/DesignEvent.h"
#include "levels/characters/Player.h"
#include "levels/feedback/UIManager.h"
#include "levels/phases/SurferUI.h"
#include "tests/support/RunnerTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/spline/SplineContainer.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencyEmitterConfigSO.h"
#include "items/CurrencyIconsEmitter.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace SurferPhaseTest {

// Writes down the tile design events.
class TileSink : public Corvane::Analytics::AnalyticsService, public DesignEvent::ILogger {
public:
    void SendEventLog(const std::string&, const Corvane::Analytics::AnalyticsEventData&) override {}
    void Design_ChapterStart(int) override {}
    void Design_ChapterComplete() override {}
    void Design_ChapterFail() override {}
    void Design_LevelStart(int) override {}
    void Design_LevelComplete() override {}
    void Design_LevelFail() override {}
    // Keeps each call as a pair, so a test can check both the reported name and that the event was
    // sent just once.
    void Design_LevelTileCollect(const std::string& runner, int tiles) override {
        events.emplace_back(runner, tiles);
    }
    void Design_ChapterAppSuspend() override {}
    void Design_ChapterAppContinue() override {}
    void Design_SkillTreeUpgrade(int) override {}

    std::vector<std::pair<std::string, int>> events;

    // Makes AnalyticsService known as the base type, under which the hub's service list holds this
    // sink.
    static void Reflect(engine::TypeBuilder<TileSink>& t) { t.Base<Corvane::Analytics::AnalyticsService>(); }
};

// The game controller of these tests: it holds a level given to it and starts none of its own.
class HeldLevelGame : public GameController {
public:
    void Hold(ZR_LevelController& level) { levelController = engine::Ref<ZR_LevelController>(&level); }

protected:
    void Start() override {}
};

} // namespace SurferPhaseTest

namespace {

using SurferPhaseTest::HeldLevelGame;
using SurferPhaseTest::TileSink;

constexpr double k_Frame = 1.0 / 60.0;

// A level holding the hero (runner body only) and one runner phase, with the Tile currency, the
// analytics hub and the runner's screen.
class SurferPhaseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        engine::Register<TileSink>();
        engine::Register<HeldLevelGame>();
        engine::EnsureInputSystem();
        // Loaded in one call because the files refer to each other: the currency names its sprite,
        // and the dictionary names the currency.
        const auto report = engine::AssetDatabase::LoadFiles({
            {"t/Tiles.asset.json",
             R"({"type": "CurrencySO", "fields": {"m_Key": "tiles", "currencyType": "Tile",
                "emittedIcon": {"$asset": "t/TileSprite"}}})"},
            {"t/TileSprite.asset.json", R"({"type": "engine::Sprite", "fields": {"size": [8, 8]}})"},
            {"t/All.asset.json", R"({"type": "CurrencyDictionarySO", "fields": {"m_InitialValue": {
                "m_Keys": ["Tile"], "m_Values": [{"$asset": "t/Tiles"}]}}})"},
            {"t/Config.asset.json", R"({"type": "CurrencyEmitterConfigSO", "fields": {
                "radiateDelayRange": [0, 0.1], "moveDelayRange": [0, 0.1], "currencyIconAmountCurve": {
                "m_Keys": ["Tile"], "m_Values": [{"keys": [[0, 1, 0, 0], [1000, 1, 0, 0]]}]}}})"},
            {"t/Icon.template.json", R"({"object": {"name": "Icon", "components": [
                {"type": "engine::RectTransform"}, {"type": "engine::Image"}]}})"},
            {"t/Marker.template.json", R"({"object": {"name": "Marker", "components": [
                {"type": "engine::RectTransform"}]}})"},
            {"resources/Corvane/GlobalGameConfig.asset.json",
             R"({"type": "Corvane::GameManagement::GlobalGameConfigSO", "fields": {"m_IsDevModeEnabled": false}})"},
        });
        ASSERT_TRUE(report.ok()) << report.errors.front();
        tiles = engine::AssetDatabase::Load<CurrencySO>("t/Tiles");
        SceneObject& currencies = SceneObject::Create("Currencies");
        // Kept inactive until the emitter has its prefabs, dictionary and config and the manager
        // has its emitter, so that neither wakes half set up.
        currencies.SetActive(false);
        currencies.AddComponent<engine::RectTransform>();
        auto* emitter = currencies.AddComponent<CurrencyIconsEmitter>();
        emitter->currencyIconPrefab(engine::AssetDatabase::Load<engine::ObjectTemplate>("t/Icon"));
        emitter->marker(engine::AssetDatabase::Load<engine::ObjectTemplate>("t/Marker"));
        emitter->dictionary(engine::AssetDatabase::Load<CurrencyDictionarySO>("t/All"));
        emitter->configSO(engine::AssetDatabase::Load<CurrencyEmitterConfigSO>("t/Config"));
        currencies.AddComponent<CurrencyManager>()->emitter(emitter);
        currencies.SetActive(true);

        SceneObject& analytics = SceneObject::Create("Analytics");
        // The hub must know its service before it wakes, hence the same pattern of wiring first
        // and activating last.
        analytics.SetActive(false);
        auto* hub = analytics.AddComponent<Corvane::Analytics::AnalyticsManager>();
        sink = analytics.AddComponent<TileSink>();
        hub->services({engine::Ref<Corvane::Analytics::AnalyticsService>(sink)});
        analytics.SetActive(true);

        SceneObject& screens = SceneObject::Create("Screens");
        auto* ui = screens.AddComponent<UIManager>();
        SceneObject& hintPanel = SceneObject::Create("Hint", &screens.transform());
        hint = hintPanel.AddComponent<engine::CanvasGroup>();
        // Hidden at the outset, so that an alpha of 1 later can only come from the phase showing
        // the hint.
        hint->alpha(0.0f);
        auto* visibility = hintPanel.AddComponent<Corvane::CanvasGroupVisibility>();
        visibility->canvasGroup(engine::Ref<engine::CanvasGroup>(hint));
        // With no fade the alpha jumps between 0 and 1, and the tests can compare it exactly.
        visibility->animationTime(0.0f);
        auto* surferUI = hintPanel.AddComponent<SurferUI>();
        surferUI->visibility = engine::Ref<Corvane::CanvasGroupVisibility>(visibility);
        ui->surferUI = engine::Ref<SurferUI>(surferUI);

        HeroRig::Ground();
        SceneObject& level = SceneObject::Create("Level");
        hero = HeroRig::MakeHero();
        hero.root->transform().SetParent(&level.transform(), false);
        player = hero.root->AddComponent<Player>();
        player->surferCharacterController = engine::Ref<SurferCharacterController>(hero.runner);
        player->cubeStackManager = engine::Ref<CubeStackManager>(hero.stack);
        player->surferAnimatorController = hero.runner->animator()->runtimeAnimatorController();
        controller = level.AddComponent<ZR_LevelController>();
        HeldLevelGame* game = SceneObject::Create("Game").AddComponent<HeldLevelGame>();
        // Makes this level the one the game controller holds, since its Start does not set one up.
        game->Hold(*controller);

        SceneObject& phaseObject = SceneObject::Create("Runner (0)", &level.transform());
        phase = phaseObject.AddComponent<SurferPhase>();
        // Differs from the object's name "Runner (0)" on purpose: the tile event must report this
        // name, without the number.
        phase->prefabName = "Runner";
        SceneObject& trackObject = SceneObject::Create("Track", &phaseObject.transform());
        track = trackObject.AddComponent<engine::SplineContainer>();
        phase->splineContainer = engine::Ref<engine::SplineContainer>(track);
    }

    // Lays a straight track between two knots, given in the container's local space. Only the last
    // knot can be turned, as only the end rotation is checked.
    void Knots(const Vector3& first, const Vector3& last,
               const Quaternion& lastRotation = Quaternion::identity()) {
        engine::BezierKnot a;
        a.position = first;
        engine::BezierKnot b;
        b.position = last;
        b.rotation = lastRotation;
        track->spline(engine::Spline({a, b}, false, engine::SplineType::Linear));
    }

    // Declared first, so it outlives the members below, which point to objects living in it.
    engine::testing::World world;
    CurrencySO* tiles = nullptr;
    TileSink* sink = nullptr;
    engine::CanvasGroup* hint = nullptr;
    HeroRig::Hero hero;
    Player* player = nullptr;
    ZR_LevelController* controller = nullptr;
    SurferPhase* phase = nullptr;
    engine::SplineContainer* track = nullptr;
};

TEST_F(SurferPhaseFixture, StartEndAndEndRotationGoThroughTheMirroredPhase) {
    // Mirrored (x scale -1) and turned right; the container sits off the phase's origin.
    phase->transform().position({10.0f, 0.0f, 0.0f});
    phase->transform().rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    phase->transform().localScale({-1.0f, 1.0f, 1.0f});
    track->transform().localPosition({1.0f, 5.0f, 2.0f});
    const Quaternion knotTurn = Quaternion::Euler(30.0f, 0.0f, 0.0f);
    // The first knot's x of 1 is mirrored to -1 and turned to z 1; the phase's x of 10 gives (10,
    // 0, 1). The last knot with its offset is (4, 0, 12), mirrored (-4, 0, 12), turned (12, 0, 4),
    // and moved (22, 0, 4).
    Knots({1.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 10.0f}, knotTurn);

    // Turned right, +z maps to +x and +x to -z; the mirror negates x first. The container's offset is
    // not counted at the start.
    EXPECT_TRUE(Vector3::Approximately(phase->GetStartPos(), Vector3(10.0f, 0.0f, 1.0f)));
    // The end: (3 + 1, 0, 10 + 2), the container's y offset left out.
    EXPECT_TRUE(Vector3::Approximately(phase->GetEndPos(), Vector3(22.0f, 0.0f, 4.0f)));
    const Quaternion phaseTurn = phase->transform().rotation();
    // A pitch of 30 and a turn of 90 degrees do not commute, so the two products differ and the
    // order of the factors can be told apart.
    EXPECT_TRUE(Quaternion::Approximately(phase->GetEndRot(), knotTurn * phaseTurn));
    EXPECT_FALSE(Quaternion::Approximately(phase->GetEndRot(), phaseTurn * knotTurn)) << "knot on the left";
}

TEST_F(SurferPhaseFixture, EnteringWalksTheHeroToTheStartThenHintsAndUnlocks) {
    // The hero stands at the origin, so at a speed of 5 the walk takes one second. The checks fall
    // at 0.5 s, halfway, and at 1.1 s, after arrival.
    phase->transform().position({0.0f, 0.0f, 5.0f});
    Knots({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f});
    // The body is moved sideways from the root, as it may be after steering, to show that walking
    // brings it back to the middle.
    hero.body->localPosition({1.0f, 0.0f, 0.0f});
    phase->EnterPhase();
    // The fixture does not set this field; the phase finds the player by itself on entering.
    EXPECT_EQ(phase->player.get(), player);
    EXPECT_TRUE(hero.runner->isLockControl);
    EXPECT_EQ(hero.runner->splineContainer.get(), track);
    EXPECT_TRUE(hero.stack->enabled());

    // A drag while walking does not start the run.
    engine::Input::FeedMouseButton(0, true);
    engine::Input::FeedMousePosition({400.0f, 300.0f});
    world.StepSeconds(0.5, k_Frame);
    EXPECT_FALSE(hero.runner->isMoving);
    EXPECT_TRUE(hero.runner->isLockControl);
    EXPECT_EQ(hero.runner->animator()->GetCurrentAnimatorStateInfo(0).name, "Running");
    EXPECT_NEAR(hero.root->transform().position().z, 2.5f, 0.1f) << "walking at forwardSpeed 5";
    EXPECT_EQ(hero.body->localPosition().x, 0.0f) << "the body is back at the root in 0.25 s";
    EXPECT_EQ(hint->alpha(), 0.0f);

    world.StepSeconds(0.6, k_Frame);
    // The walk must end exactly on the track's start. From then on the controls are unlocked, but
    // the hero idles until the player drags.
    EXPECT_TRUE(Vector3::Approximately(hero.root->transform().position(), Vector3(0.0f, 0.0f, 5.0f)));
    EXPECT_FALSE(hero.runner->isLockControl);
    EXPECT_EQ(hint->alpha(), 1.0f) << "the hint shows at the start";
    EXPECT_EQ(hero.runner->animator()->GetCurrentAnimatorStateInfo(0).name, "Standing Idle");

    // The first drag starts the run and hides the hint.
    for (int i = 1; i <= 4; ++i) {
        // The button has been held since the walk, so moving the pointer is enough. It moves 20
        // pixels per frame, with one step each time so that the input is read as a drag.
        engine::Input::FeedMousePosition({400.0f + 20.0f * static_cast<float>(i), 300.0f});
        world.Step(1, k_Frame);
    }
    EXPECT_TRUE(hero.runner->isMoving);
    // Two more frames give the hint time to react to the start of the run.
    world.Step(2, k_Frame);
    EXPECT_EQ(hint->alpha(), 0.0f);
}

// Leaving a runner turns every carried cube into one Tile: a = 0.3 / n, pause clamp(a, 1/60, 1/30),
// round-half-even((1/60) / a) cubes per step (below 2: one).
struct EarnCase {
    int cubes;
    // The cubes divided by perStep, rounded up: 100 cubes at 6 per step make 16 full steps and a
    // last one of 4.
    int steps;
    int perStep;
    float pause;
};

class EarnTable : public SurferPhaseFixture, public ::testing::WithParamInterface<EarnCase> {};

TEST_P(EarnTable, CarriedCubesBecomeTilesInPacedSteps) {
    const EarnCase& c = GetParam();
    const SurferPhase::EarnPace pace = SurferPhase::PaceFor(c.cubes);
    EXPECT_EQ(pace.cubesPerStep, c.perStep);
    // For 0 cubes the quotient 0.3 / n is not finite, so only the step size is compared.
    if (c.cubes > 0) {
        EXPECT_FLOAT_EQ(pace.pause, c.pause);
    }

    // Keeps references to the cubes, which turn false once the cubes are destroyed.
    const auto cubes = hero.Give(c.cubes);
    // Starting from zero, the balance at the end equals the number of tiles credited.
    tiles->value(0.0f);
    phase->ExitPhase();
    EXPECT_EQ(hero.stack->DropGravityScale(), 5.0f);
    ASSERT_EQ(sink->events.size(), 1u) << "the design event is sent also for 0 cubes";
    EXPECT_EQ(sink->events[0], std::make_pair(std::string("Runner"), c.cubes));

    // The first step runs inside the call; then one step per pause.
    std::vector<int> removedPerStep;
    int carried = c.cubes;
    // Returns how many cubes have gone since the last call and moves carried on to the new count.
    // Calling it twice for the same frame would give 0 the second time.
    const auto taken = [&] {
        const int left = static_cast<int>(hero.stack->cubes.size());
        const int step = carried - left;
        carried = left;
        return step;
    };
    // Called before any frame is stepped, so it sees just the step taken inside ExitPhase.
    if (c.cubes > 0) removedPerStep.push_back(taken());
    // Frames of 1/240 s are a quarter of the shortest pause, so two steps do not fall into one
    // frame. The 600 frames are 2.5 s, far more than the 16 pauses of 100 cubes need.
    for (int frame = 0; frame < 600 && carried > 0; ++frame) {
        world.Step(1, 1.0 / 240.0);
        if (const int step = taken(); step > 0) removedPerStep.push_back(step);
    }
    EXPECT_EQ(static_cast<int>(removedPerStep.size()), c.steps);
    // The last step is left out because it takes what remains. The form i + 1 < size() also holds
    // for the empty list of 0 cubes.
    for (size_t i = 0; i + 1 < removedPerStep.size(); ++i)
        EXPECT_EQ(removedPerStep[i], c.perStep) << i;
    EXPECT_EQ(tiles->value(), static_cast<float>(c.cubes)) << "one Tile per cube, credited at once";
    // Cubes leave the stack first; one more frame lets their destruction take effect before the
    // references are checked.
    world.Step(1);
    for (const auto& cube : cubes)
        EXPECT_FALSE(cube) << "every cube is gone";
}

// For 36 cubes a is 1/120, so the pause is held at 1/60 and each step takes 2. For 100 cubes a is
// 0.003, and 5.56 rounds to 6. For 5 cubes a is 0.06, which is cut to a pause of 1/30.
INSTANTIATE_TEST_SUITE_P(Counts, EarnTable,
                         ::testing::Values(EarnCase{0, 0, 1, 0.0f}, EarnCase{5, 5, 1, 1.0f / 30.0f},
                                           EarnCase{18, 18, 1, 1.0f / 60.0f},
                                           EarnCase{36, 18, 2, 1.0f / 60.0f},
                                           EarnCase{100, 17, 6, 1.0f / 60.0f}),
                         [](const ::testing::TestParamInfo<EarnCase>& named) {
                             return "Cubes" + std::to_string(named.param.cubes);
                         });

TEST_F(SurferPhaseFixture, FiveCubesTakeFiveStepsOfAThirtiethOfASecond) {
    hero.Give(5);
    phase->ExitPhase();
    std::vector<double> times;
    size_t left = hero.stack->cubes.size();
    // One of the five is already gone, taken in the call itself, so four timed steps are left to
    // wait for.
    EXPECT_EQ(left, 4u);
    for (int frame = 0; frame < 200 && left > 0; ++frame) {
        // Frames of 1/600 s put 20 frames into a pause of 1/30 s, fine enough to measure it.
        world.Step(1, 1.0 / 600.0);
        if (hero.stack->cubes.size() < left) {
            left = hero.stack->cubes.size();
            times.push_back(engine::Time::time());
        }
    }
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 0; i < times.size(); ++i) {
        // No frame was stepped before ExitPhase, so the clock can be read as time since the exit:
        // the steps fall at 1/30, 2/30, 3/30 and 4/30 s, give or take two frames. Comparing with
        // multiples of the pause also catches a delay that adds up from step to step.
        EXPECT_NEAR(times[i], (1.0 / 30.0) * static_cast<double>(i + 1), 2.0 / 600.0) << i;
    }
}

} // namespace
