/*
 * Checks the smaller trophy road widgets one at a time: the reward, the open button, the list of
 * cards found in an arena and the arena banner. Each test stores a road and medals with LoadRoad,
 * adds a JSON template with LoadContent, spawns it and then feeds the widget through its Setup or
 * through events. Results are read from the spawned objects, looked up by name. Looks that change
 * over time need world steps before they can be read, and the fixtures clear the static event
 * handler after each test.
 */
#include "tests/support/TrophyRoadTestSupport.h"

#include "arena/trophyroad/OpenTrophyRoadButton.h"
#include "arena/trophyroad/TrophyRoadArenaBannerUI.h"
#include "arena/trophyroad/TrophyRoadEventCode.h"
#include "arena/trophyroad/TrophyRoadFoundInCardsTabUI.h"
#include "arena/trophyroad/TrophyRoadRewardUI.h"
#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefBoolVariable.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/RandomCardUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Corvane::PvP::TrophyRoad;
using persistence_test::Asset;
using trophy_road_test::SectionSpec;

namespace {

// The colours the reward is expected to take: red while locked, green when it can be claimed and
// blue once claimed. Grey is the tint on the card art of a locked reward.
const engine::Color k_Red{1, 0, 0, 1};
const engine::Color k_Green{0, 1, 0, 1};
const engine::Color k_Blue{0, 0, 1, 1};
const engine::Color k_Grey{0.5f, 0.5f, 0.5f, 1};

// The path goes without the file suffix: "r/Reward" finds the content added as
// r/Reward.template.json. That content has to be loaded before the call.
engine::SceneObject& Spawn(const std::string& path) {
    return engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>(path));
}

// Includes inactive objects, which the tests need for hidden parts such as the badge or the
// progress view. The first object with the name wins and must carry a T, so for names that repeat,
// such as "Name" in every card entry, the caller passes the entry itself as root.
template <class T> T& Find(engine::SceneObject& root, const std::string& name) {
    for (auto* transform : root.GetComponentsInChildren<engine::Transform>(true))
        if (transform->sceneObject().name() == name) return *transform->sceneObject().GetComponent<T>();
    throw std::runtime_error("no " + name);
}

// Fixture for one reward widget on a road whose two milestones differ in state: 60 medals unlock
// the one at 50 and leave the one at 500 locked. The hand flag is not preset here, so a claimable
// reward can bring up the hand.
class RewardWidget : public ::testing::Test {
protected:
    // One section: 50 (rewarded) and 500 (rewarded); the highest medals reach the first only.
    void SetUp() override {
        trophy_road_test::LoadRoad({{.arena = "Wood", .milestones = {{50.0f}, {500.0f}}}}, 60.0f, 60.0f);
        auto assets = trophy_road_test::WidgetAssets();
        // Wraps the shared reward object as a template of its own, so that it can be spawned
        // without a section around it.
        assets.push_back(
            {"r/Reward.template.json", R"({"object": )" + trophy_road_test::RewardObjectJson("w") + "}"});
        persistence_test::LoadContent(std::move(assets));
        generator = &trophy_road_test::AddGenerator();
        // Three amounts make the generator hand out three cards, which the look test finds again
        // as a single preview with a count of 3.
        generator->amounts = {50, 70, 20};
        // Runs after the content and the generator are in place, and before a test asks for the
        // road's sections.
        trophy_road_test::Road().Load();
    }
    void TearDown() override { Tessarine::Events::GameEventHandler::ClearAllActionEvents(); }

    // Spawns a new widget and binds it to a milestone of the first section: 0 is the unlocked one,
    // 1 the locked one. Widgets made for the same index share the milestone, so a claim through
    // one of them changes it for the others.
    TrophyRoadRewardUI& Make(int milestone) {
        engine::SceneObject& object = Spawn("r/Reward");
        auto& reward = *object.GetComponent<TrophyRoadRewardUI>();
        reward.Setup(
            trophy_road_test::Road().ArenaSections()[0]->milestones[static_cast<std::size_t>(milestone)]);
        return reward;
    }

    engine::testing::World world;
    // Filled in by SetUp and not owned; tests change its fields before calling Make to control
    // which cards a reward shows.
    TrophyRoadTest::Generator* generator = nullptr;
};

