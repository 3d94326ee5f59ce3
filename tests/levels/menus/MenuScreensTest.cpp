/*
 * Tests the stat rows, the pause screen, the settings screen and the main start button by building
 * their widgets in code, wiring the references and driving them through their own calls. Objects
 * are assembled inactive and switched on last, so that their startup finds the references in
 * place. Much of the state lies outside the world: preferences are wiped before the screens are
 * built, and the fixtures that freeze time put the time scale back afterwards. Scene changes are
 * seen as errors in the log, since no scene is there to load.
 */
#include "levels/FTUEHelper.h"
#include "levels/GameController.h"
#include "levels/LevelsTypes.h"
#include "levels/menus/MainUI.h"
#include "levels/menus/PauseScreen.h"
#include "levels/menus/SettingScreen.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "rpg/stats/RuntimeStat.h"
#include "rpg/stats/StatModifier.h"
#include "services/loading/LoadingCanvas.h"
#include "tests/support/DesignEventTestSupport.h"
#include "tests/support/FTUEOverlayTestSupport.h"
#include "tests/support/LevelHeroTestSupport.h"

#include "core/persistence/PPrefBoolVariable.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/log/LogCapture.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::RPG::StatType;
using engine::SceneObject;

// The loading screen of these tests has no scenes: a load it is asked for is named in an error.
bool AskedForScene(engine::testing::World& world, const std::string& scene) {
    // Looks through all error texts gathered so far, so a request is found however many steps ago
    // it was made. The quotes around the name keep one scene from matching another whose name
    // merely starts the same way.
    for (const std::string& error : world.log().Texts(engine::LogLevel::Error)) {
        if (error.find("no scene \"" + scene + "\"") != std::string::npos) return true;
    }
    return false;
}

// Makes a named child with a RectTransform and returns its T component. The child is appended, so
// the order of calls is the order among the children.
template <class T> T* Child(SceneObject& parent, const std::string& name) {
    SceneObject& child = SceneObject::Create(name, &parent.transform());
    child.AddComponent<engine::RectTransform>();
    return child.AddComponent<T>();
}

// A stat row whose texts, icon and arrow are its own children.
StatDisplay& MakeStatRow(engine::Transform* parent = nullptr) {
    // A null parent makes the row a root object, which is how the templates and the table test use
    // it; the pause fixture passes a parent to plant a placeholder.
    SceneObject& object = SceneObject::Create("StatRow", parent);
    object.AddComponent<engine::RectTransform>();
    auto* row = object.AddComponent<StatDisplay>();
    row->statIconImage = engine::Ref<engine::Image>(Child<engine::Image>(object, "Icon"));
    row->statNameTMP = engine::Ref<engine::RichText>(Child<engine::RichText>(object, "Name"));
    row->statBaseTMP = engine::Ref<engine::RichText>(Child<engine::RichText>(object, "Base"));
    row->statModifiedTMP = engine::Ref<engine::RichText>(Child<engine::RichText>(object, "Modified"));
    row->statChangeArrowImage = engine::Ref<engine::Image>(Child<engine::Image>(object, "Arrow"));
    return *row;
}

// One row of the table: the values handed to the display and the three texts expected from it.
struct StatRowCase {
    const char* name;
    StatDisplay::StatInfo info;
    const char* label;
    const char* base;
    // Empty: no arrow and no modified value.
    const char* modified;
};

// Holds just the world, as a stat row needs no level, hero or screen around it.
class StatRowTable : public ::testing::TestWithParam<StatRowCase> {
protected:
    engine::testing::World world;
};

// The comparison is made on the floored values, not on the raw ones: 10.2 and 10.9 differ, yet
// both show as 10 and so count as unchanged.
TEST_P(StatRowTable, FloorsBothValuesAndShowsTheArrowOnlyWhenTheyDiffer) {
    RegisterLevelsTypes();
    StatDisplay& row = MakeStatRow();
    row.DisplayStatChange(GetParam().info);
    EXPECT_EQ(row.statNameTMP->text(), GetParam().label);
    EXPECT_EQ(row.statBaseTMP->text(), GetParam().base);
    const std::string modified = GetParam().modified;
    // The arrow and the modified value appear and vanish together. Their objects are switched off,
    // not just emptied, so the text is compared only when it is shown.
    EXPECT_EQ(row.statChangeArrowImage->sceneObject().activeSelf(), !modified.empty());
    EXPECT_EQ(row.statModifiedTMP->sceneObject().activeSelf(), !modified.empty());
    if (!modified.empty()) {
        EXPECT_EQ(row.statModifiedTMP->text(), modified);
    }
}

