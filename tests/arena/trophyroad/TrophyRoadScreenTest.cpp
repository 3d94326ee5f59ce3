/*
 * Builds a whole trophy road screen from JSON templates and checks how it reacts to medal changes.
 * A test first calls Build, which loads the road with its starting medals, loads the content and
 * runs one frame; it may then write new medals with SetMedals, raise the open, close or unpack
 * events, and step the world's clock to watch fills, scroll position and pointer. Medals live in
 * Prefs and listeners in a static event handler, outside the screen object, so TearDown drops the
 * listeners between tests. Expected heights follow from k_Road and its spacing of 100.
 */
#include "tests/support/TrophyRoadTestSupport.h"

#include "arena/trophyroad/TrophyRoadArenaSectionUI.h"
#include "arena/trophyroad/TrophyRoadEventCode.h"
#include "arena/trophyroad/TrophyRoadPointerUI.h"
#include "arena/trophyroad/TrophyRoadRewardUI.h"
#include "arena/trophyroad/TrophyRoadUI.h"
#include "core/events/GameEventHandler.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/object/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "gacha/UnpackEventCode.h"
#include "items/ItemSOExtensions.h"
#include "ui/widgets/ConfettiParticleUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Corvane::PvP::TrophyRoad;
using Tessarine::Events::GameEventHandler;
using trophy_road_test::SectionSpec;

namespace {

// Wood (no unlock module): 100 and 200 with rewards, 300 without; Stone (400 medals, locked): 500.
// With a spacing of 100, Wood's marks stand at 100 (0), 200 (100), 300 (200), 400 (300) and 500
// (Stone's 400): 500 high; Stone's at 100 (400) and 200 (500): 300 high, above Wood.
const std::vector<SectionSpec> k_Road = {
    {.arena = "Wood", .milestones = {{100.0f}, {200.0f}, {300.0f, false}}},
    {.arena = "Stone", .requiredMedals = 400.0f, .unlocked = false, .milestones = {{500.0f}}},
};

// Gives the JSON of a serialized event code, such as {"m_EventType": "UnpackEventCode",
// "m_EventCode": "OnUnpackDone"}. The arguments are pasted in unescaped, so they must not contain
// quotes.
std::string EventCode(const char* type, const char* value) {
    return R"({"m_EventType": ")" + std::string(type) + R"(", "m_EventCode": ")" + value + R"("})";
}

// The id is what a {"$ref": ...} elsewhere in the template points at. Whatever is passed as more
// lands right behind the RectTransform inside the components array, so it has to start with a
// comma; size is a JSON array, not a bare number.
std::string Rect(const std::string& name, const std::string& id, const std::string& more = "",
                 const std::string& size = "[100, 0]") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "engine::RectTransform", "id": ")" + id +
           R"(", "fields": {"m_SizeDelta": )" + size + "}}" + more + "]}";
}

