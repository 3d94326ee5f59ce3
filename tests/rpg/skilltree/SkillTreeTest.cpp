/*
 * Tests the skill tree from its data up to the node widget: walking and searching a tree, claiming
 * nodes, and the popup that offers a claim. SetUp only registers types; each test calls Load
 * first, which builds the assets, adds the test's extra files and fills store and tree. Balances
 * are then set directly on coins and gems, and results are read from the won effects, the log of
 * currency changes and the saved preferences. Widget tests also build a rig around one node, and
 * some of them share static events or numbering that must be cleared or released.
 */
#include "live/LiveTypes.h"
#include "tests/support/SkillTreeTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/storage/Prefs.h"
#include "items/ItemSOExtensions.h"
#include "items/UnlockableItemModule.h"
#include "items/requirements/Requirement_RewardedAd.h"
#include "rpg/skilltree/SkillTreeBranchBasedSO.h"
#include "rpg/skilltree/SkillTreeNodeRewardModule.h"
#include "rpg/skilltree/SkillTreeSectionBasedSO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace skilltree_test;
using economy_test::Change;

// Section 0: Coin (100 coins, Attack Up), Multi (60 + 60 coins and 5 gems, Regen).
// Section 1, locked behind 50 gems: Video (two videos, Attack Up), Free (Regen).
// Or (10 coins or nothing, Attack Up) belongs to no tree.
class SkillTreeTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        economy_test::EconomyTest::SetUp();
        RegisterRpgTypes();
        RegisterLiveTypes();
    }

    // Extra files join the same list before the single LoadEconomy call, so they can refer to the
    // nodes defined here, as the branch tree does.
    void Load(std::vector<engine::ContentFile> extra = {}) {
        auto files = EffectFiles();
        files.push_back(NodeFile("Coin", CoinPrice(100), "AtkUp"));
        // Two leaves of the same currency make this price a real test of summing: 100 coins cover
        // either 60 but not the 120 that both need.
        files.push_back(
            NodeFile("Multi",
                     R"({"$type": "CompositeRequirement", "m_Operator": "And", "m_Requirements": [)" +
                         CoinPrice(60) + ", " + CoinPrice(60) + ", " + CoinPrice(5, "Premium") + "]}",
                     "Regen"));
        files.push_back(
            NodeFile("Video", R"({"$type": "Requirement_RewardedAd", "m_RequiredRewardedAd": 2})", "AtkUp"));
        files.push_back(NodeFile("Free", R"({"$type": "Requirement_Empty"})", "Regen"));
        files.push_back(
            NodeFile("Or",
                     R"({"$type": "CompositeRequirement", "m_Operator": "Or", "m_Requirements": [)" +
                         CoinPrice(10) + R"(, {"$type": "Requirement_Empty"}]})",
                     "AtkUp"));
        files.push_back(
            {"st/Tree.asset.json", R"({"type": "Corvane::RPG::SkillTreeSectionBasedSO", "fields": {
            "_rvLocation": "RVFreeMoneyMainScreen", "_sections": [
                {"NodeSOs": [{"$asset": "st/Coin"}, {"$asset": "st/Multi"}]},
                {"UnlockRequirement": )" +
                                       CoinPrice(50, "Premium") + R"(,
                 "NodeSOs": [{"$asset": "st/Video"}, {"$asset": "st/Free"}]}]}})"});
        files.insert(files.end(), extra.begin(), extra.end());
        LoadEconomy(std::move(files));
        store = &persistence_test::Asset<PersistentCombatEffectsSO>("st/Store");
        store->Load();
        tree = &persistence_test::Asset<SkillTreeSectionBasedSO>("st/Tree");
        // The video price counts the node's own videos.
        for (const char* name : {"Video"}) {
            // The JSON of Video gives only the number of videos, so the item whose count is
            // compared has to be set in code before a search or claim reads the price.
            auto video = ItemSOExtensions::GetUnlockRequirement<Requirement_RewardedAd>(Node(name));
            video->itemSO(engine::Ref<ItemSO>(&Node(name)));
        }
    }

    static SkillTreeNodeSO& Node(const std::string& name) {
        return persistence_test::Asset<SkillTreeNodeSO>("st/" + name);
    }
    // The names come out in the order of the stored list. An empty entry shows up as "none" and
    // makes a comparison fail visibly instead of crashing.
    std::vector<std::string> Won() const {
        std::vector<std::string> names;
        for (const auto& effect : *store->persistentEffectsList())
            names.push_back(effect ? effect->name() : "none");
        return names;
    }
    // Keeps null entries as "null", because a branch tree can yield them and their position in the
    // walk is checked.
    static std::vector<std::string> Walk(const SkillTreeSO& walked) {
        std::vector<std::string> names;
        for (const SkillTreeNodeSO* node : walked.GetAllNodes())
            names.push_back(node != nullptr ? node->name() : "null");
        return names;
    }
    // Flattens the log to one string, so kind, currency, amount, location, item and order are
    // compared at once. Claiming Coin gives "spend Standard 100 None Coin;". Amounts are cut to
    // whole numbers, so a fraction would not show.
    static std::string Spends(const std::vector<Change>& changes) {
        std::string text;
        for (const auto& c : changes)
            text += c.kind + " " + engine::EnumText(c.type) + " " +
                    std::to_string(static_cast<int>(c.amount)) + " " + engine::EnumText(c.location) + " " +
                    c.itemId + ";";
        return text;
    }

    PersistentCombatEffectsSO* store = nullptr;
    SkillTreeSectionBasedSO* tree = nullptr;
};

