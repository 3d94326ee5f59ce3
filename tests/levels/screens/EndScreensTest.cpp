/*
 * Pins the reward amounts per chapter and follows the win and lose screens from the level's end
 * event to the payment, the first-time steps and the scene a tap leads to. The fixture builds a
 * level, a chapter storage kept in preferences, a currency manager and both screens by hand. Tests
 * then raise the static completed or failed event and step the world: a win pays about a second
 * later, a loss within the event call itself. Preferences are shared state that carries the
 * chapter position and the first-time steps, so they are cleared before anything is built. A
 * derived fixture adds sound and haptics on top of the same setup.
 */
#include "levels/screens/EndScreens.h"
#include "levels/FTUEHelper.h"
#include "levels/LevelsTypes.h"
#include "levels/ZR_LevelController.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/screens/RewardUtil.h"
#include "services/audio/SoundManager.h"
#include "services/haptics/HapticManager.h"
#include "tests/support/LevelHeroTestSupport.h"
#include "tests/support/SoundTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/object/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencyEmitterConfigSO.h"
#include "items/CurrencyIconsEmitter.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "services/loading/LoadingCanvas.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;

// The amount a reward stops at once the computed value no longer fits an int32_t.
constexpr int32_t k_Max = std::numeric_limits<int32_t>::max();

// One row of expected payouts. The rows fit 80 x 1.1^chapter for a win and 0.8 of that for a loss,
// each rounded up: chapter 2 gives 96.8, so 97, and 77.44, so 78. The loss is taken from the
// unrounded value: at chapter 10 the win is 208, and 0.8 x 208 = 166.4 would round up to 167, but
// the row has 166.
struct RewardCase {
    int32_t chapter;
    int32_t win;
    int32_t lose;
};

class RewardTable : public ::testing::TestWithParam<RewardCase> {};

// The large rows pin where each reward saturates. From chapter 179 to 180 the win would grow from
// 2052968704 to about 2.26 billion, above the int limit of 2147483647, so it stops there. The loss
// is smaller and stays in range up to chapter 181, so the two limits are reached at different
// chapters.
TEST_P(RewardTable, SinglePrecisionPowerTimesEightyRoundedUp) {
    EXPECT_EQ(RewardUtil::GetRewardWin(GetParam().chapter), GetParam().win);
    EXPECT_EQ(RewardUtil::GetRewarLose(GetParam().chapter), GetParam().lose);
}

// Beyond the int range a reward saturates: a wrapped conversion would pay a negative amount.
INSTANTIATE_TEST_SUITE_P(Chapters, RewardTable,
                         ::testing::Values(RewardCase{.chapter = 0, .win = 80, .lose = 64},
                                           RewardCase{.chapter = 1, .win = 88, .lose = 71},
                                           RewardCase{.chapter = 2, .win = 97, .lose = 78},
                                           RewardCase{.chapter = 3, .win = 107, .lose = 86},
                                           RewardCase{.chapter = 5, .win = 129, .lose = 104},
                                           RewardCase{.chapter = 10, .win = 208, .lose = 166},
                                           RewardCase{.chapter = 20, .win = 539, .lose = 431},
                                           RewardCase{.chapter = 179, .win = 2052968704, .lose = 1642375040},
                                           RewardCase{.chapter = 180, .win = k_Max, .lose = 1806612480},
                                           RewardCase{.chapter = 181, .win = k_Max, .lose = 1987273728},
                                           RewardCase{.chapter = 182, .win = k_Max, .lose = k_Max},
                                           RewardCase{.chapter = 183, .win = k_Max, .lose = k_Max},
                                           RewardCase{.chapter = 1000000, .win = k_Max, .lose = k_Max}),
                         [](const ::testing::TestParamInfo<RewardCase>& param) {
                             // GoogleTest wants unique test names made of letters, digits and
                             // underscores, so each chapter may appear in one row only and a
                             // negative one would not give a valid name.
                             return "Chapter" + std::to_string(param.param.chapter);
                         });