// The section prefab, spliced into ScreenJson. Its ids share one template with those of the
// screen, so a new id here must not repeat one used there.
std::string SectionJson() {
    const auto image = [](const std::string& name, const std::string& id) {
        return R"({"name": ")" + name +
               R"(", "components": [{"type": "engine::RectTransform", "fields": {"m_SizeDelta": [20, 0]}},
            {"type": "engine::Image", "id": ")" +
               id + R"("}]})";
    };
    // The numbers here drive the expectations: spacing 100 places the marks, and expandTabWidth
    // 300 against the Tab's own width of 120 lets the expansion test tell both states apart. The
    // mark, reward and upcoming label are prefabs kept under inactive objects, so that the
    // originals do not appear beside their copies.
    return R"({"name": "Section", "components": [{"type": "engine::RectTransform",
        "fields": {"m_SizeDelta": [400, 0]}},
        {"type": "Corvane::PvP::TrophyRoad::TrophyRoadArenaSectionUI", "id": "section", "fields": {
          "spacing": 100, "rewardUIPrefab": {"$ref": "w"},
            "upcomingContentLabelPrefab": {"$ref": "upcomingT"},
          "milestoneBase": {"$ref": "markT"}, "pointerAnchor": {"$ref": "anchor"},
          "fillBackground": {"fillImage": {"$ref": "track"}},
            "currentfill": {"fillImage": {"$ref": "current"}},
          "highestAchievedFill": {"fillImage": {"$ref": "highest"}}, "expandableTab": {"$ref": "tab"},
          "expandTabWidth": 300, "shrinkTrigger": {"$ref": "shrink"}, "darkLayer": {"$ref": "dark"}}}],
        "children": [
          {"name": "Marks", "components": [{"type": "engine::RectTransform"}], "children": [
            {"name": "Mark", "active": false, "components": [{"type": "engine::RectTransform",
              "id": "markT"}],
             "children": [{"name": "Amount", "components": [{"type": "engine::RectTransform"},
               {"type": "engine::RichText"}]}]}]},
          )" +
           Rect("Anchor", "anchor") + ", " + image("Track", "track") + ", " + image("Current", "current") +
           ", " + image("Highest", "highest") + ", " + Rect("Tab", "tab", "", "[120, 50]") + ", " +
           image("Shrink", "shrink") + ", " + image("Dark", "dark") + R"(,
          {"name": "Templates", "active": false, "children": [)" +
           trophy_road_test::RewardObjectJson("w") + ", " + Rect("Upcoming", "upcomingT") + "]}]}";
}

// The full screen: a viewport 400 wide and 600 high, the pointer, the confetti and the section
// prefab under inactive Templates. The 600 returns in the scroll expectations. Inertia starts as
// false, so a test that reads true after opening knows the screen switched it on.
std::string ScreenJson() {
    return R"({"object": {"name": "Screen", "components": [{"type": "engine::RectTransform"},
        {"type": "engine::CanvasGroup", "id": "group"},
        {"type": "Corvane::PvP::TrophyRoad::TrophyRoadUI", "fields": {
          "trophyRoadOpenedEventCode": )" +
           EventCode("Corvane::PvP::TrophyRoad::TrophyRoadEventCode", "OnTrophyRoadOpened") +
           R"(, "trophyRoadClosedEventCode": )" +
           EventCode("Corvane::PvP::TrophyRoad::TrophyRoadEventCode", "OnTrophyRoadClosed") +
           R"(, "unpackStartEventCode": )" + EventCode("UnpackEventCode", "OnUnpackStart") +
           R"(, "unpackDoneEventCode": )" + EventCode("UnpackEventCode", "OnUnpackDone") + R"(,
          "trophyRoadSO": {"$asset": "r/Road"}, "canvasGroup": {"$ref": "group"},
            "arenaSectionUIPrefab": {"$ref": "section"},
          "scrollRect": {"$ref": "scroll"}, "scrollViewContent": {"$ref": "content"},
            "pointerUI": {"$ref": "pointer"}}}],
        "children": [
          {"name": "Viewport", "components": [{"type": "engine::RectTransform",
            "fields": {"m_SizeDelta": [400, 600]}},
            {"type": "engine::ScrollRect", "id": "scroll", "fields": {"m_Content": {"$ref": "content"},
              "m_Inertia": false}}],
           "children": [)" +
           Rect("Content", "content", "", "[400, 0]") + R"(]},
          {"name": "Pointer", "components": [{"type": "engine::RectTransform"},
            {"type": "Corvane::PvP::TrophyRoad::TrophyRoadPointerUI", "id": "pointer", "fields": {
              "trophyRoadSO": {"$asset": "r/Road"}, "medalsAmountText": {"$ref": "amount"},
                "background": {"$ref": "back"},
              "showingTextTime": 2}}],
           "children": [)" +
           Rect("Back", "back", "", "[50, 30]") +
           R"(, {"name": "Amount", "components": [{"type": "engine::RectTransform"},
              {"type": "engine::RichText", "id": "amount"}]}]},
          {"name": "Confetti", "components": [{"type": "engine::ParticleSystem", "id": "fx"},
            {"type": "ConfettiParticleUI", "fields": {"confettiFX": {"$ref": "fx"}}}]},
          {"name": "Templates", "active": false, "children": [)" +
           SectionJson() + "]}]}}";
}