// Percentages are multiplied by 100 before the floor, so 0.101 and 0.109 both become 10%. The last
// case tells a floor from a truncation: -0.5 floors to -1 and shows a change, while truncating
// would give 0 and hide it.
INSTANTIATE_TEST_SUITE_P(Rows, StatRowTable,
                         ::testing::Values(StatRowCase{.name = "PlainRise",
                                                       .info = {.statName = "Max HP",
                                                                .statIcon = {},
                                                                .statBase = 100.0f,
                                                                .statModified = 125.7f,
                                                                .usePercentage = false},
                                                       .label = "MAX HP:",
                                                       .base = "100",
                                                       .modified = "125"},
                                           StatRowCase{.name = "PlainFloorsAlike",
                                                       .info = {.statName = "Attack",
                                                                .statIcon = {},
                                                                .statBase = 10.2f,
                                                                .statModified = 10.9f,
                                                                .usePercentage = false},
                                                       .label = "ATTACK:",
                                                       .base = "10",
                                                       .modified = ""},
                                           StatRowCase{.name = "PercentFloorsAlike",
                                                       .info = {.statName = "Crit Chance",
                                                                .statIcon = {},
                                                                .statBase = 0.101f,
                                                                .statModified = 0.109f,
                                                                .usePercentage = true},
                                                       .label = "CRIT CHANCE:",
                                                       .base = "10%",
                                                       .modified = ""},
                                           StatRowCase{.name = "CritMultiplier",
                                                       .info = {.statName = "Crit Damage",
                                                                .statIcon = {},
                                                                .statBase = 2.0f,
                                                                .statModified = 2.0f,
                                                                .usePercentage = true},
                                                       .label = "CRIT DAMAGE:",
                                                       .base = "200%",
                                                       .modified = ""},
                                           StatRowCase{.name = "PercentDrop",
                                                       .info = {.statName = "Damage Reduction",
                                                                .statIcon = {},
                                                                .statBase = 0.25f,
                                                                .statModified = 0.1f,
                                                                .usePercentage = true},
                                                       .label = "DAMAGE REDUCTION:",
                                                       .base = "25%",
                                                       .modified = "10%"},
                                           StatRowCase{.name = "NegativeFloorsDown",
                                                       .info = {.statName = "Defend",
                                                                .statIcon = {},
                                                                .statBase = 0.0f,
                                                                .statModified = -0.5f,
                                                                .usePercentage = false},
                                                       .label = "DEFEND:",
                                                       .base = "0",
                                                       .modified = "-1"}),
                         [](const ::testing::TestParamInfo<StatRowCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores here, which
                             // is why the case names have no spaces.
                             return std::string(param.param.name);
                         });