// Sets up one widget for each state and compares everything the state decides: control, caption,
// lock, colours, check mark and the side of the card preview.
TEST_F(RewardWidget, TheLookFollowsTheMilestone) {
    struct Case {
        const char* name;
        int milestone;
        bool claim;
        bool interactable;
        float caption;
        float lock;
        engine::Color background;
        engine::Color tint;
        bool check;
    };
    // The order counts. "unlocked" and "claimed" both use milestone 0 of the same road, and the
    // claim is not undone, so the claimed case has to come last.
    const Case cases[] = {
        {"locked", 1, false, false, 0.0f, 1.0f, k_Red, k_Grey, false},
        {"unlocked", 0, false, true, 1.0f, 0.0f, k_Green, engine::Color::white(), false},
        {"claimed", 0, true, false, 0.0f, 0.0f, k_Blue, engine::Color::white(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrophyRoadRewardUI& reward = Make(c.milestone);
        engine::SceneObject& root = reward.sceneObject();
        if (c.claim) reward.Claim();
        world.Step(1); // a look update of 0 s lands on its first tween step...
        EXPECT_EQ(Find<engine::Image>(root, "Bg").color(), c.background);
        world.Step(1); // ...and its routine goes on at the next frame

        EXPECT_EQ(root.GetComponent<engine::CanvasGroup>()->interactable(), c.interactable);
        EXPECT_FLOAT_EQ(Find<engine::RichText>(root, "Claim").transform().localScale().x, c.caption);
        EXPECT_FLOAT_EQ(Find<engine::Image>(root, "Lock").transform().localScale().x, c.lock);
        EXPECT_EQ(Find<engine::Image>(root, "Bg").color(), c.background);
        // The side image takes the background's red, green and blue but has an alpha of its own,
        // 0.5; the colour change must not overwrite it.
        EXPECT_EQ(Find<engine::Image>(root, "Left").color(),
                  (engine::Color{c.background.r, c.background.g, c.background.b, 0.5f}));
        EXPECT_EQ(Find<engine::Image>(root, "Check").enabled(), c.check);

        // Three Standard cards make one group: one preview, on the side the check mark says.
        ASSERT_EQ(reward.cardControllers().size(), 1u);
        auto& preview = *reward.cardControllers()[0];
        EXPECT_EQ(preview.GetComponent<TrophyRoadTest::Card>()->cardsAmount, 3);
        EXPECT_TRUE(preview.GetComponent<TrophyRoadTest::Card>()->inSummary);
        // A claimed reward shows its check mark and moves the preview to the right anchors;
        // otherwise the preview sits on the left.
        const auto& side = c.check ? reward.rightCardAnchors() : reward.leftCardAnchors();
        EXPECT_EQ(preview.transform().parent(), &side[0]->transform());
        EXPECT_FLOAT_EQ(preview.transform().localScale().x, 0.5f);
        // The tint reaches the card's art, grey for the locked case and white for the others,
        // while the icon below stays white in every case.
        EXPECT_EQ(Find<engine::Image>(preview.sceneObject(), "Art").color(), c.tint);
        EXPECT_EQ(Find<engine::Image>(preview.sceneObject(), "Icon").color(), engine::Color::white())
            << "an image under a label keeps its colour";
    }
}

TEST_F(RewardWidget, AnAnimatedUpdateMovesTowardsTheNewLook) {
    // Starts from the locked milestone and lets the first look settle for two frames, so that the
    // lock is at full scale before the animation begins.
    TrophyRoadRewardUI& reward = Make(1);
    world.Step(2);
    engine::Image& lock = Find<engine::Image>(reward.sceneObject(), "Lock");
    ASSERT_FLOAT_EQ(lock.transform().localScale().x, 1.0f);

    // Unlocks the milestone by its field and then requests the animation explicitly, so the
    // movement seen below comes from this one update.
    trophy_road_test::Milestones()[1]->unlocked = true;
    reward.CRUpdateUIAnimation();
    // Stops in the middle: the lock must be between 1 and 0, which an update that jumps to its end
    // would fail. At 0.55 s in all, the routine has to be finished and the control usable.
    world.StepSeconds(0.25);
    const float halfway = lock.transform().localScale().x;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    EXPECT_FALSE(reward.GetComponent<engine::CanvasGroup>()->interactable())
        << "the control works only once the look update ends";
    EXPECT_GT(reward.runningRoutineCount(), 0);
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(lock.transform().localScale().x, 0.0f);
    EXPECT_TRUE(reward.GetComponent<engine::CanvasGroup>()->interactable());
    EXPECT_EQ(reward.runningRoutineCount(), 0);
}

TEST_F(RewardWidget, TheHandShowsOnceAndGoesWithTheClaim) {
    // Milestone 0 can be claimed, which is the state in which the hand appears. Two frames let the
    // look update end first.
    TrophyRoadRewardUI& first = Make(0);
    world.Step(2);
    ASSERT_TRUE(first.handInstance());
    EXPECT_EQ(first.handInstance()->runtimeAnimatorController().get(),
              engine::AssetDatabase::Load<engine::AnimatorController>("r/HandController"));
    EXPECT_TRUE(engine::Prefs::GetInt("handShown") != 0);

    // The same claimable milestone again: the one thing that differs is the stored flag, which the
    // first widget has set.
    TrophyRoadRewardUI& second = Make(0);
    world.Step(2);
    EXPECT_FALSE(second.handInstance()) << "the hand is shown once per install";

    first.Claim();
    world.Step(2);
    EXPECT_FALSE(first.handInstance()) << "the claim takes the hand away";
}

TEST_F(RewardWidget, NoHandWhenTheFlagIsAlreadySet) {
    // Sets the flag through its variable asset before the widget exists, because the widget looks
    // at it while it prepares its first look.
    Asset<PPrefBoolVariable>("r/HandShown").value(true);
    TrophyRoadRewardUI& reward = Make(0);
    world.Step(2);
    // Shows that the reward can be claimed, so the hand is missing because of the flag and not
    // because the reward is locked.
    EXPECT_TRUE(reward.GetComponent<engine::CanvasGroup>()->interactable());
    EXPECT_FALSE(reward.handInstance());
}

// Covers rewards whose cards are not known yet: the preview then shows a random card with a count
// for each product item. Fractions of exactly one half tell the rounding modes apart: 2.5 gives 2
// and 3.5 gives 4, whereas rounding half up would give 3 for the first.
TEST_F(RewardWidget, RandomPreviewsRoundTheirCountsHalfToEven) {
    // Comes on top of the content loaded in SetUp; the chest used below is still from there. The
    // sword has a rarity module and the shield has none.
    persistence_test::LoadContent({
        {"r/Sword.asset.json", R"({"type": "TrophyRoadTest::Item", "fields": {"m_guid": "sword",
            "m_ItemModules": [{"$type": "RarityItemModule", "m_RarityType": "Epic"}]}})"},
        {"r/Shield.asset.json", R"({"type": "TrophyRoadTest::Item", "fields": {"m_guid": "shield"}})"},
    });
    auto& chest = Asset<ShopProductSO>("r/Chest");
    // The chest has to be filled before Make, since Setup already builds the previews from its
    // items.
    chest.generalItems.Add(engine::Ref<ItemSO>(Asset<ItemSO>("r/Sword")),
                           {.value = 2.5f, .originalValue = 0.0f});
    chest.generalItems.Add(engine::Ref<ItemSO>(Asset<ItemSO>("r/Shield")),
                           {.value = 3.5f, .originalValue = 0.0f});
    // Makes the generator deliver no cards, which turns the reward to its random previews.
    generator->none = true;

    TrophyRoadRewardUI& reward = Make(0);
    // Two items give two previews, and each side needs an anchor for both, because a claim would
    // move them across.
    ASSERT_EQ(reward.cardControllers().size(), 2u);
    ASSERT_EQ(reward.leftCardAnchors().size(), 2u);
    ASSERT_EQ(reward.rightCardAnchors().size(), 2u);
    std::vector<std::string> amounts;
    std::vector<RarityType> rarities;
    for (const auto& preview : reward.cardControllers()) {
        // The previews must be random cards here, not the card type that the look test finds.
        auto* card = preview->GetComponent<RandomCardUI>();
        ASSERT_NE(card, nullptr);
        amounts.push_back(card->amountText->text());
    }
    EXPECT_EQ(amounts, (std::vector<std::string>{"x2", "x4"}));

    // Starts with values that no expected result has, so the checks prove that both outputs were
    // written. The second call gets the first one's Epic and 2 and has to replace them with Common
    // and 4.
    RarityType rarity = RarityType::Legendary;
    int count = -1;
    EXPECT_TRUE(reward.TryGenerateRandomCardsInfo(
        {engine::Ref<ItemSO>(Asset<ItemSO>("r/Sword")), {2.5f, 0.0f}}, rarity, count));
    EXPECT_EQ(rarity, RarityType::Epic);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(reward.TryGenerateRandomCardsInfo(
        {engine::Ref<ItemSO>(Asset<ItemSO>("r/Shield")), {3.5f, 0.0f}}, rarity, count));
    EXPECT_EQ(rarity, RarityType::Common) << "an item without rarity counts as Common";
    EXPECT_EQ(count, 4);
}