// --- trees ----------------------------------------------------------------------------------------

TEST_F(SkillTreeTest, SectionTreeWalksSectionsInOrderAndStampsItsVideoPlacement) {
    Load();
    EXPECT_EQ(Walk(*tree), (std::vector<std::string>{"Coin", "Multi", "Video", "Free"}));
    EXPECT_EQ(Node("Coin").RVLocation(), AdsLocation::RVFreeMoneyMainScreen);
    EXPECT_EQ(Node("Free").RVLocation(), AdsLocation::RVFreeMoneyMainScreen);
    EXPECT_EQ(Node("Or").RVLocation(), AdsLocation::None) << "in no tree";
    // The tree file gives its sections no id. Section 0 answers with the id of its first node,
    // Coin.
    EXPECT_EQ(tree->Sections()[0].Id(), "n-Coin");
    EXPECT_TRUE(tree->Sections()[0].IsUnlocked()) << "no requirement";
    EXPECT_FALSE(tree->Sections()[1].IsUnlocked());
    // The requirement is met by holding the gems; nothing is spent to open the section.
    gems->value(50.0f);
    EXPECT_TRUE(tree->Sections()[1].IsUnlocked());
}

TEST_F(SkillTreeTest, SearchesNeverLookPastTheFirstUnclaimedNode) {
    Load();
    // Coin is unaffordable while Free, later, could be claimed.
    EXPECT_EQ(tree->GetFirstNotClaimedNode(), &Node("Coin"));
    EXPECT_EQ(tree->GetFirstClaimableNode(), nullptr);
    coins->value(100.0f);
    EXPECT_EQ(tree->GetFirstClaimableNode(), &Node("Coin"));
    ASSERT_TRUE(Node("Coin").Claim());
    // Exactly the price of Multi: 60 + 60 coins and 5 gems. The claim uses up the gems, so section
    // 1 stays locked for the rest of the test.
    coins->value(120.0f);
    gems->value(5.0f);
    ASSERT_TRUE(Node("Multi").Claim());
    // Section 1 is locked (no 50 gems) yet its first node's own price decides.
    EXPECT_EQ(tree->GetFirstNotClaimedNode(), &Node("Video"));
    EXPECT_EQ(tree->GetFirstClaimableNode(), nullptr) << "no video watched yet";
    ItemSOExtensions::UpdateRVWatched(Node("Video"), 2);
    EXPECT_EQ(tree->GetFirstClaimableNode(), &Node("Video"));
    EXPECT_FALSE(tree->CheckAllNodesClaimed());
    // Claims do not ask for the section either: both nodes of section 1 are claimed while it is
    // locked.
    ASSERT_TRUE(Node("Video").Claim());
    ASSERT_TRUE(Node("Free").Claim());
    EXPECT_TRUE(tree->CheckAllNodesClaimed());
    EXPECT_EQ(tree->GetFirstNotClaimedNode(), nullptr);
    EXPECT_EQ(tree->GetFirstClaimableNode(), nullptr);
}