// A held level whose hero carries the eight listed stats, a perk system, a pause screen with both
// displays, and a loading screen.
class PauseFixture : public ::testing::Test {
protected:
    // Sets up in the order of need: types, cleared preferences, the level with its controller, the
    // systems the screen talks to, and then the screen itself. The screen is left inactive; Build
    // switches it on once the test has chosen its flags.
    void SetUp() override {
        RegisterLevelsTypes();
        engine::Register<design_event_test::RecordingSink>();
        // Wiped for each test, so that a completion flag set by one does not decide whether the
        // leave button shows in another.
        engine::Prefs::DeleteAll();
        LevelHeroKit::MakeEffectManager();
        // Later tests rely on these values: attack 12 is the base that a modifier raises to 17,
        // and the multiplier 2.0 shows as 200%.
        level = LevelHeroKit::MakeLevel({{StatType::MaxHealth, 100.0f},
                                         {StatType::AttackDamage, 12.0f},
                                         {StatType::Defense, 3.0f},
                                         {StatType::CriticalHitChance, 0.1f},
                                         {StatType::CriticalDamageMultiplier, 2.0f},
                                         {StatType::DodgeChance, 0.05f},
                                         {StatType::DamageReductionPercentage, 0.0f},
                                         {StatType::LifeStealPercentage, 0.0f}});
        // Read after MakeLevel, which is what puts a controller in the scene.
        game = GameController::Instance();
        SceneObject::Create("Perks").AddComponent<PerkSystem>();
        SceneObject::Create("LoadingCanvas").AddComponent<LoadingCanvas>();
        sink = &design_event_test::AddRecordingAnalytics();

        // Both templates are ordinary scene objects outside the pause screen, so they do not count
        // among the children of the displays that copy them.
        statTemplate = &MakeStatRow();
        skillTemplate = &MakeSkillWidget();
        SceneObject& object = SceneObject::Create("Pause");
        // Inactive until Build, so no component of the screen starts with its references half set.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        group = object.AddComponent<engine::CanvasGroup>();
        // Starting from 0 lets the test of opening see that the alpha really went to 1.
        group->alpha(0.0f);
        auto* visibility = object.AddComponent<Corvane::CanvasGroupVisibility>();
        visibility->canvasGroup(engine::Ref<engine::CanvasGroup>(group));
        // With no animation time, one step is enough for the screen to reach its final alpha.
        visibility->animationTime(0.0f);
        stats = Child<StatsDisplay>(object, "Stats");
        stats->_statDisplayPrefab = engine::Ref<StatDisplay>(statTemplate);
        MakeStatRow(&stats->transform()); // an editor placeholder
        skills = Child<SkillsDisplay>(object, "Skills");
        skills->_skilDisplayPrefab = engine::Ref<SkillDisplay>(skillTemplate);
        leave = Child<engine::Button>(object, "Leave");
        pause = object.AddComponent<PauseScreen>();
        pause->_visibility = engine::Ref<Corvane::CanvasGroupVisibility>(visibility);
        pause->_statsDisplay = engine::Ref<StatsDisplay>(stats);
        pause->_skillsDisplay = engine::Ref<SkillsDisplay>(skills);
        pause->leaveBtn = engine::Ref<engine::Button>(leave);
    }

    // The time scale is global and opening the screen sets it to 0. Several tests end with the
    // screen open, and the next test would otherwise begin with time standing still.
    void TearDown() override { engine::Time::timeScale(1.0f); }

    // Builds the template for a bought perk: an icon, and a container for the stars. It also
    // creates the two sprites by which the tests tell a filled star from an unfilled one.
    SkillDisplay& MakeSkillWidget() {
        SceneObject& object = SceneObject::Create("Skill");
        object.AddComponent<engine::RectTransform>();
        auto* widget = object.AddComponent<SkillDisplay>();
        widget->_skillImage = engine::Ref<engine::Image>(Child<engine::Image>(object, "Icon"));
        SceneObject& stars = SceneObject::Create("Stars", &object.transform());
        widget->_starContainer =
            engine::Ref<engine::RectTransform>(stars.AddComponent<engine::RectTransform>());
        // Stands for a star left in the container at design time; the tests expect it to be gone
        // from the copies, where it would spoil the child count.
        Child<engine::Image>(stars, "PlaceholderStar");
        // The star template hangs under an object of its own, so it is not counted as a star in
        // the container.
        widget->_starImagePrefab =
            engine::Ref<engine::Image>(Child<engine::Image>(SceneObject::Create("T"), "Star"));
        // The two sprites have no content and are compared by address, so it matters that they are
        // separate assets.
        filled = &engine::CreateAsset<engine::Sprite>();
        unfilled = &engine::CreateAsset<engine::Sprite>();
        widget->_startFilled = engine::Ref<engine::Sprite>(filled);
        widget->_startUnfilled = engine::Ref<engine::Sprite>(unfilled);
        return *widget;
    }

    // The completion flag has to be set before the object is activated, because the leave button
    // is shown or hidden as the screen starts. The step gives the screen its first frame, and the
    // Playing state is set last, so that it is what closing is expected to return to.
    void Build(bool firstLevelWon) {
        if (firstLevelWon) FTUEHelper::SetCompleted(FTUESaveKey::ForcePlayChapter_1);
        pause->sceneObject().SetActive(true);
        world.Step();
        game->CurrentState(GameController::GameState::Playing);
    }