// A running level (two waves, on the first runner) in a game controller with a chapter storage, the
// Standard coins behind a currency manager, a loading screen, and both end screens.
class EndScreensFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        // Comes before anything is built: a chapter position or first-time step left by an earlier
        // test would change the rewards and the tap targets.
        engine::Prefs::DeleteAll();
        LevelHeroKit::MakeEffectManager();
        coins = MakeCoins();
        level = LevelHeroKit::MakeLevel({{Corvane::RPG::StatType::MaxHealth, 100.0f}});
        storage = &MakeStorage();
        // The instance is used without a check, so the helper calls above have to come first.
        GameController::Instance()->chapterStorage = engine::Ref<ZR_ChapterStorage>(storage);

        // Its own first load (of a scene this test game lacks) is abandoned at the first frame.
        SceneObject::Create("LoadingCanvas").AddComponent<LoadingCanvas>();

        win = &Screen<WinScreen>("Win");
        for (auto* effect : {&win->leftConfetti, &win->rightConfetti, &win->rainConfetti}) {
            SceneObject& confetti = SceneObject::Create("Confetti");
            confetti.SetActive(false);
            auto* particles = confetti.AddComponent<engine::ParticleSystem>();
            // Set while the object is inactive. Otherwise activation itself could start the
            // particles, and isPlaying would no longer show that the win screen started them.
            particles->main.playOnAwake = false;
            confetti.SetActive(true);
            *effect = engine::Ref<engine::ParticleSystem>(particles);
        }
        lose = &Screen<LoseScreen>("Lose");
        lose->waveAmountTxt = engine::Ref<engine::RichText>(
            SceneObject::Create("Wave", &lose->transform()).AddComponent<engine::RichText>());
        // The screens are activated last, when the confetti and the wave text, which Screen does
        // not set, are in place.
        win->sceneObject().SetActive(true);
        lose->sceneObject().SetActive(true);
    }

    // Loads a small set of currency content and puts a manager with an icon emitter over it. The
    // icon amount curve is flat at one, so the size of a reward does not change how many icons
    // fly. Returns the coin currency, whose value the tests read as the balance.
    static CurrencySO* MakeCoins() {
        const auto report = engine::AssetDatabase::LoadFiles({
            {"end/Coins.asset.json",
             R"({"type": "CurrencySO", "fields": {"m_Key": "coins", "currencyType": "Standard",
                "emittedIcon": {"$asset": "end/CoinSprite"}}})"},
            {"end/CoinSprite.asset.json", R"({"type": "engine::Sprite", "fields": {"size": [8, 8]}})"},
            {"end/Config.asset.json", R"({"type": "CurrencyEmitterConfigSO", "fields": {
                "radiateDelayRange": [0, 0.1], "moveDelayRange": [0, 0.1], "currencyIconAmountCurve": {
                "m_Keys": ["Standard"], "m_Values": [{"keys": [[0, 1, 0, 0], [1000, 1, 0, 0]]}]}}})"},
            {"end/Icon.template.json", R"({"object": {"name": "Icon", "components": [
                {"type": "engine::RectTransform"}, {"type": "engine::Image"}]}})"},
            {"end/Marker.template.json", R"({"object": {"name": "Marker", "components": [
                {"type": "engine::RectTransform"}]}})"},
            {"end/All.asset.json", R"({"type": "CurrencyDictionarySO", "fields": {"m_InitialValue": {
                "m_Keys": ["Standard"], "m_Values": [{"$asset": "end/Coins"}]}}})"},
        });
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(report.ok()) << (report.ok() ? std::string() : report.errors.front());
        SceneObject& object = SceneObject::Create("Currencies");
        // The emitter gets its prefabs, dictionary and config, and the manager its emitter, before
        // either becomes active.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        auto* emitter = object.AddComponent<CurrencyIconsEmitter>();
        emitter->currencyIconPrefab(engine::AssetDatabase::Load<engine::ObjectTemplate>("end/Icon"));
        emitter->marker(engine::AssetDatabase::Load<engine::ObjectTemplate>("end/Marker"));
        emitter->dictionary(engine::AssetDatabase::Load<CurrencyDictionarySO>("end/All"));
        emitter->configSO(engine::AssetDatabase::Load<CurrencyEmitterConfigSO>("end/Config"));
        object.AddComponent<CurrencyManager>()->emitter(emitter);
        object.SetActive(true);
        auto* currency = engine::AssetDatabase::Load<CurrencySO>("end/Coins");
        // The tests compare the balance with absolute amounts such as 80, so it has to start from
        // zero.
        currency->value(0.0f);
        return currency;
    }

    // A storage without chapters: the selected index stays as stored.
    static ZR_ChapterStorage& MakeStorage() {
        std::vector<engine::ContentFile> files;
        std::string fields;
        for (const char* key :
             {"CurrentChapterIndex", "CurrentLevelIndex", "SelectedChapterIndex", "SelectedLevelIndex"}) {
            // Each key becomes a variable asset stored under the preference of the same name. That
            // lets the tests set and read the storage's position through Prefs alone.
            files.push_back(
                {std::string("end/") + key + ".asset.json",
                 std::string(R"({"type": "PPrefIntVariable", "fields": {"m_Key": ")") + key + R"("}})"});
            std::string field = key;
            // The storage's field is the key with a small first letter: "CurrentChapterIndex" is
            // referenced by the field "currentChapterIndex", 'C' - 'A' + 'a' being 'c'.
            field[0] = static_cast<char>(field[0] - 'A' + 'a');
            fields += (fields.empty() ? "" : ", ") + std::string("\"") + field + R"(": {"$asset": "end/)" +
                      key + "\"}";
        }
        files.push_back(
            {"end/Storage.asset.json", R"({"type": "ZR_ChapterStorage", "fields": {)" + fields + "}}"});
        const auto report = engine::AssetDatabase::LoadFiles(std::move(files));
        EXPECT_TRUE(report.ok()) << (report.ok() ? std::string() : report.errors.front());
        return *engine::AssetDatabase::Load<ZR_ChapterStorage>("end/Storage");
    }

    // Builds the parts both screens share and returns the screen on a still inactive object, so
    // the caller can add its own parts and has to activate it. The group starts at alpha 0 and the
    // fade takes no time, so alpha tells hidden from shown without waiting for an animation.
    template <class T> T& Screen(const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        auto* group = object.AddComponent<engine::CanvasGroup>();
        group->alpha(0.0f);
        auto* visibility = object.AddComponent<Corvane::CanvasGroupVisibility>();
        visibility->canvasGroup(engine::Ref<engine::CanvasGroup>(group));
        visibility->animationTime(0.0f);
        auto* screen = object.AddComponent<T>();
        screen->visibility = engine::Ref<Corvane::CanvasGroupVisibility>(visibility);
        screen->tapScreenBtn = engine::Ref<engine::Button>(object.AddComponent<engine::Button>());
        screen->rewardCoinsText = engine::Ref<engine::RichText>(
            SceneObject::Create("Amount", &object.transform()).AddComponent<engine::RichText>());
        screen->rewardCoinsImage = engine::Ref<engine::Image>(
            SceneObject::Create("From", &object.transform()).AddComponent<engine::Image>());
        screen->coinUIImage = engine::Ref<engine::Image>(
            SceneObject::Create("To", &object.transform()).AddComponent<engine::Image>());
        return *screen;
    }

    // The screen's own object must carry a CanvasGroup, as Screen gives it; the result is used
    // without a check.
    static float Alpha(const engine::Behaviour& screen) {
        return screen.GetComponent<engine::CanvasGroup>()->alpha();
    }

    // The scene a tap on the shown screen asks the loading screen for (this test game has none, so the
    // loading screen names it in an error). A hidden screen takes no taps.
    template <class T> std::string TapTarget(T& screen) {
        screen.visibility->ShowImmediately();
        // Only errors logged after this point are searched, so a load asked for by an earlier tap
        // or by the loading screen itself is not taken for this one.
        const std::size_t before = world.log().Texts(engine::LogLevel::Error).size();
        screen.tapScreenBtn->Press();
        const auto errors = world.log().Texts(engine::LogLevel::Error);
        for (std::size_t i = before; i < errors.size(); ++i) {
            for (const char* scene : {"MainScene", "Gameplay"}) {
                if (errors[i].find(std::string("no scene \"") + scene + "\"") != std::string::npos)
                    return scene;
            }
        }
        // The tap asked for neither of the two scenes.
        return "none";
    }

    // The reward follows the selected chapter, while a win's advance shows in the current one.
    // Tests can so choose the amount without touching the position they check afterwards.
    static void SelectChapter(int32_t chapter) { engine::Prefs::SetInt("SelectedChapterIndex", chapter); }
    static int32_t CurrentChapter() { return engine::Prefs::GetInt("CurrentChapterIndex", 0); }

    // Declared before the level and so destroyed after it. The pointers below do not own what they
    // point to.
    engine::testing::World world;
    CurrencySO* coins = nullptr;
    LevelHeroKit::Level level;
    ZR_ChapterStorage* storage = nullptr;
    WinScreen* win = nullptr;
    LoseScreen* lose = nullptr;
};

TEST_F(EndScreensFixture, AWinCelebratesAtOnceAndPaysAndAdvancesASecondLater) {
    // Lets the loading screen drop its own first load before the level ends.
    world.Step();
    ZR_LevelController::OnLevelCompleted.Invoke();
    EXPECT_TRUE(win->leftConfetti->isPlaying());
    EXPECT_TRUE(win->rightConfetti->isPlaying());
    EXPECT_FALSE(win->rainConfetti->isPlaying());
    EXPECT_TRUE(FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1)) << "marked during the wait";
    EXPECT_FALSE(FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2)) << "one step per win";
    // 0.9 s is just short of the one-second wait and the next 0.2 s passes it, so the payment is
    // pinned between 0.9 and 1.1 s after the event.
    world.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(coins->value(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(*win), 0.0f);
    world.StepSeconds(0.2);
    EXPECT_TRUE(win->rainConfetti->isPlaying());
    EXPECT_FLOAT_EQ(Alpha(*win), 1.0f);
    EXPECT_FLOAT_EQ(coins->value(), 80.0f) << "the reward of chapter 0, read before the advance";
    EXPECT_EQ(win->rewardCoinsText->text(), "x80");
    EXPECT_EQ(CurrentChapter(), 1) << "no chapters: the position moves one level on";
}