TEST_F(SkillTreeTest, EmptyTreesHaveNothingToOffer) {
    Load();
    // Base pointers put both kinds of tree through the same calls. With no nodes, both searches
    // return null and the check for all claimed holds trivially.
    const SkillTreeSO* empties[] = {&engine::CreateAsset<SkillTreeSectionBasedSO>(),
                                    &engine::CreateAsset<SkillTreeBranchBasedSO>()};
    for (const SkillTreeSO* empty : empties) {
        EXPECT_TRUE(Walk(*empty).empty());
        EXPECT_EQ(empty->GetFirstNotClaimedNode(), nullptr);
        EXPECT_EQ(empty->GetFirstClaimableNode(), nullptr);
        EXPECT_TRUE(empty->CheckAllNodesClaimed());
    }
}

TEST_F(SkillTreeTest, BranchTreeWalksLevelByLevel) {
    Load({{"st/Branches.asset.json", R"({"type": "Corvane::RPG::SkillTreeBranchBasedSO", "fields": {
        "_rvLocation": "RVFreeBoxMainScreen", "_roots": [
            {"_nodeSO": {"$asset": "st/Coin"}, "_children": [{"_nodeSO": {"$asset": "st/Video"}},
                                                             {"_nodeSO": {"$asset": "st/Free"}}]},
            null,
            {"_nodeSO": {"$asset": "st/Multi"}, "_children": [{"_nodeSO": {"$asset": "st/Or"}}]},
            {"_children": []}]}})"}});
    const auto& branches = persistence_test::Asset<SkillTreeBranchBasedSO>("st/Branches");
    // The whole root level comes before any child. The two kinds of gap differ: the null root
    // disappears from the walk between Coin and Multi, while the root without a node leaves a null
    // entry after Multi.
    EXPECT_EQ(Walk(branches), (std::vector<std::string>{"Coin", "Multi", "null", "Video", "Free", "Or"}));
    // Or is in the branch tree but not in the section tree, so its placement can only have come
    // from here.
    EXPECT_EQ(Node("Or").RVLocation(), AdsLocation::RVFreeBoxMainScreen);
    EXPECT_EQ(branches.GetFirstNotClaimedNode(), &Node("Coin"))
        << "a reference without a node is passed over";
}

// --- claiming -------------------------------------------------------------------------------------

TEST_F(SkillTreeTest, ClaimPaysThePriceInFullThenStoresAndGrants) {
    struct Case {
        const char* node;
        float coins, gems;
        bool claimed;
        float coinsAfter, gemsAfter;
        std::vector<std::string> won; // the lasting effects after the claim, in the order won
        std::string spends;
    };
    // One run of claims: refusals first, so every node is still unclaimed when it succeeds.
    const Case cases[] = {
        {"Coin", 99, 0, false, 99, 0, {}, ""},
        // Each coin leaf alone is covered, their sum is not: nothing is taken.
        {"Multi", 100, 5, false, 100, 5, {}, ""},
        {"Coin", 150, 0, true, 50, 0, {"AtkUp"}, "spend Standard 100 None Coin;"},
        {"Multi",
         120,
         5,
         true,
         0,
         0,
         {"AtkUp", "Regen"},
         "spend Standard 60 None Multi;spend Standard 60 None Multi;spend Premium 5 None Multi;"},
        // Regen was won already and has no upgrade to give: the list stays as it is.
        {"Free", 0, 0, true, 0, 0, {"AtkUp", "Regen"}, ""},
    };
    Load();
    // Balances are set anew for each case, but claimed nodes and won effects carry over. The order
    // of the table therefore matters: the won column lists everything gained up to that row.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.node) + " with " + std::to_string(c.coins) + " coins");
        coins->value(c.coins);
        gems->value(c.gems);
        // Cleared after the balances are set, so the log holds only what the claim itself does.
        changes.clear();
        int unlockEvents = 0;
        // The handler captures a counter that lives for one pass of the loop, so it is removed at
        // the end of the pass. A claim must raise the event exactly once and a refusal not at all.
        const auto handler = Node(c.node).UnlockableModule()->onItemUnlocked.Add(
            [&](UnlockableItemModule&) { ++unlockEvents; });

        EXPECT_EQ(Node(c.node).Claim(), c.claimed);
        EXPECT_EQ(Node(c.node).IsClaimed(), c.claimed);
        // The saved flag is stored under the node's id, for example "UnlockableItemModule_n-Coin".
        // A refused claim must leave it at 0.
        EXPECT_EQ(engine::Prefs::GetInt(std::string("UnlockableItemModule_n-") + c.node), c.claimed ? 1 : 0);
        EXPECT_EQ(unlockEvents, c.claimed ? 1 : 0);
        EXPECT_FLOAT_EQ(coins->value(), c.coinsAfter);
        EXPECT_FLOAT_EQ(gems->value(), c.gemsAfter);
        EXPECT_EQ(Won(), c.won);
        EXPECT_EQ(Spends(changes), c.spends);
        Node(c.node).UnlockableModule()->onItemUnlocked.Remove(handler);
    }
}