// Searches inactive objects too and returns the first match, so the caller passes the narrowest
// parent it can: each section has its own "Tab".
engine::RectTransform& Named(const engine::Component& within, const std::string& name) {
    for (auto* rect : within.GetComponentsInChildren<engine::RectTransform>(true))
        if (rect->sceneObject().name() == name) return *rect;
    // A wrong name ends the test with that name in the message instead of handing back a null
    // reference.
    throw std::runtime_error("no " + name);
}

// Fixture that owns the world and drives the screen the way the game does, through events. Build
// has to run before any helper that reads the screen, because root and screen are null until then.
class TrophyRoadScreen : public ::testing::Test {
protected:
    // Loads the road with the player's medals at launch and builds the screen (its first frame).
    void Build(float medals, float highest, const std::vector<SectionSpec>& sections = k_Road) {
        // The order matters: the road and all content have to be in place before the template is
        // instantiated, since its fields refer to assets such as r/Road.
        engine::RegisterRenderTypes();
        trophy_road_test::LoadRoad(sections, medals, highest);
        auto assets = trophy_road_test::WidgetAssets();
        assets.push_back({"r/Screen.template.json", ScreenJson()});
        persistence_test::LoadContent(std::move(assets));
        // Marks the hand hint as already shown, so that claimable rewards in these tests do not
        // bring it up.
        engine::Prefs::SetInt("handShown", 1);
        trophy_road_test::AddGenerator();
        trophy_road_test::Road().Load();
        root = &engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("r/Screen"));
        screen = root->GetComponentInChildren<TrophyRoadUI>();
        world.Step(1);
    }
    // The handler is static and outlives the fixture; a listener left in it would still be called
    // by the next test, after its screen is gone.
    void TearDown() override { GameEventHandler::ClearAllActionEvents(); }

    // Writes the stored medals without raising an event. Tests call it between Build and Open or
    // Close to play a match that ended while the screen was hidden.
    static void SetMedals(float medals, float highest) {
        engine::Prefs::SetFloat("medals", medals);
        engine::Prefs::SetFloat("highestMedals", highest);
    }
    // Invoke runs the listeners before it returns, so visibility and interactability can be
    // checked right after Open or Close without a world step.
    static void Open() { GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened); }
    static void Close() { GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed); }

    TrophyRoadArenaSectionUI& Section(std::size_t i) const { return *screen->sectionUIs().at(i); }
    float Highest(std::size_t i) const { return Section(i).HighestAchievedFill().Height(); }
    float Current(std::size_t i) const { return Section(i).CurrentFill().Height(); }
    bool Interactable() const { return root->GetComponent<engine::CanvasGroup>()->interactable(); }
    engine::RectTransform& Content() const {
        return *root->GetComponentInChildren<engine::ScrollRect>()->content;
    }
    bool Inertia() const { return root->GetComponentInChildren<engine::ScrollRect>()->inertia; }

    // Owned by the fixture and so alive for the whole test; root and screen below are plain
    // pointers that own nothing.
    engine::testing::World world;
    engine::SceneObject* root = nullptr;
    TrophyRoadUI* screen = nullptr;
};