TEST_F(EndScreensFixture, ASecondWinWhileWaitingRestartsAndOneAfterThePaymentPaysAgain) {
    world.Step();
    SelectChapter(5);
    ZR_LevelController::OnLevelCompleted.Invoke();
    world.StepSeconds(0.6);
    ZR_LevelController::OnLevelCompleted.Invoke();
    // Now 1.2 s after the first event but only 0.6 s after the second. A first wait that was still
    // running would have paid by now.
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(coins->value(), 0.0f) << "the first routine never pays";
    world.StepSeconds(0.5);
    // The reward of chapter 5 exactly once; two payments would have left more.
    EXPECT_FLOAT_EQ(coins->value(), 129.0f);
    EXPECT_TRUE(FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2)) << "the second event marks step 2";

    ZR_LevelController::OnLevelCompleted.Invoke();
    world.StepSeconds(1.1);
    // Only an increase is asked for, which leaves open the chapter whose reward is paid the second
    // time.
    EXPECT_GT(coins->value(), 129.0f) << "a completed event after the payment pays again";
}

TEST_F(EndScreensFixture, ALossShowsTheWavePaysTheLoseRewardAndKeepsTheChapter) {
    world.Step();
    SelectChapter(20);
    ZR_LevelController::OnLevelFailed.Invoke();
    EXPECT_EQ(lose->waveAmountTxt->text(), "1/0") << "a level without phases: wave 1 of none";
    // Read with no step after the event, so the loss pays within the call; only the check of the
    // alpha needs a frame.
    EXPECT_FLOAT_EQ(coins->value(), 431.0f);
    EXPECT_EQ(lose->rewardCoinsText->text(), "x431");
    world.Step();
    EXPECT_FLOAT_EQ(Alpha(*lose), 1.0f);
    EXPECT_EQ(CurrentChapter(), 0);
    EXPECT_EQ(engine::Prefs::GetInt("SelectedChapterIndex", 0), 20);
    EXPECT_FLOAT_EQ(Alpha(*win), 0.0f);
}