// The open button: progress images, a medal text "Medals: {value}" and the badge around the count.
class OpenButton : public ::testing::Test {
protected:
    // Stores the road, adds the button's template and spawns it; arena names the player's current
    // arena. The button is given the count text but not the badge, which is the text's parent.
    // "{value}" in the medal text marks where the amount goes.
    void Load(const std::vector<SectionSpec>& sections, float medals, float highest,
              const std::string& arena) {
        trophy_road_test::LoadRoad(sections, medals, highest, arena);
        persistence_test::LoadContent(
            {{"r/Button.template.json", R"({"object": {"name": "Button", "components": [
            {"type": "engine::RectTransform"},
            {"type": "Corvane::PvP::TrophyRoad::OpenTrophyRoadButton", "fields": {
              "currentMedalsText": {"m_TextType": "RichText", "m_RichText": {"$ref": "medals"}},
              "currentProgressImage": {"$ref": "current"},
                "highestAchievedProgressImage": {"$ref": "highest"},
              "trophyRoadSO": {"$asset": "r/Road"}, "claimableCountText": {"$ref": "count"}}}],
            "children": [
              {"name": "Medals", "components": [{"type": "engine::RectTransform"},
                {"type": "engine::RichText", "id": "medals", "fields": {"m_Text": "Medals: {value}"}}]},
              {"name": "Current", "components": [{"type": "engine::RectTransform"},
                {"type": "engine::Image", "id": "current"}]},
              {"name": "Highest", "components": [{"type": "engine::RectTransform"},
                {"type": "engine::Image", "id": "highest"}]},
              {"name": "Badge", "components": [{"type": "engine::RectTransform"}], "children": [
                {"name": "Count", "components": [{"type": "engine::RectTransform"},
                    {"type": "engine::RichText", "id": "count"}]}]}]}})"}});
        // The road has to be loaded before the button is spawned, as the button reads its sections
        // and milestones.
        trophy_road_test::Road().Load();
        root = &Spawn("r/Button");
    }
    // The button listens for the closing of the road; without this, a button from a finished test
    // would still be called.
    void TearDown() override { Tessarine::Events::GameEventHandler::ClearAllActionEvents(); }

    engine::testing::World world;
    engine::SceneObject* root = nullptr;
};