TEST_F(TrophyRoadScreen, SectionsStackTheirMarksAndFills) {
    Build(0.0f, 0.0f);
    ASSERT_EQ(screen->sectionUIs().size(), 2u);
    // Wood has five marks 100 apart, so 500. Stone has two marks, at 100 and 200, and another 100
    // above the last because no arena follows. Stone starts where Wood ends, and the content is
    // the sum, 800.
    EXPECT_FLOAT_EQ(Section(0).Height(), 500.0f);
    EXPECT_FLOAT_EQ(Section(1).Height(), 300.0f);
    EXPECT_FLOAT_EQ(Section(0).PosY(), 0.0f);
    EXPECT_FLOAT_EQ(Section(1).PosY(), 500.0f);
    EXPECT_FLOAT_EQ(Content().rect().height(), 800.0f);

    struct Mark {
        float y;
        float amount;
        bool reward;
    };
    // A section opens with a base mark at its own medal requirement and, if another arena follows,
    // closes with a mark at that arena's requirement. Both come without a reward, so milestone i
    // of a section is found at index i + 1.
    const std::vector<std::vector<Mark>> marks = {
        {{100, 0, false}, {200, 100, true}, {300, 200, true}, {400, 300, false}, {500, 400, false}},
        {{100, 400, false}, {200, 500, true}},
    };
    for (std::size_t s = 0; s < marks.size(); ++s) {
        SCOPED_TRACE(s);
        const auto& made = Section(s).milestoneUIs();
        ASSERT_EQ(made.size(), marks[s].size());
        for (std::size_t m = 0; m < made.size(); ++m) {
            EXPECT_FLOAT_EQ(made[m].PosY(), marks[s][m].y);
            EXPECT_FLOAT_EQ(made[m].RequiredAmount(), marks[s][m].amount);
            EXPECT_EQ(static_cast<bool>(made[m].rewardUI), marks[s][m].reward);
        }
    }
    // Labels are children of the marks. Comparing the start of the name accepts a suffix on the
    // instance's name.
    int labels = 0;
    for (const auto& mark : Section(0).milestoneUIs())
        for (auto* child : mark.rectTransform->transform().children())
            if (child->sceneObject().name().starts_with("Upcoming")) ++labels;
    EXPECT_EQ(labels, 1) << "the last milestone without reward gets the upcoming label";
    EXPECT_FALSE(Section(0).IsDarkLayerEnabled());
    EXPECT_TRUE(Section(1).IsDarkLayerEnabled()) << "Stone is locked";

    struct Fill {
        std::size_t section;
        float medals;
        float height;
    };
    // Between two marks the height is interpolated: 250 medals lie halfway between 200 (at 300)
    // and 300 (at 400), so 350. Values outside the section are clamped: 450 and 9999 fill Wood to
    // 500, and 0 leaves Stone at its base mark, 100. Reaching Stone's last milestone, 500, jumps
    // past its mark at 200 to the full 300.
    const Fill fills[] = {
        {0, 0.0f, 100.0f},   {0, 50.0f, 150.0f},  {0, 100.0f, 200.0f},  {0, 250.0f, 350.0f},
        {0, 300.0f, 400.0f}, {0, 450.0f, 500.0f}, {0, 9999.0f, 500.0f}, {1, 0.0f, 100.0f},
        {1, 450.0f, 150.0f}, {1, 500.0f, 300.0f},
    };
    for (const Fill& f : fills) {
        SCOPED_TRACE(f.medals);
        EXPECT_FLOAT_EQ(Section(f.section).GetFillHeightFromMedals(f.medals), f.height);
    }
    EXPECT_FLOAT_EQ(Current(0), 100.0f) << "with no medals the fill stands at the base mark";
    EXPECT_EQ(screen->currentSectionUI().get(), &Section(0));
}

TEST_F(TrophyRoadScreen, OpeningWithUnchangedMedalsAnimatesNothing) {
    Build(150.0f, 150.0f);
    EXPECT_FALSE(screen->isVisible());
    Open();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(Interactable()) << "nothing to animate";
    EXPECT_FLOAT_EQ(Current(0), 250.0f);
    // Centres the fill's end in the viewport: section bottom 0, fill 250 for 150 medals, plus half
    // of the 600 high viewport, gives 600 - 550 = 50.
    EXPECT_FLOAT_EQ(Content().anchoredPosition().y, 600.0f - (0.0f + 250.0f + 300.0f));
    EXPECT_TRUE(Inertia());
    auto& pointer = *root->GetComponentInChildren<TrophyRoadPointerUI>();
    EXPECT_EQ(pointer.Anchor().get(), &Section(0).PointerAnchor()->transform());
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(pointer.transform().localScale().x, 1.0f);
    EXPECT_TRUE(pointer.isShowing()) << "shown with its amount";
    // The test is now 2.7 s past the opening, beyond the 2 s of showingTextTime set in the
    // template.
    world.StepSeconds(2.1);
    EXPECT_FALSE(pointer.isShowing()) << "the amount goes after showingTextTime";
}