// The first-time steps and where a tap leads, over a sequence of finished levels.
TEST_F(EndScreensFixture, FirstTimeStepsAndTapTargetsOverFinishedLevels) {
    // One sequence of finished levels with the first-time steps expected to be complete after it.
    // Only the lose screen's tap target varies; the win screen leads to "MainScene" in every case.
    struct Case {
        const char* name;
        int32_t stored;         // the stored ForcePlayChapter_1, -1 for none
        std::vector<char> ends; // 'W' win, 'L' loss
        bool first, second;
        const char* loseTap;
    };
    // A win marks the first step, and the next finished level, won or lost, marks the second; a
    // loss before any win marks nothing. The lose screen replays "Gameplay" until the first step
    // is complete. The "stored 2" row shows that a stored value other than zero does not by itself
    // count as completed.
    const Case cases[] = {
        {.name = "fresh", .stored = -1, .ends = {}, .first = false, .second = false, .loseTap = "Gameplay"},
        {.name = "stored 2", .stored = 2, .ends = {}, .first = false, .second = false, .loseTap = "Gameplay"},
        {.name = "loss first",
         .stored = -1,
         .ends = {'L'},
         .first = false,
         .second = false,
         .loseTap = "Gameplay"},
        {.name = "win", .stored = -1, .ends = {'W'}, .first = true, .second = false, .loseTap = "MainScene"},
        {.name = "win, loss",
         .stored = -1,
         .ends = {'W', 'L'},
         .first = true,
         .second = true,
         .loseTap = "MainScene"},
        {.name = "win, win",
         .stored = -1,
         .ends = {'W', 'W'},
         .first = true,
         .second = true,
         .loseTap = "MainScene"},
    };
    world.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The level and both screens are shared by all cases, so the stored steps have to be wiped
        // between them. The coins add up across cases and are not checked here.
        engine::Prefs::DeleteAll();
        // A negative value leaves the key absent, which is not the same case as a stored number.
        if (c.stored >= 0) engine::Prefs::SetInt("ForcePlayChapter_1", c.stored);
        for (char end : c.ends) {
            if (end == 'W') {
                ZR_LevelController::OnLevelCompleted.Invoke();
            } else {
                ZR_LevelController::OnLevelFailed.Invoke();
            }
            // Outlasts the win's one-second wait, so the next event starts a new round and does
            // not restart a pending one.
            world.StepSeconds(1.1);
        }
        EXPECT_EQ(FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1), c.first);
        EXPECT_EQ(FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2), c.second);
        EXPECT_EQ(TapTarget(*lose), c.loseTap);
        EXPECT_EQ(TapTarget(*win), std::string("MainScene"));
    }
}