TEST_F(SkillTreeTest, ClaimingAClaimedNodeSpendsAndGrantsNothing) {
    Load();
    // Enough for two claims. The 150 coins left after the first would cover the price again, so
    // the second is refused because the node is claimed, not because of the balance.
    coins->value(250.0f);
    ASSERT_TRUE(Node("Coin").Claim());
    changes.clear();
    EXPECT_FALSE(Node("Coin").Claim());
    EXPECT_FLOAT_EQ(coins->value(), 150.0f);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Won(), (std::vector<std::string>{"AtkUp"}));
}

TEST_F(SkillTreeTest, NodeTextsComeFromTheRewardEffect) {
    Load();
    EXPECT_EQ(Node("Coin").Name(), "Attack Up");
    // The node returns the stored text with backslash and n as two characters. The widget turns
    // them into a line break, as the numbering test below checks.
    EXPECT_EQ(Node("Coin").Description(), "Hits harder\\nfor good");
    EXPECT_EQ(Node("Free").Description(), "") << "Regen has no description module";
    EXPECT_EQ(Node("Coin").ValueString(),
              Node("Coin").RewardModule()->RewardEffect()->Data()->GetEffectDesc(std::nullopt));
}

// --- the node widget and its popup -----------------------------------------------------------------

TEST_F(SkillTreeTest, CurrencyPopupShowsThePriceAndClaimsWhenAffordable) {
    Load();
    NodeRig rig = MakeNodeWidget("CoinNode");
    rig.widget->Setup(&Node("Coin"));
    rig.widget->SetReady(true);
    EXPECT_EQ(rig.price->text(), "<sprite name=\"Standard\"/>100");
    EXPECT_TRUE(rig.currencyButton->sceneObject().activeSelf());
    EXPECT_FALSE(rig.freeButton->sceneObject().activeSelf());
    EXPECT_FALSE(rig.videoButton->sceneObject().activeSelf());
    EXPECT_FALSE(rig.popup->IsVisible()) << "hidden from the start";
    int claims = 0;
    // A claim from this widget adds 1 and one from another widget adds 100, so a total of 1 rules
    // out both a repeated event and a wrong sender. The event is static and the handler captures
    // locals, hence the Clear at the end.
    SkillTreeNodeUI::OnClaimed.Add([&](SkillTreeNodeUI& w) { claims += &w == rig.widget ? 1 : 100; });

    rig.widget->HandleButtonClicked();
    ASSERT_TRUE(rig.popup->IsVisible());
    // One coin short. The balance changes while the popup is open, and the click must judge the
    // price by the current value.
    coins->value(99.0f);
    rig.currencyButton->onClick().Invoke();
    EXPECT_FALSE(Node("Coin").IsClaimed());
    EXPECT_EQ(claims, 0) << "an unmet price does nothing";
    EXPECT_TRUE(rig.popup->IsVisible());

    coins->value(100.0f);
    rig.currencyButton->onClick().Invoke();
    EXPECT_TRUE(Node("Coin").IsClaimed());
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(rig.popup->IsVisible());
    EXPECT_FLOAT_EQ(coins->value(), 0.0f);
    EXPECT_EQ(Won(), (std::vector<std::string>{"AtkUp"}));
    SkillTreeNodeUI::OnClaimed.Clear();
}

