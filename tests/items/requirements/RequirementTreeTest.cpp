/*
 * Checks whether requirement trees are met, which leaves they list and what executing them
 * changes. The table test builds trees from switchable leaves that share one journal, so the
 * choice of branch and the order of execution can be read as a short string. The content tests
 * load an item whose unlock tree refers back to that same item, set coins, cards and ad progress,
 * then compare these values before and after executing. Executing is separate from being met, so
 * the tests look at both.
 */
#include "gacha/GachaTypes.h"
#include "tests/support/EconomyTestSupport.h"

#include "engine/storage/Prefs.h"
#include "items/CardItemModule.h"
#include "items/ItemSO.h"
#include "items/ItemSOExtensions.h"
#include "items/ResourceLocationProvider.h"
#include "items/UnlockableItemModule.h"
#include "items/requirements/CompositeRequirement.h"
#include "items/requirements/Requirement_Empty.h"
#include "items/requirements/Requirement_IAP.h"

#include <functional>
#include <string>
#include <vector>

using economy_test::Describe;
using economy_test::EconomyTest;
using economy_test::Price;
using persistence_test::Asset;
using Operator = CompositeRequirement::Operator;

namespace {

// A leaf the test switches on and off; each execution is noted in the journal by name.
class FlagLeaf : public Requirement {
public:
    // Keeps only the address of the journal, so the vector must outlive the leaf.
    FlagLeaf(std::string name, bool met, std::vector<std::string>& journal)
        : m_Name(std::move(name)), m_Met(met), m_Journal(&journal) {}
    bool IsMeetRequirement() const override { return m_Met; }
    void ExecuteRequirement() override { m_Journal->push_back(m_Name); }
    const std::string& name() const { return m_Name; }

private:
    std::string m_Name;
    bool m_Met;
    std::vector<std::string>* m_Journal;
};

struct TreeCase {
    const char* name;
    // Builds the tree with leaves that note their executions in the journal.
    std::function<std::shared_ptr<Requirement>(std::vector<std::string>&)> tree;
    bool met;
    // Names are run together in tree order, so "bc" means leaf b followed by leaf c.
    std::string leaves;   // the available leaves' names, "none" when there are none
    std::string executed; // what executing the root executes
    bool complains;       // the Or with no met child logs its error
};

// Keeps a missing list apart from an empty one: nullopt becomes "none", while an empty list would
// give "". A case that expects "none" therefore also fails if the tree returns an empty list.
std::string NamesOf(const std::optional<RequirementList>& leaves) {
    if (!leaves) return "none";
    std::string names;
    for (const auto& leaf : *leaves) {
        const auto* flag = dynamic_cast<const FlagLeaf*>(leaf.get());
        // A null leaf or one of another class shows as "?", so it spoils the comparison instead of
        // being passed over.
        names += flag != nullptr ? flag->name() : std::string("?");
    }
    return names;
}

// Uses no separator. The order stays readable because the table's leaves have one-letter names.
std::string Joined(const std::vector<std::string>& journal) {
    std::string text;
    for (const auto& entry : journal)
        text += entry;
    return text;
}

// Tiny builders: a(j) is the met leaf "a", a_(j) the unmet one.
using Node = std::function<std::shared_ptr<Requirement>(std::vector<std::string>&)>;
// Creates nothing until it is given a journal, so one Leaf can appear in many cases and yields a
// fresh object each time. The name is captured as a pointer and must stay valid until then, as the
// string literals used here do.
Node Leaf(const char* name, bool met) {
    return [name, met](std::vector<std::string>& j) { return std::make_shared<FlagLeaf>(name, met, j); };
}
Node Composite(Operator op, std::vector<Node> children) {
    return [op, children](std::vector<std::string>& j) {
        RequirementList built;
        // An empty Node stands for a missing child. It has to be tested first, because calling an
        // empty std::function throws; a null pointer goes into the list in its place.
        for (const auto& child : children)
            built.push_back(child ? child(j) : nullptr);
        return std::make_shared<CompositeRequirement>(op, std::move(built));
    };
}
Node And(std::vector<Node> children) {
    return Composite(Operator::And, std::move(children));
}
Node Or(std::vector<Node> children) {
    return Composite(Operator::Or, std::move(children));
}

TEST(RequirementTree, MetLeavesAndExecutionTable) {
    const Node a = Leaf("a", true), b = Leaf("b", true), c = Leaf("c", true), d = Leaf("d", true);
    const Node a_ = Leaf("a", false), b_ = Leaf("b", false), c_ = Leaf("c", false);
    // An And gathers the leaves of all its children, while an Or settles on one child. For
    // example, Or[a_, b, c] gives "b" although c is met too, and Or[And[a_, b], c_] has nothing
    // met and falls back to "ab". Being met and having leaves are separate matters: Or[And[], a_]
    // is met through its empty child, yet lists no leaves and executes nothing.
    const TreeCase cases[] = {
        {"a lone met leaf", a, true, "a", "a", false},
        {"a lone unmet leaf still executes: executing never tests", a_, false, "a", "a", false},
        {"an empty And is met and does nothing", And({}), true, "none", "", false},
        {"an empty Or is not met and complains", Or({}), false, "none", "", true},
        {"an And lists every leaf", And({a, b_, c}), false, "abc", "abc", false},
        {"a met And executes every child in order", And({a, b, c}), true, "abc", "abc", false},
        {"an Or lists its first met child", Or({a_, b, c}), true, "b", "b", false},
        {"an Or with none met lists its first child", Or({a_, b_}), false, "a", "", true},
        {"a met second child hides a composite first child", Or({And({a, b, c_}), d}), true, "d", "d", false},
        {"none met: the leaves of the first child, a composite", Or({And({a_, b}), c_}), false, "ab", "",
         true},
        {"an Or inside an And", And({Or({a_, b}), c}), true, "bc", "bc", false},
        {"an empty child gives nothing and is skipped", And({And({}), a}), true, "a", "a", false},
        {"an Or whose only leaves are unmet falls back to an empty first child", Or({And({}), a_}), true,
         "none", "", false},
        {"an empty Or child is skipped for a met one", Or({Or({}), a}), true, "a", "a", false},
        {"the fallback walks down first children", Or({Or({a_, b_}), c_}), false, "a", "", true},
        {"nested Ands flatten", And({And({And({a}), b}), And({c})}), true, "abc", "abc", false},
        {"a missing child counts for nothing", And({nullptr, a}), true, "a", "a", false},
        {"an Or falls back to a missing first child: no leaves", Or({nullptr, a_}), false, "none", "", true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // A new world for each case, so an error logged by one tree is not found again when the
        // next one is checked.
        engine::testing::World world;
        std::vector<std::string> journal;
        // The journal has to exist before the tree is built, as the leaves store its address.
        const auto root = tc.tree(journal);
        EXPECT_EQ(root->IsMeetRequirement(), tc.met);
        EXPECT_EQ(NamesOf(Requirement::GetAvailableLeafRequirements(root)), tc.leaves);
        root->ExecuteRequirement();
        // Read after both queries, so a query that executed a leaf would show up as an extra
        // letter.
        EXPECT_EQ(Joined(journal), tc.executed);
        // Checks both presence and absence of the error. It comes after all three calls, so it
        // does not tell which of them logged it.
        EXPECT_EQ(world.log().Contains(engine::LogLevel::Error, "Bruhhh???"), tc.complains);
    }
}

// No tree at all gives nullopt, not an empty list, whereas a lone leaf is returned as a list
// holding itself.
TEST(RequirementTree, LeavesOfNothingAndOfALoneLeaf) {
    EXPECT_EQ(Requirement::GetAvailableLeafRequirements(nullptr), std::nullopt);
    const auto empty = std::make_shared<Requirement_Empty>();
    const auto leaves = Requirement::GetAvailableLeafRequirements(empty);
    ASSERT_TRUE(leaves);
    ASSERT_EQ(leaves->size(), 1u);
    // Compares the shared pointers, so the list must hold the very same object and not a copy.
    EXPECT_EQ(leaves->front(), empty);
    // A new list each time: the caller may keep or change it.
    auto first = Requirement::GetAvailableLeafRequirements(empty);
    first->clear();
    EXPECT_EQ(Requirement::GetAvailableLeafRequirements(empty)->size(), 1u);
}

// Both answers are asked for again after executing, to show that executing changes neither.
TEST(RequirementTree, PurchasesAreNeverMetAndEmptyIsAlwaysMet) {
    engine::testing::World world;
    Requirement_IAP purchase;
    EXPECT_FALSE(purchase.IsMeetRequirement());
    EXPECT_EQ(purchase.bundleID(), "");
    purchase.ExecuteRequirement();
    EXPECT_FALSE(purchase.IsMeetRequirement());
    Requirement_Empty free;
    EXPECT_TRUE(free.IsMeetRequirement());
    free.ExecuteRequirement();
    EXPECT_TRUE(free.IsMeetRequirement());
}

// The worked example: Or[And[500 coins, 3 cards], 2 ads], read from content.
class RequirementContentTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        LoadEconomy({
            {"i/Sword.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "sword", "m_ItemModules": [
                {"$type": "CardItemModule"},
                {"$type": "UnlockableItemModule", "m_UnlockRequirementTree": {
                    "$type": "CompositeRequirement", "m_Operator": "Or", "m_Requirements": [
                        {"$type": "CompositeRequirement", "m_Operator": "And", "m_Requirements": [
                            {"$type": "Requirement_Currency", "m_RequiredAmountOfCurrency": 500,
                             "m_CurrencyType": "Standard"},
                            {"$type": "Requirement_GachaCard", "m_RequiredNumOfCards": 3,
                             "m_GachaItemSO": {"$asset": "i/Sword"}}]},
                        {"$type": "Requirement_RewardedAd", "m_RequiredRewardedAd": 2,
                         "m_ItemSO": {"$asset": "i/Sword"}}]}}]}})"},
        });
        // The asset can be looked up only after the content above is loaded. The card and ad
        // leaves point at this same item, so its own card count and ad progress decide whether its
        // tree is met.
        sword = &Asset<ItemSO>("i/Sword");
        tree = sword->GetModule<UnlockableItemModule>()->GetUnlockRequirementTree();
    }

    ItemSO* sword = nullptr;
    std::shared_ptr<Requirement> tree;
};