    // Reads the labels in child order, which is the order on screen. Children without a
    // StatDisplay are passed over.
    std::vector<std::string> RowLabels() const {
        std::vector<std::string> labels;
        for (int i = 0; i < stats->transform().childCount(); ++i) {
            const auto* row = stats->transform().GetChild(i).sceneObject().GetComponent<StatDisplay>();
            if (row != nullptr) labels.push_back(row->statNameTMP->text());
        }
        return labels;
    }

    // Declared first, so it is built before the other members and destroyed after them. The raw
    // pointers below refer to objects of this world and own nothing.
    engine::testing::World world;
    LevelHeroKit::Level level;
    GameController* game = nullptr;
    design_event_test::RecordingSink* sink = nullptr;
    StatDisplay* statTemplate = nullptr;
    SkillDisplay* skillTemplate = nullptr;
    engine::Sprite* filled = nullptr;
    engine::Sprite* unfilled = nullptr;
    engine::CanvasGroup* group = nullptr;
    StatsDisplay* stats = nullptr;
    SkillsDisplay* skills = nullptr;
    engine::Button* leave = nullptr;
    PauseScreen* pause = nullptr;
};

// Adds a time scale parameter to the pause fixture, so the same screen can be tested from more
// than one speed.
class PauseTimeScale : public PauseFixture, public ::testing::WithParamInterface<float> {};

// Closing and leaving treat time differently. Closing gives back the scale found at opening, so
// 1.5 returns to 1.5; leaving sets 1 whatever it was before, so the next scene does not inherit a
// raised or frozen scale.
TEST_P(PauseTimeScale, OpenFreezesCloseGivesBackTheScaleAndLeavingSetsOne) {
    Build(true);
    engine::Time::timeScale(GetParam());
    pause->Open();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(game->CurrentState(), GameController::GameState::Pause);
    // The state and the time scale change within the call, but the alpha is read after a frame.
    // That frame runs at time scale 0, so showing the screen must not wait for scaled time.
    world.Step();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    pause->Close();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GetParam());
    EXPECT_EQ(game->CurrentState(), GameController::GameState::Playing);

    // Opened a second time, as leaving is tested from a paused game and not from a running one.
    pause->Open();
    pause->RequestExit();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(game->CurrentState(), GameController::GameState::Playing);
    // Comparing the whole list fixes the order and also shows that the earlier open and close sent
    // no events.
    EXPECT_EQ(sink->events, (std::vector<std::string>{"LevelFail", "ChapterFail"}));
    // The request for the scene is looked for after a step, which leaves the loading screen a
    // frame to act on it.
    world.Step();
    EXPECT_TRUE(AskedForScene(world, "MainScene"));
}

// At 1.0 the restored scale and the one set on leaving are the same; 1.5 is the case that tells
// them apart.
INSTANTIATE_TEST_SUITE_P(Scales, PauseTimeScale, ::testing::Values(1.0f, 1.5f),
                         [](const ::testing::TestParamInfo<float>& param) {
                             // A number such as 1.5 contains a dot, which a test name may not, so
                             // the scales are given words instead.
                             return param.param > 1.0f ? std::string("Combat") : std::string("Runner");
                         });

// The completion flag is left unset, so the button's object is switched off as soon as the screen
// has started, before any opening.
TEST_F(PauseFixture, TheFirstLevelCannotBeLeft) {
    Build(false);
    EXPECT_FALSE(leave->sceneObject().activeSelf());
}

// The counterpart of the test above, differing from it in the flag alone.
TEST_F(PauseFixture, TheLeaveButtonStaysOnceTheFirstLevelIsWon) {
    Build(true);
    EXPECT_TRUE(leave->sceneObject().activeSelf());
}