TEST_F(SkillTreeTest, EveryGrantedVideoCountsAndTheLastOneClaims) {
    Load();
    NodeRig rig = MakeNodeWidget("VideoNode");
    rig.widget->Setup(&Node("Video"));
    rig.widget->SetReady(true);
    EXPECT_TRUE(rig.videoButton->sceneObject().activeSelf());
    EXPECT_FALSE(rig.currencyButton->sceneObject().activeSelf());
    // The placement is the one the section tree stamped on the node, passed on to the button by
    // the widget.
    EXPECT_EQ(rig.videoButton->Location(), AdsLocation::RVFreeMoneyMainScreen);

    rig.videoButton->GrantReward();
    EXPECT_EQ(ItemSOExtensions::GetRVWatchedCount(Node("Video")), 1);
    EXPECT_FALSE(Node("Video").IsClaimed());
    // The second video reaches the required 2, and the claim follows from the reward itself
    // without another click.
    rig.videoButton->GrantReward();
    EXPECT_EQ(ItemSOExtensions::GetRVWatchedCount(Node("Video")), 2);
    EXPECT_TRUE(Node("Video").IsClaimed());
    EXPECT_EQ(Won(), (std::vector<std::string>{"AtkUp"}));
    // The node is claimed and its count full, so a further reward must change neither the count
    // nor the won effects.
    rig.videoButton->GrantReward();
    EXPECT_EQ(ItemSOExtensions::GetRVWatchedCount(Node("Video")), 2) << "never beyond the price";
    EXPECT_EQ(Won(), (std::vector<std::string>{"AtkUp"}));
}

TEST_F(SkillTreeTest, FreeAndCompositePricesChooseTheirButtons) {
    Load();
    NodeRig free = MakeNodeWidget("FreeNode");
    free.widget->Setup(&Node("Free"));
    EXPECT_TRUE(free.freeButton->sceneObject().activeSelf());
    free.freeButton->onClick().Invoke();
    EXPECT_TRUE(Node("Free").IsClaimed());

    NodeRig either = MakeNodeWidget("OrNode");
    either.widget->Setup(&Node("Or"));
    // The Or price could be met for nothing, yet none of the three buttons is shown: a composite
    // root is neither a currency, a free nor a video price.
    EXPECT_FALSE(either.currencyButton->sceneObject().activeSelf());
    EXPECT_FALSE(either.freeButton->sceneObject().activeSelf());
    EXPECT_FALSE(either.videoButton->sceneObject().activeSelf());
}

TEST_F(SkillTreeTest, NodesOfOneEffectAreNumberedInSetupOrder) {
    Load();
    std::vector<NodeRig> rigs;
    // These three nodes all reward Attack Up, so their widgets share one numbering and get 0, 1
    // and 2. The title shows the index plus one, which makes the third "Lv3".
    for (const char* name : {"Coin", "Video", "Or"}) {
        rigs.push_back(MakeNodeWidget(std::string(name) + "Node", true));
        rigs.back().widget->Setup(&Node(name));
    }
    NodeRig regen = MakeNodeWidget("FreeNode", true);
    regen.widget->Setup(&Node("Free"));
    EXPECT_EQ(rigs[0].widget->NodeLevelIndex(), 0);
    EXPECT_EQ(rigs[1].widget->NodeLevelIndex(), 1);
    EXPECT_EQ(rigs[2].widget->NodeLevelIndex(), 2);
    EXPECT_EQ(regen.widget->NodeLevelIndex(), 0) << "another effect counts on its own";
    EXPECT_EQ(rigs[0].title->text(), "ATTACK UP Lv1");
    EXPECT_EQ(rigs[2].title->text(), "ATTACK UP Lv3");
    EXPECT_EQ(regen.title->text(), "REGEN Lv1");
    EXPECT_EQ(rigs[0].description->text(), "Hits harder\nfor good");

    // The numbering starts again once a set of widgets goes.
    for (auto& rig : rigs)
        engine::DestroyImmediate(rig.widget->sceneObject());
    // All Attack Up widgets are gone while the Regen one is still alive, so the restart at 0
    // applies to the one effect and does not need every widget to be destroyed.
    NodeRig again = MakeNodeWidget("Again");
    again.widget->Setup(&Node("Coin"));
    EXPECT_EQ(again.widget->NodeLevelIndex(), 0);
}

TEST_F(SkillTreeTest, OnlyOnePopupIsOpenAtATime) {
    Load();
    NodeRig a = MakeNodeWidget("A");
    NodeRig b = MakeNodeWidget("B");
    a.widget->Setup(&Node("Coin"));
    b.widget->Setup(&Node("Free"));
    a.widget->HandleButtonClicked();
    EXPECT_TRUE(a.popup->IsVisible());
    // Opening a popup closes the one that is open on another widget. A click on the widget whose
    // popup is already open closes it, so the next click on b leaves none open.
    b.widget->HandleButtonClicked();
    EXPECT_FALSE(a.popup->IsVisible());
    EXPECT_TRUE(b.popup->IsVisible());
    b.widget->HandleButtonClicked();
    EXPECT_FALSE(b.popup->IsVisible());
    a.widget->HandleButtonClicked();
    SkillTreeNodeClaimPopup::CloseAll();
    EXPECT_FALSE(a.popup->IsVisible());
}