// With a sound manager (effects "SFX.Confetti" and "SFX.Win", music "SFX.Fail") and a haptic manager.
class EndScreensSoundFixture : public EndScreensFixture {
protected:
    void SetUp() override {
        EndScreensFixture::SetUp();
        std::vector<engine::ContentFile> files = soundtest::SoundContent();
        // Only the text of this one library file is replaced, so that the two effects the win
        // screen plays can be found; the rest of the sound content stays as supplied.
        for (engine::ContentFile& file : files) {
            if (file.path == "a/General.asset.json")
                file.text =
                    soundtest::Library({{"SFX.Confetti", "a/clips/Confetti"}, {"SFX.Win", "a/clips/Win"}});
        }
        files.push_back({"h/Haptic.asset.json", R"({"type": "PPrefBoolVariable", "fields": {
            "m_Key": "Setting_Haptic", "m_InitialValue": true}})"});
        files.push_back({"h/Manager.template.json", R"({"object": {"name": "Haptics", "components": [
            {"type": "HapticManager", "fields": {"m_IsEnableHaptic": {"$asset": "h/Haptic"}}}]}})"});
        const auto report = engine::AssetDatabase::LoadFiles(std::move(files));
        ASSERT_TRUE(report.ok()) << report.errors.front();
        // Set before the haptic manager is created, so the manager starts on a device that reports
        // haptics.
        engine::Haptics::isSupported(true);
        engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("a/Sounds"));
        engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("h/Manager"));
        world.Step();
        // Calls recorded while the managers were starting are dropped, so the tests see only what
        // the screens cause. The step above also serves as the first frame, which these tests do
        // not take themselves.
        engine::Haptics::ClearCalls();
        sounds = Corvane::Template::SoundManager::Instance();
        ASSERT_NE(sounds, nullptr);
    }

    // Clip names in the order played. They are not the sound keys: "SFX.Win" shows up here as
    // "Win".
    std::vector<std::string> Shots() const {
        std::vector<std::string> names;
        for (const auto& shot : sounds->sfxAudioSource()->oneShotHistory())
            names.push_back(shot.clip->name());
        return names;
    }

    // Lists the number of every preset call and leaves out other kinds. The presets are not
    // filtered further, so an unexpected extra one makes the exact comparisons fail.
    std::vector<int> HeavyHaptics() const {
        std::vector<int> presets;
        for (const auto& call : engine::Haptics::calls()) {
            if (call.kind == engine::HapticCallKind::Preset) presets.push_back(call.preset);
        }
        return presets;
    }

    Corvane::Template::SoundManager* sounds = nullptr;
};