// The rows are built from the template at the first opening and kept after that; later openings
// just write new values into them.
TEST_F(PauseFixture, StatRowsComeInTheirOrderAndAreMadeOnce) {
    Build(true);
    world.Step();
    EXPECT_EQ(stats->transform().childCount(), 0) << "the placeholder went at the first frame";
    // A flat modifier adds to the base, so attack shows 12 as its base and 12 + 5 = 17 as its
    // modified value. It is added before opening, when the rows are filled.
    level.hero->GetStat(StatType::AttackDamage)
        ->AddModifier(Corvane::RPG::StatModifier::Create(
            StatType::AttackDamage, Corvane::RPG::StatModifierType::Flat, 5.0f, nullptr));
    pause->Open();
    EXPECT_EQ(RowLabels(),
              (std::vector<std::string>{"MAX HP:", "ATTACK:", "DEFEND:", "CRIT CHANCE:", "CRIT DAMAGE:",
                                        "EVASION:", "DAMAGE REDUCTION:", "LIFESTEAL:"}));
    const StatDisplay* attack = stats->statDisplays().at(StatType::AttackDamage).get();
    EXPECT_EQ(attack->statBaseTMP->text(), "12");
    EXPECT_EQ(attack->statModifiedTMP->text(), "17");
    // The multiplier 2.0 goes through the percentage path and reads 200%, not 2.
    EXPECT_EQ(stats->statDisplays().at(StatType::CriticalDamageMultiplier)->statBaseTMP->text(), "200%");
    pause->Close();
    pause->Open();
    // Building the rows again without removing the old ones would give 16 children here.
    EXPECT_EQ(stats->transform().childCount(), 8) << "a second opening refreshes the same rows";
}

// The number of stars comes from the perk's stack limit and the number of filled ones from how
// often it was bought. Two purchases with a limit of 3 give two filled stars and one unfilled; a
// limit of 0 gives no stars at all.
TEST_F(PauseFixture, BoughtPerksShowStarsUpToTheirLimitAndNoneWithoutOne) {
    Build(true);
    world.Step();
    auto& limited = engine::CreateAsset<PerkSO>();
    limited.maxStack = 3;
    auto& endless = engine::CreateAsset<PerkSO>();
    endless.maxStack = 0;
    PerkSystem* perks = PerkSystem::Instance();
    // The limited perk is bought before and after the endless one. It must still come first and
    // take a single entry, which shows that a repeat purchase neither moves nor doubles it.
    perks->BuyPerk(&limited, true);
    perks->BuyPerk(&endless, true);
    perks->BuyPerk(&limited, true);
    pause->Open();
    // The step after opening lets the placeholder star disappear before the children are counted.
    world.Step();
    ASSERT_EQ(skills->transform().childCount(), 2);
    const SkillDisplay* three = skills->skillDisplays().at(&limited).get();
    const SkillDisplay* none = skills->skillDisplays().at(&endless).get();
    EXPECT_EQ(&skills->transform().GetChild(0), &three->transform()) << "in the order first bought";
    ASSERT_EQ(three->starImages().size(), 3u);
    EXPECT_EQ(three->_starContainer->childCount(), 3) << "the placeholder star went at creation";
    // Index 1 is the second star, the last one filled, and index 2 the first one left unfilled.
    EXPECT_EQ(three->starImages()[1]->sprite().get(), filled);
    EXPECT_EQ(three->starImages()[2]->sprite().get(), unfilled);
    EXPECT_EQ(none->_starContainer->childCount(), 0);

    pause->Close();
    // The third purchase reaches the limit. The widget pointer taken at the first opening is used
    // again below, so the test depends on the same widget being refreshed and not rebuilt.
    perks->BuyPerk(&limited, true);
    pause->Open();
    world.Step();
    EXPECT_EQ(skills->transform().childCount(), 2);
    EXPECT_EQ(three->_starContainer->childCount(), 3) << "stars are made once";
    EXPECT_EQ(three->starImages()[2]->sprite().get(), filled);
}