TEST_F(OpenButton, TheBadgeFollowsTheClaimableCount) {
    // Four rewarded milestones at 100, 200, 300 and 400 on the first of two arenas.
    Load({{.arena = "Wood", .milestones = {{100.0f}, {200.0f}, {300.0f}, {400.0f}}},
          {.arena = "Stone", .requiredMedals = 1000.0f, .milestones = {}}},
         50.0f, 50.0f, "Wood");
    // The button refreshes itself a little after it appears, not at once, so the test waits past
    // that delay before reading it.
    world.StepSeconds(0.2);
    engine::SceneObject& badge = Find<engine::RectTransform>(*root, "Badge").sceneObject();
    EXPECT_FALSE(badge.activeSelf()) << "nothing to claim: 0";
    EXPECT_EQ(Find<engine::RichText>(*root, "Medals").text(), "Medals: 50");

    // 12500 current medals exceed Stone's 1000, so that bar is capped at 1 and the text is
    // shortened to 12.5K. The highest value, 350, gives 350 / 1000 = 0.35 and reaches the
    // milestones at 100, 200 and 300: three to claim.
    engine::Prefs::SetFloat("medals", 12500.0f);
    engine::Prefs::SetFloat("highestMedals", 350.0f);
    // Unlocking comes before the event: the badge counts milestones that are already unlocked, and
    // the closing of the road is what makes the button read them again.
    trophy_road_test::Road().TryUnlockMilestones(false);
    Tessarine::Events::GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed);
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(Find<engine::RichText>(*root, "Count").text(), "3");
    EXPECT_EQ(Find<engine::RichText>(*root, "Medals").text(), "Medals: 12.5K");
    EXPECT_FLOAT_EQ(Find<engine::Image>(*root, "Current").fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(Find<engine::Image>(*root, "Highest").fillAmount(), 0.35f);

    // With every milestone claimed the count falls to 0 and the badge has to hide again, not stay
    // with an old number.
    for (auto* milestone : trophy_road_test::Milestones())
        milestone->Claimed(true);
    Tessarine::Events::GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed);
    EXPECT_FALSE(badge.activeSelf());

    // 2000 medals cover all four milestones, so after their claims are taken back the count is 4.
    // This also shows that a badge once hidden still follows the event.
    engine::Prefs::SetFloat("highestMedals", 2000.0f);
    for (auto* milestone : trophy_road_test::Milestones())
        milestone->claimed = false;
    trophy_road_test::Road().TryUnlockMilestones(false);
    Tessarine::Events::GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed);
    EXPECT_TRUE(badge.activeSelf()) << "the badge comes back with a new claimable reward";
    EXPECT_EQ(Find<engine::RichText>(*root, "Count").text(), "4");
}