TEST_F(EndScreensSoundFixture, AWinSoundsConfettiAtOnceThenTheWinWithAHeavyHaptic) {
    ZR_LevelController::OnLevelCompleted.Invoke();
    EXPECT_EQ(Shots(), (std::vector<std::string>{"Confetti"}));
    // The haptic belongs to the delayed part of the win, together with the "Win" sound and the
    // payment.
    EXPECT_TRUE(HeavyHaptics().empty());
    world.StepSeconds(1.1);
    EXPECT_EQ(Shots(), (std::vector<std::string>{"Confetti", "Win"}));
    EXPECT_EQ(HeavyHaptics(), (std::vector<int>{6}));
    EXPECT_FLOAT_EQ(coins->value(), 80.0f);
}

TEST_F(EndScreensSoundFixture, ALossSwitchesTheMusicToTheFailClipWithAHeavyHaptic) {
    ZR_LevelController::OnLevelFailed.Invoke();
    EXPECT_EQ(sounds->bgmAudioSource()->clip->name(), "Fail");
    EXPECT_TRUE(sounds->bgmAudioSource()->isPlaying());
    // The fail sound replaces the clip of the music source and is not played as a one-shot, so the
    // effect history stays empty.
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(HeavyHaptics(), (std::vector<int>{6}));
    EXPECT_FLOAT_EQ(coins->value(), 64.0f);
}

} // namespace