TEST_F(SkillTreeTest, StatusColoursAndClaimButtonsFollowReadinessAndClaim) {
    Load();
    coins->value(100.0f);
    NodeRig rig = MakeNodeWidget("CoinNode");
    rig.widget->Setup(&Node("Coin"));
    rig.widget->HandleButtonClicked();
    // Affordable but not offered by the screen.
    EXPECT_EQ(rig.status(), Status::RequirementNotMet);
    // The expected shades grow with the status: the inner 0.1 doubles to 0.2 once the requirement
    // is met, and the shadow 0.3 is tripled once the node is claimed.
    EXPECT_EQ(rig.inner->color(), Shade(0.1f));
    EXPECT_EQ(rig.outer->color(), Shade(0.2f));
    EXPECT_EQ(rig.shadow->color(), Shade(0.3f));
    EXPECT_FALSE(rig.readyIcon->enabled());
    EXPECT_FALSE(rig.buttons->interactable());
    EXPECT_EQ(rig.price->material(), rig.grayscale->grayscaleMat) << "grey while it cannot be claimed";

    rig.widget->SetReady(true);
    // The popup is already open, so the first click closes it and the second opens it again, now
    // with the widget ready.
    rig.widget->HandleButtonClicked();
    rig.widget->HandleButtonClicked();
    EXPECT_EQ(rig.status(), Status::RequirementMet);
    EXPECT_EQ(rig.inner->color(), Shade(0.2f));
    EXPECT_TRUE(rig.readyIcon->enabled());
    EXPECT_TRUE(rig.buttons->interactable());
    EXPECT_NE(rig.price->material(), rig.grayscale->grayscaleMat);
    EXPECT_FALSE(rig.claimedIcon->enabled());

    rig.currencyButton->onClick().Invoke();
    EXPECT_EQ(rig.status(), Status::Claimed);
    EXPECT_EQ(rig.shadow->color(), Shade(0.3f * 3.0f));
    EXPECT_TRUE(rig.claimedIcon->enabled());
    // The claim has closed the popup, so a single click opens it again, this time for a claimed
    // node.
    rig.widget->HandleButtonClicked();
    EXPECT_TRUE(rig.popupClaimedIcon->enabled());
    EXPECT_FALSE(rig.buttons->sceneObject().activeSelf()) << "no claim buttons on a claimed node";
}

TEST_F(SkillTreeTest, BalanceChangesElsewhereRefreshCurrencyPricedWidgets) {
    Load();
    coins->value(150.0f);
    NodeRig rig = MakeNodeWidget("CoinNode");
    rig.widget->Setup(&Node("Coin"));
    rig.widget->SetReady(true);
    EXPECT_EQ(rig.status(), Status::RequirementMet);
    // Spending leaves 50 of 150 coins, below the price of 100. The widget has to follow without a
    // new Setup or a click.
    manager->Spend(CurrencyType::Standard, 100.0f, ResourceLocation::None, "elsewhere");
    EXPECT_EQ(rig.status(), Status::RequirementNotMet);
    // Here the currency is set directly and not through the manager, and the widget must follow
    // that too. A balance equal to the price is enough.
    coins->value(100.0f);
    EXPECT_EQ(rig.status(), Status::RequirementMet);
}

TEST_F(SkillTreeTest, DisabledWidgetLeavesItsCurrencyEvenWithoutTheManager) {
    Load();
    // Other handlers may already be attached, so the test compares against this count and not
    // against zero.
    const std::size_t before = coins->onValueChanged.HandlerCount();
    NodeRig rig = MakeNodeWidget("CoinNode");
    rig.widget->Setup(&Node("Coin"));
    EXPECT_EQ(coins->onValueChanged.HandlerCount(), before + 1);
    // The manager has to go before the widget is disabled. That order proves the widget removes
    // its handler from the currency without needing the manager to find it.
    engine::DestroyImmediate(manager->sceneObject());
    rig.widget->sceneObject().SetActive(false);
    EXPECT_EQ(coins->onValueChanged.HandlerCount(), before);
}

} // namespace