// Starts with 200 of 500 coins, 3 of 3 cards and 1 of 2 ads. The cards alone do not satisfy the
// And, so neither alternative is met and the first one is listed as the fallback.
TEST_F(RequirementContentTest, TheWorkedExample) {
    ASSERT_TRUE(tree);
    coins->value(200);
    ItemSOExtensions::UpdateNumOfCards(*sword, 3, false);
    // The key is a fixed prefix followed by the item's m_guid, here "sword".
    engine::Prefs::SetInt("RewardedAdProgress_sword", 1);

    EXPECT_EQ(Describe(Requirement::GetAvailableLeafRequirements(tree)), "Currency Standard 500, Cards 3");
    EXPECT_FALSE(tree->IsMeetRequirement());
    // With nothing met the Or logs its error and runs no child, so the coins, cards and ad
    // progress checked below stay as they were.
    tree->ExecuteRequirement();
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Bruhhh???"));
    EXPECT_FLOAT_EQ(coins->value(), 200.0f);
    EXPECT_EQ(ItemSOExtensions::GetNumOfCards(*sword), 3);
    EXPECT_EQ(engine::Prefs::GetInt("RewardedAdProgress_sword"), 1);

    // The second ad alone satisfies the Or, and the listed leaves switch from the fallback to the
    // ad branch.
    engine::Prefs::SetInt("RewardedAdProgress_sword", 2);
    EXPECT_TRUE(tree->IsMeetRequirement());
    EXPECT_EQ(Describe(Requirement::GetAvailableLeafRequirements(tree)), "Ads 2");
    tree->ExecuteRequirement();
    // Executing an ad leaf does not use the progress up: it was 2 and remains 2.
    EXPECT_EQ(engine::Prefs::GetInt("RewardedAdProgress_sword"), 2);
    EXPECT_FLOAT_EQ(coins->value(), 200.0f);
    EXPECT_EQ(ItemSOExtensions::GetNumOfCards(*sword), 3);
}