// Stone is the current and last arena, so there is no next requirement to measure progress
// against, and both bars have to end at 0.
TEST_F(OpenButton, ProgressIsEmptyOnTheLastSection) {
    Load(
        {{.arena = "Wood", .milestones = {}}, {.arena = "Stone", .requiredMedals = 100.0f, .milestones = {}}},
        50.0f, 50.0f, "Stone");
    // A value that the button would not produce here. It shows whether the button has written yet:
    // still 0.7 after 0.05 s, and 0 after 0.15 s.
    Find<engine::Image>(*root, "Current").fillAmount(0.7f);
    world.StepSeconds(0.05);
    EXPECT_FLOAT_EQ(Find<engine::Image>(*root, "Current").fillAmount(), 0.7f)
        << "not before 0.1 s and a frame";
    world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Find<engine::Image>(*root, "Current").fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(Find<engine::Image>(*root, "Highest").fillAmount(), 0.0f);
}

// The tab lists the items first found in its arena (an arena outside a tournament: index -1, so
// found-in arena 0) and, expanded, the progress to the next arena.
TEST(FoundInCardsTab, ListsTheArenasItemsAndExpandsWithProgress) {
    engine::testing::World world;
    // The progress runs from Wood's 100 to Stone's 300. 150 current medals give (150 - 100) / 200
    // = 0.25, and the highest 250 give (250 - 100) / 200 = 0.75.
    trophy_road_test::LoadRoad({{.arena = "Wood", .requiredMedals = 100.0f, .milestones = {}},
                                {.arena = "Stone", .requiredMedals = 300.0f, .milestones = {}}},
                               150.0f, 250.0f);
    // An item's display name is its guid followed by " shown", so the test can tell from a card's
    // text which item it stands for and that the name module was used.
    const auto item = [](const char* guid, int arena, bool unlocked) {
        return R"({"type": "TrophyRoadTest::Item", "fields": {"m_guid": ")" + std::string(guid) +
               R"(", "m_FoundInArena": )" + std::to_string(arena) +
               R"(, "m_ItemModules": [{"$type": "NameItemModule", "m_DisplayName": ")" + guid +
               R"( shown"}, {"$type": "UnlockableItemModule", "m_DefaultIsUnlocked": )" +
               (unlocked ? "true" : "false") + "}]}}";
    };
    // Prefixes the ids of the parts with the entry's id, for example entryTCheck, so that the
    // references stay within this entry. Check, More and Locked have no components of their own,
    // which is why the test looks them up by their Transform.
    const auto entry = [](const std::string& id) {
        return R"({"name": "Entry", "components": [{"type": "engine::RectTransform"},
            {"type": "Corvane::PvP::TrophyRoad::TrophyRoadFoundInCardUI", "id": ")" +
               id + R"(", "fields": {
              "checkmark": {"$ref": ")" +
               id + R"(Check"}, "expandContent": {"$ref": ")" + id + R"(More"},
              "nameText": {"$ref": ")" +
               id + R"(Name"}, "lockedView": {"$ref": ")" + id + R"(Locked"}}}],
            "children": [{"name": "Check", "id": ")" +
               id + R"(Check"}, {"name": "More", "id": ")" + id + R"(More"},
              {"name": "Locked", "id": ")" +
               id + R"(Locked"},
              {"name": "Name", "components": [{"type": "engine::RectTransform"},
                  {"type": "engine::RichText", "id": ")" +
               id + R"(Name"}]}]})";
    };
    // Three items separate the two conditions: the axe belongs to arena 1 and must be left out,
    // while the bow belongs to arena 0 but is locked, so it is listed without a check mark.
    persistence_test::LoadContent({
        {"r/Sword.asset.json", item("sword", 0, true)},
        {"r/Axe.asset.json", item("axe", 1, true)},
        {"r/Bow.asset.json", item("bow", 0, false)},
        {"r/Catalogue.asset.json", R"({"type": "TrophyRoadTest::Catalogue", "fields": {"m_InitialValue": [
            {"$asset": "r/Sword"}, {"$asset": "r/Axe"}, {"$asset": "r/Bow"}]}})"},
        {"r/Tab.template.json",
         R"({"object": {"name": "Tab", "components": [{"type": "engine::RectTransform"},
            {"type": "TrophyRoadTest::ItemTab", "fields": {"gachaItemManagerSOs": [{"$asset": "r/Catalogue"}],
              "arenaIndexText": {"$ref": "index"}, "foundInCardUIPrefab": {"$ref": "entryT"},
              "cardsContainer": {"$ref": "cards"}, "gridLayoutGroup": {"$ref": "grid"},
                "expandCellWidth": 300,
              "progressView": {"$ref": "progress"}, "currentFill": {"$ref": "currentFill"},
              "highestAchievedFill": {"$ref": "highestFill"}, "currentRequiredMedalsText": {"$ref": "from"},
              "nextRequiredMedalsText": {"$ref": "to"}}}],
            "children": [
              {"name": "Index", "components": [{"type": "engine::RectTransform"},
                {"type": "engine::RichText", "id": "index"}]},
              {"name": "Cards", "components": [{"type": "engine::RectTransform", "id": "cards"},
                {"type": "engine::GridLayoutGroup", "id": "grid", "fields": {"m_CellSize": [120, 80]}}]},
              {"name": "Progress", "id": "progress", "active": false, "children": [
                {"name": "CurrentFill", "components": [{"type": "engine::RectTransform"},
                  {"type": "engine::Image", "id": "currentFill"}]},
                {"name": "HighestFill", "components": [{"type": "engine::RectTransform"},
                  {"type": "engine::Image", "id": "highestFill"}]},
                {"name": "From", "components": [{"type": "engine::RectTransform"},
                  {"type": "engine::RichText", "id": "from"}]},
                {"name": "To", "components": [{"type": "engine::RectTransform"},
                  {"type": "engine::RichText", "id": "to"}]}]},
              {"name": "Templates", "active": false, "children": [)" +
             entry("entryT") + "]}]}}"},
    });
    engine::SceneObject& root = Spawn("r/Tab");
    auto& tab = *root.GetComponent<TrophyRoadTest::ItemTab>();
    const auto& sections = trophy_road_test::Road().ArenaSections();
    // The third argument is the section being shown and the last one the arena after it, which
    // supplies the upper end of the progress.
    tab.Setup(engine::Ref<TrophyRoadSO>(trophy_road_test::Road()), sections[0], sections[1]);

    // The arena's index is -1 here, and the tab shows and filters by index + 1, so 0.
    EXPECT_EQ(Find<engine::RichText>(root, "Index").text(), "0");
    ASSERT_EQ(tab.cardUIs().size(), 2u);
    std::vector<std::string> names;
    std::vector<bool> checks;
    // Looks inside each card's own object, because the entry prefab in the same template contains
    // children with the same names.
    for (const auto& card : tab.cardUIs()) {
        names.push_back(Find<engine::RichText>(card->sceneObject(), "Name").text());
        checks.push_back(Find<engine::Transform>(card->sceneObject(), "Check").sceneObject().activeSelf());
        EXPECT_FALSE(Find<engine::Transform>(card->sceneObject(), "More").sceneObject().activeSelf());
    }
    // The cards keep the order of the catalogue with the axe taken out.
    EXPECT_EQ(names, (std::vector<std::string>{"sword shown", "bow shown"}));
    EXPECT_EQ(checks, (std::vector<bool>{true, false}));

    // The lock view is switched separately from the check mark: the sword is unlocked as an item
    // and still gets the view when its arena is locked.
    tab.SetLocked(true);
    EXPECT_TRUE(
        Find<engine::Transform>(tab.cardUIs()[0]->sceneObject(), "Locked").sceneObject().activeSelf());
    tab.SetLocked(false);
    EXPECT_FALSE(
        Find<engine::Transform>(tab.cardUIs()[0]->sceneObject(), "Locked").sceneObject().activeSelf());

    auto& grid = Find<engine::GridLayoutGroup>(root, "Cards");
    tab.SetExpanding(true);
    // Expanding widens the cells from 120 to expandCellWidth, 300, and leaves their height at 80.
    EXPECT_EQ(grid.cellSize, engine::Vector2(300, 80));
    EXPECT_TRUE(Find<engine::Transform>(root, "Progress").sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(Find<engine::Image>(root, "CurrentFill").fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(Find<engine::Image>(root, "HighestFill").fillAmount(), 0.75f);
    EXPECT_EQ(Find<engine::RichText>(root, "From").text(), "100");
    EXPECT_EQ(Find<engine::RichText>(root, "To").text(), "300");
    // Every card opens with the tab; the second one is checked, so that a change to the first card
    // alone would not pass.
    EXPECT_TRUE(Find<engine::Transform>(tab.cardUIs()[1]->sceneObject(), "More").sceneObject().activeSelf());

    tab.SetExpanding(false);
    // Collapsing has to bring back the 120 from the template, so the original width must survive
    // the expansion.
    EXPECT_EQ(grid.cellSize, engine::Vector2(120, 80));
    EXPECT_FALSE(Find<engine::Transform>(root, "Progress").sceneObject().activeSelf());

    // Sets the same tab up a second time, now for the last arena with null as the next one.
    // Expanding is still allowed, but the progress view has to stay hidden since there is no upper
    // end to measure towards.
    tab.Setup(engine::Ref<TrophyRoadSO>(trophy_road_test::Road()), sections[1], nullptr);
    tab.SetExpanding(true);
    EXPECT_FALSE(Find<engine::Transform>(root, "Progress").sceneObject().activeSelf()) << "no next arena";
}

} // namespace