TEST_F(TrophyRoadScreen, ARisingFillPausesOnlyAtTheFirstRewardItPasses) {
    // From 50 to 250 medals the fill rises from 150 to 350 and passes two rewards, at heights 200
    // (100 medals) and 300 (200 medals).
    Build(50.0f, 50.0f);
    SetMedals(250.0f, 250.0f);
    Open();
    EXPECT_FALSE(Interactable());
    EXPECT_FLOAT_EQ(TrophyRoadUI::lastOpenCurrentMedals(), 250.0f);
    // Index 1 is the mark for 100 medals; index 0 is the base mark, which has no reward.
    auto& firstReward = *Section(0).milestoneUIs()[1].rewardUI;
    world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Highest(0), 200.0f) << "stopped at the first reward";
    EXPECT_GT(firstReward.runningRoutineCount(), 0) << "while the reward updates its look";
    EXPECT_FLOAT_EQ(Current(0), 150.0f) << "current fills wait for the highest fills";
    world.StepSeconds(0.5);
    EXPECT_GT(Highest(0), 200.0f);
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Highest(0), 350.0f) << "the second reward does not pause it";
    EXPECT_LT(Current(0), 350.0f);
    EXPECT_FALSE(Interactable());
    // By 3.8 s both stages are over: first the highest fill, then the current fill. Control
    // returns to the player after the second one.
    world.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(Current(0), 350.0f);
    EXPECT_TRUE(Interactable());
}

TEST_F(TrophyRoadScreen, ALossAnimatesFromTheTopDown) {
    Build(600.0f, 600.0f);
    EXPECT_EQ(screen->currentSectionUI().get(), &Section(1)) << "every current fill is full: the last";
    // The highest medals stay at 600, so this is a loss: the current fills alone have to move,
    // Stone from 300 to its base 100 and Wood from 500 to 250.
    SetMedals(150.0f, 600.0f);
    Open();
    // The current section changes at once on opening, before the fills have moved.
    EXPECT_EQ(screen->currentSectionUI().get(), &Section(0));
    world.StepSeconds(0.5);
    EXPECT_LT(Current(1), 300.0f) << "the top section first";
    EXPECT_FLOAT_EQ(Current(0), 500.0f);
    world.StepSeconds(1.8);
    EXPECT_FLOAT_EQ(Current(1), 100.0f);
    EXPECT_FLOAT_EQ(Current(0), 250.0f);
    auto& pointer = *root->GetComponentInChildren<TrophyRoadPointerUI>();
    EXPECT_EQ(pointer.Anchor().get(), &Section(0).PointerAnchor()->transform()) << "the lowest section";
}

TEST_F(TrophyRoadScreen, ANewlyUnlockedArenaGetsConfettiAndAPauseFirst) {
    Build(300.0f, 300.0f);
    ASSERT_TRUE(Section(1).IsDarkLayerEnabled());
    // Unlocks Stone after the screen was built with it locked, so the change is waiting to be
    // presented when the screen opens.
    ItemSOExtensions::TryUnlockIgnoreRequirement(*Section(1).section()->arenaSO, false, false);
    SetMedals(550.0f, 550.0f);
    Open();
    auto& confetti = *root->GetComponentInChildren<engine::ParticleSystem>();
    world.StepSeconds(1.1); // Wood's fill rises first
    EXPECT_FLOAT_EQ(Highest(0), 500.0f);
    EXPECT_FALSE(Section(1).IsDarkLayerEnabled());
    EXPECT_TRUE(confetti.isPlaying());
    // At 1.9 s Stone's fill still rests on its base mark; at 2.3 s, below, it has left it. The
    // pause therefore ends between the two checks.
    world.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(Highest(1), 100.0f) << "a second of confetti before the fill moves";
    world.StepSeconds(0.4);
    EXPECT_GT(Highest(1), 100.0f);
}