// No ad progress is set here, so the And branch has to carry the tree. Executing it pays both
// leaves: 600 - 500 leaves 100 coins and 3 - 3 leaves no cards.
TEST_F(RequirementContentTest, TheCoinAlternativeWinsOnceItIsMet) {
    coins->value(600);
    ItemSOExtensions::UpdateNumOfCards(*sword, 3, false);
    EXPECT_TRUE(tree->IsMeetRequirement());
    EXPECT_EQ(Describe(Requirement::GetAvailableLeafRequirements(tree)), "Currency Standard 500, Cards 3");
    tree->ExecuteRequirement();
    EXPECT_FLOAT_EQ(coins->value(), 100.0f);
    EXPECT_EQ(ItemSOExtensions::GetNumOfCards(*sword), 0);
    EXPECT_TRUE(changes.empty()); // no provider: spent without the economy event
}

TEST_F(RequirementContentTest, RewardedAdProgressIsClampedToTheRequiredCount) {
    auto ads = std::make_shared<Requirement_RewardedAd>();
    EXPECT_EQ(ads->requiredRewardedAd(), 1);
    // The progress is stored under the item's key, so the item and the required count are set
    // before any progress is written.
    ads->itemSO(sword);
    ads->requiredRewardedAd(3);
    // With 3 ads required, progress is held between 0 and 3: 5 is stored as 3 and -2 as 0. The
    // leaf is met only when the stored value reaches 3.
    const struct {
        int set;
        int stored;
        bool met;
    } cases[] = {{5, 3, true}, {-2, 0, false}, {2, 2, false}, {3, 3, true}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        ads->progressRewardedAd(c.set);
        // The default of -99 tells a stored 0 from a key that was never written.
        EXPECT_EQ(engine::Prefs::GetInt("RewardedAdProgress_sword", -99), c.stored);
        EXPECT_EQ(ads->progressRewardedAd(), c.stored);
        EXPECT_EQ(ads->IsMeetRequirement(), c.met);
    }
    // The last case left 0 stored and the leaf unmet, so the 3 checked next comes from executing,
    // which fills the progress up to the required count.
    ads->ExecuteRequirement();
    EXPECT_EQ(engine::Prefs::GetInt("RewardedAdProgress_sword"), 3);
}