namespace {

// The banner shows the arena's number and the medals it takes; an arena without unlock module hides
// the amount's frame.
TEST(ArenaBanner, ShowsTheArenaAndItsMedals) {
    engine::testing::World world;
    // Wood is given no medal requirement and therefore has no unlock module; Stone takes 400
    // medals. The two stand for the two branches tested below.
    trophy_road_test::LoadRoad(
        {{.arena = "Wood", .milestones = {}}, {.arena = "Stone", .requiredMedals = 400.0f, .milestones = {}}},
        0.0f, 0.0f);
    persistence_test::LoadContent({{"r/Banner.template.json", R"({"object": {"name": "Banner", "components": [
        {"type": "engine::RectTransform"},
        {"type": "Corvane::PvP::TrophyRoad::TrophyRoadArenaBannerUI", "fields": {
          "arenaIndexText": {"$ref": "index"}, "requiredAmountText": {"$ref": "amount"}}}],
        "children": [
          {"name": "Index", "components": [{"type": "engine::RectTransform"},
            {"type": "engine::RichText", "id": "index"}]},
          {"name": "Frame", "components": [{"type": "engine::RectTransform"}], "children": [
            {"name": "Amount", "components": [{"type": "engine::RectTransform"},
                {"type": "engine::RichText", "id": "amount"}]}]}]}})"}});
    const auto& sections = trophy_road_test::Road().ArenaSections();
    struct Case {
        std::size_t section;
        const char* amount;
        bool frame;
    };
    // Each case spawns a banner of its own, so a frame hidden for one arena cannot influence the
    // other.
    for (const Case& c : {Case{1, "400", true}, Case{0, "", false}}) {
        SCOPED_TRACE(c.section);
        engine::SceneObject& root = Spawn("r/Banner");
        auto& banner = *root.GetComponent<TrophyRoadArenaBannerUI>();
        // The first argument is the height the banner has to take, checked on its rect in the next
        // line.
        banner.Setup(120.0f, sections[c.section]->arenaSO.get());
        EXPECT_FLOAT_EQ(root.GetComponent<engine::RectTransform>()->rect().height(), 120.0f);
        EXPECT_EQ(Find<engine::RichText>(root, "Index").text(), "0")
            << "an arena outside a tournament: -1 + 1";
        EXPECT_EQ(Find<engine::RichText>(root, "Amount").text(), c.amount);
        // The banner is given the amount text alone; the frame it shows or hides is that text's
        // parent.
        EXPECT_EQ(Find<engine::RectTransform>(root, "Frame").sceneObject().activeSelf(), c.frame);
    }
}

} // namespace