TEST_F(TrophyRoadScreen, ExpandingSnapsTheSectionTopAndStopsInertia) {
    Build(0.0f, 0.0f);
    Open();
    EXPECT_TRUE(Inertia());
    engine::RectTransform& tab = Named(Section(1), "Tab");
    EXPECT_FLOAT_EQ(tab.rect().width(), 120.0f);
    Section(1).Expand();
    EXPECT_TRUE(Section(1).isExpanding());
    EXPECT_FLOAT_EQ(tab.rect().width(), 300.0f);
    EXPECT_FALSE(Inertia());
    // Stone's top is at 500 + 300 = 800, and the snap aligns it with the top of the 600 high
    // viewport: -200.
    EXPECT_FLOAT_EQ(Content().anchoredPosition().y, 600.0f - 800.0f);
    Section(1).Shrink();
    EXPECT_FALSE(Section(1).isExpanding());
    EXPECT_FLOAT_EQ(tab.rect().width(), 120.0f);
    EXPECT_TRUE(Inertia());
    // Leaves Wood expanded on purpose, so that the close has something to shrink.
    Section(0).Expand();
    Close();
    EXPECT_FALSE(Section(0).isExpanding()) << "closing shrinks every section";
    EXPECT_FALSE(Inertia());
}

TEST_F(TrophyRoadScreen, CloseWhileHiddenAndOpenWhileVisibleDoNothing) {
    Build(100.0f, 100.0f);
    // Closing switches inertia off, so setting it to true by hand makes an unwanted close visible.
    root->GetComponentInChildren<engine::ScrollRect>()->inertia = true;
    Close();
    EXPECT_TRUE(Inertia()) << "a close while hidden changes nothing";
    Open();
    // Changes the medals between the two opens; had the second open been handled, the recorded
    // value would be 200 instead of 100.
    SetMedals(200.0f, 200.0f);
    Open();
    EXPECT_FLOAT_EQ(TrophyRoadUI::lastOpenCurrentMedals(), 100.0f) << "a second open is ignored";
    Close();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FLOAT_EQ(root->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Current(0), 300.0f) << "closing sets the fills to today's medals";
}

TEST_F(TrophyRoadScreen, AClaimClosesTheScreenAndTheUnpackingsEndReopensIt) {
    Build(150.0f, 150.0f);
    Open();
    world.Step(2);
    // The first milestone of the road, for 100 medals. Its widget is at index 1 of Wood's marks,
    // behind the base mark, which is why the claim below uses that index.
    auto* milestone = trophy_road_test::Milestones()[0];
    std::vector<bool> visibleWhenRequested;
    std::vector<bool> claimedWhenRequested;
    // Records the state at the moment the unpacking is requested. Looking after Claim returns
    // would not show the order: close the screen, request the cards, then mark the milestone as
    // claimed.
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, [&](const Tessarine::Events::Payload&) {
        visibleWhenRequested.push_back(screen->isVisible());
        claimedWhenRequested.push_back(milestone->Claimed());
    });
    Section(0).milestoneUIs()[1].rewardUI->Claim();
    EXPECT_EQ(visibleWhenRequested, std::vector<bool>{false}) << "the screen closes before the cards show";
    EXPECT_EQ(claimedWhenRequested, std::vector<bool>{false});
    EXPECT_TRUE(milestone->Claimed());
    EXPECT_FALSE(screen->isVisible());

    // The first end of unpacking reopens the screen. After a manual close, the same event a second
    // time has to leave it hidden.
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone, {engine::Boxed()});
    EXPECT_TRUE(screen->isVisible());
    Close();
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone, {engine::Boxed()});
    EXPECT_FALSE(screen->isVisible()) << "the reopening listens for one unpacking only";
}

TEST_F(TrophyRoadScreen, AnEmptyRoadBuildsNothingAndStaysHidden) {
    // The empty list replaces k_Road, so there is no section to choose as the current one; opening
    // must cope with that and keep the screen transparent.
    Build(0.0f, 0.0f, {});
    EXPECT_TRUE(screen->sectionUIs().empty());
    EXPECT_FLOAT_EQ(root->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    Open();
    world.Step(2);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FLOAT_EQ(root->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
}

} // namespace