// Without an item the write is dropped and the progress reads as 0, below the default requirement
// of 1. The last check makes sure that nothing was stored under the bare prefix either.
TEST_F(RequirementContentTest, AnAdLeafWithoutAnItemWatchesAndStoresNothing) {
    Requirement_RewardedAd ads;
    ads.progressRewardedAd(1);
    EXPECT_EQ(ads.progressRewardedAd(), 0);
    EXPECT_FALSE(ads.IsMeetRequirement());
    EXPECT_FALSE(engine::Prefs::HasKey("RewardedAdProgress_"));
}

// The same price of 30 is paid twice, 100 to 70 and then 70 to 40. Only the second payment is
// recorded as a change, because by then a provider supplies the location and the item id.
TEST_F(RequirementContentTest, CurrencySpendsAreLoggedOnlyThroughAProvider) {
    coins->value(100);
    auto price = Price(CurrencyType::Standard, 30);
    EXPECT_TRUE(price->IsMeetRequirement());
    EXPECT_EQ(price->currencySO(), coins);
    EXPECT_FLOAT_EQ(price->currentAmountOfCurrency(), 100.0f);
    price->ExecuteRequirement();
    EXPECT_FLOAT_EQ(coins->value(), 70.0f);
    EXPECT_TRUE(changes.empty());

    price->resourceLocationProvider(
        std::make_shared<ResourceLocationProvider>(ResourceLocation::Upgrade, "sword"));
    price->ExecuteRequirement();
    EXPECT_FLOAT_EQ(coins->value(), 40.0f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, "spend");
    EXPECT_EQ(changes[0].type, CurrencyType::Standard);
    EXPECT_FLOAT_EQ(changes[0].amount, 30.0f);
    EXPECT_EQ(changes[0].location, ResourceLocation::Upgrade);
    EXPECT_EQ(changes[0].itemId, "sword");

    // Above the balance: not met, and executing anyway is refused by the currency without a trace.
    price->requiredAmountOfCurrency(50);
    EXPECT_FALSE(price->IsMeetRequirement());
    price->ExecuteRequirement();
    EXPECT_FLOAT_EQ(coins->value(), 40.0f);
    EXPECT_EQ(changes.size(), 1u);
}

// Executing does not test the balance first: 2 cards less the required 3 leaves -1.
TEST_F(RequirementContentTest, CardsAreGivenUpWithNotificationAndMayGoNegative) {
    const auto cardModule = sword->GetModule<CardItemModule>();
    int notified = 0;
    // Attached before the count is set to 2, so both that assignment and the execution could be
    // counted; the single notification expected below shows that one of them is silent.
    cardModule->onNumOfCardsChanged.Add([&notified](CardItemModule&) { ++notified; });
    Requirement_GachaCard cards;
    cards.gachaItemSO(sword);
    cards.requiredNumOfCards(3);
    cardModule->numOfCards(2);
    EXPECT_EQ(cards.currentNumOfCards(), 2);
    EXPECT_FALSE(cards.IsMeetRequirement());
    cards.ExecuteRequirement();
    EXPECT_EQ(cardModule->numOfCards(), -1);
    EXPECT_EQ(notified, 1);

    // Without an item the count is 0, which still satisfies a requirement of 0 cards.
    Requirement_GachaCard noItem;
    noItem.requiredNumOfCards(0);
    EXPECT_EQ(noItem.currentNumOfCards(), 0);
    EXPECT_TRUE(noItem.IsMeetRequirement());
    noItem.ExecuteRequirement(); // nothing to take cards from
}

// The price is 0 and the reported amount is 0, so a plain comparison would call it met. The
// unreachable currency must win over that comparison, unlike the card leaf without an item, which
// is met at 0.
TEST(RequirementWithoutManager, ACurrencyThatCannotBeReachedIsNotMetAndSpendsNothing) {
    engine::testing::World world;
    RegisterGachaTypes();
    auto price = Price(CurrencyType::Standard, 0);
    EXPECT_EQ(price->currencySO(), nullptr);
    EXPECT_FLOAT_EQ(price->currentAmountOfCurrency(), 0.0f);
    EXPECT_FALSE(price->IsMeetRequirement());
    price->ExecuteRequirement();
    EXPECT_FALSE(price->TrySpend());
}

} // namespace