// A switch 100 wide whose knob sits 10 from either edge, on the settings screen with three settings.
class SettingsFixture : public ::testing::Test {
protected:
    // Builds the screen with three switches and three stored settings, paired by index: 0 is
    // haptics, 1 is sounds and 2 is music. The screen is switched on after all pairs are wired.
    void SetUp() override {
        RegisterLevelsTypes();
        // The setting assets live on from test to test while their tests expect values that start
        // out false, so the stored preferences are cleared each time.
        engine::Prefs::DeleteAll();
        SceneObject& object = SceneObject::Create("Settings");
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        auto* group = object.AddComponent<engine::CanvasGroup>();
        auto* visibility = object.AddComponent<Corvane::CanvasGroupVisibility>();
        visibility->canvasGroup(engine::Ref<engine::CanvasGroup>(group));
        // Makes the screen itself appear without a fade; the slide of the switches has its own
        // timing.
        visibility->animationTime(0.0f);
        screen = object.AddComponent<SettingScreen>();
        screen->_canvasGropV = engine::Ref<Corvane::CanvasGroupVisibility>(visibility);
        std::vector<engine::ContentFile> files;
        // Each setting gets a different key, so that writing one cannot change the value stored
        // for another.
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Setting" + std::to_string(i);
            files.push_back({"settings/" + name + ".asset.json",
                             R"({"type": "PPrefBoolVariable", "fields": {"m_Key": ")" + name + R"("}})"});
        }
        // The asset database outlives a test within one process.
        if (engine::AssetDatabase::Load<PPrefBoolVariable>("settings/Setting0") == nullptr) {
            const auto report = engine::AssetDatabase::LoadFiles(std::move(files));
            ASSERT_TRUE(report.ok()) << (report.ok() ? std::string() : report.errors.front());
        }
        for (int i = 0; i < 3; ++i) {
            toggles[i] = &MakeToggle(object);
            settings[i] =
                engine::AssetDatabase::Load<PPrefBoolVariable>("settings/Setting" + std::to_string(i));
        }
        screen->_hapticSettingToggle = engine::Ref<ToggleButton>(toggles[0]);
        screen->_soundsSettingToggle = engine::Ref<ToggleButton>(toggles[1]);
        screen->_musicSettingToggle = engine::Ref<ToggleButton>(toggles[2]);
        screen->_hapticsSettingSO = engine::Ref<PPrefBoolVariable>(settings[0]);
        screen->_soundsSettingSO = engine::Ref<PPrefBoolVariable>(settings[1]);
        screen->_musicSettingSO = engine::Ref<PPrefBoolVariable>(settings[2]);
        object.SetActive(true);
    }

    // The sliding test stops time and does not start it again itself.
    void TearDown() override { engine::Time::timeScale(1.0f); }

    // Makes a switch whose knob positions follow from its size: with a width of 100 and an offset
    // of 10, the knob rests at 10 when off and at 100 - 10 = 90 when on.
    static ToggleButton& MakeToggle(SceneObject& parent) {
        SceneObject& object = SceneObject::Create("Toggle", &parent.transform());
        object.AddComponent<engine::RectTransform>()->sizeDelta({100.0f, 40.0f});
        auto* toggle = object.AddComponent<ToggleButton>();
        toggle->_backgroundImage = engine::Ref<engine::Image>(object.AddComponent<engine::Image>());
        toggle->_handleTransform = engine::Ref<engine::RectTransform>(
            SceneObject::Create("Knob", &object.transform()).AddComponent<engine::RectTransform>());
        toggle->_handleXOffset = 10.0f;
        return *toggle;
    }

    // Gives the knob's position along the switch, measured from its anchor, which is what the
    // slide changes.
    static float KnobX(const ToggleButton& toggle) { return toggle._handleTransform->anchoredPosition().x; }

    engine::testing::World world;
    SettingScreen* screen = nullptr;
    ToggleButton* toggles[3] = {};
    PPrefBoolVariable* settings[3] = {};
};

// No step comes between opening and the checks, so the knobs must jump to their places and not
// slide there. One setting is turned on beforehand, so that both end positions and both colours
// are covered.
TEST_F(SettingsFixture, OpeningShowsTheStoredValuesAtOnce) {
    settings[1]->value(true);
    screen->Open();
    EXPECT_FLOAT_EQ(KnobX(*toggles[0]), 10.0f);
    EXPECT_FLOAT_EQ(KnobX(*toggles[1]), 90.0f);
    EXPECT_EQ(toggles[1]->_backgroundImage->color(), toggles[1]->_onColor);
    EXPECT_EQ(toggles[2]->_backgroundImage->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(SettingsFixture, ASwitchWritesItsSettingOnlyWhileTheScreenIsOpen) {
    screen->Open();
    // The other setting is checked as well, to show that a switch writes to its own setting and
    // leaves its neighbour alone.
    toggles[2]->Toggle();
    EXPECT_TRUE(settings[2]->value());
    EXPECT_FALSE(settings[0]->value());
    screen->Close();
    // The switch was on and now moves to off, while the setting keeps its true. If closing left
    // the two connected, the setting would turn false here.
    toggles[2]->Toggle();
    EXPECT_TRUE(settings[2]->value()) << "closed: the switch moves, the setting stays";
    screen->Open();
    // Opening twice without closing must not upset the connection: a single press still has to
    // leave haptics on.
    screen->Open();
    toggles[0]->Toggle();
    EXPECT_TRUE(screen->GetHapticsSetting());
}

TEST_F(SettingsFixture, ASwitchSlidesOutQuadOnUnscaledTimeWhileTheGameIsPaused) {
    screen->Open();
    // With the scale at 0 no scaled time passes, so a knob that moves at all must be running on
    // unscaled time.
    engine::Time::timeScale(0.0f);
    toggles[0]->Toggle();
    world.Step(6); // 0.1 s of real time
    // One frame more or less would shift the knob by about 6 units at this point, so the tolerance
    // of 1.5 allows for rounding but not for a missed frame.
    const float half = KnobX(*toggles[0]);
    EXPECT_NEAR(half, 10.0f + 80.0f * 0.75f, 1.5f) << "out-quad at half time is three quarters";
    // Brings the total to 0.25 s, past the end of the slide, where the knob must rest exactly at
    // its end and not overshoot.
    world.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(KnobX(*toggles[0]), 90.0f);
    EXPECT_EQ(toggles[0]->_backgroundImage->color(), toggles[0]->_onColor);
}

// The start button with the overlay; the flags given before the first frame.
struct StartCase {
    const char* name;
    bool firstWon;
    bool secondDone;
    // The expected outcome: true when the first level is won and the second is not yet done.
    bool forced;
};

// Carries just the world; the overlay and the button are made in the test, after the flags of the
// case are set.
class MainStartTable : public ::testing::TestWithParam<StartCase> {
protected:
    engine::testing::World world;
};

// Follows the start button from its first frame to the press. Whether or not the highlight came
// up, pressing must leave the overlay hidden and ask for the gameplay scene.
TEST_P(MainStartTable, HighlightsTheStartAfterATenthBetweenTheTwoFirstLevels) {
    RegisterLevelsTypes();
    engine::Prefs::DeleteAll();
    // The flags are stored before the button's object is activated, so they are in place when it
    // decides whether to highlight.
    if (GetParam().firstWon) FTUEHelper::SetCompleted(FTUESaveKey::ForcePlayChapter_1);
    if (GetParam().secondDone) FTUEHelper::SetCompleted(FTUESaveKey::ForcePlayChapter_2);
    FTUEOverlayKit::Overlay overlay = FTUEOverlayKit::MakeOverlay();
    SceneObject::Create("LoadingCanvas").AddComponent<LoadingCanvas>();
    SceneObject& object = SceneObject::Create("Start");
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>();
    auto* main = object.AddComponent<MainUI>();
    main->startBtn = engine::Ref<engine::Button>(object.AddComponent<engine::Button>());
    main->startBtnFTUEImg = engine::Ref<engine::Image>(object.AddComponent<engine::Image>());
    object.SetActive(true);
    // The two waits lie on either side of the 0.1 s delay: 0.05 s is before it, and 0.05 + 0.1 =
    // 0.15 s is after it.
    world.StepSeconds(0.05);
    EXPECT_FALSE(overlay.shown()) << "not before the tenth";
    world.StepSeconds(0.1);
    EXPECT_EQ(overlay.shown(), GetParam().forced);
    if (GetParam().forced) {
        // The highlight here is the hand alone; the rest of the screen is not darkened.
        EXPECT_TRUE(overlay.handShown());
        EXPECT_FALSE(overlay.darkened());
    }
    main->startBtn->Press();
    world.Step();
    EXPECT_FALSE(overlay.shown());
    EXPECT_TRUE(AskedForScene(world, "Gameplay"));
}

// The rows follow a player's progress: nothing won, the first level won, both done. Only the
// middle one brings up the highlight.
INSTANTIATE_TEST_SUITE_P(
    Flags, MainStartTable,
    ::testing::Values(
        StartCase{.name = "FreshInstall", .firstWon = false, .secondDone = false, .forced = false},
        StartCase{.name = "FirstWon", .firstWon = true, .secondDone = false, .forced = true},
        StartCase{.name = "BothDone", .firstWon = true, .secondDone = true, .forced = false}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

} // namespace
