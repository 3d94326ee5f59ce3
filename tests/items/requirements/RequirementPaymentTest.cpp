/*
 * Tests paying a list of requirements as one whole, first directly through RequirementPayment and
 * then through item unlocks and upgrades. The fixture loads one item with modules for unlocking,
 * upgrading, cards and the new mark, and records the balances seen at each unlock event. The rule
 * behind the tests is all or nothing: leaves of one currency are summed before the check, and when
 * a later leaf is refused the earlier ones are given back. To get such a refusal after a passed
 * check, a handler empties the gems in the middle of a payment.
 */
#include "tests/support/EconomyTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "items/CardItemModule.h"
#include "items/ItemSO.h"
#include "items/ItemSOExtensions.h"
#include "items/NewItemModule.h"
#include "items/ResourceLocationProvider.h"
#include "items/UnlockableItemModule.h"
#include "items/UpgradableItemModule.h"
#include "items/requirements/CompositeRequirement.h"
#include "items/requirements/RequirementPayment.h"
#include "items/requirements/Requirement_IAP.h"

#include <functional>
#include <string>
#include <vector>

using economy_test::EconomyTest;
using economy_test::Price;
using persistence_test::Asset;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace PaymentTest {

// Every level costs the same list of requirements, set by the test.
class FixedCostModule : public UpgradableItemModule {
public:
    int32_t maxUpgradeLevel() const override { return 10; }
    // Ignores the level and returns a copy of the list. The copy shares its leaves with cost, so a
    // change made to a leaf through cost also reaches the payment.
    RequirementList GetUpgradeRequirementsOfLevel(int32_t) const override { return cost; }
    RequirementList cost;

    // Naming the base lets the reflected type be found as an upgrade module. The content refers to
    // it by its full name, PaymentTest::FixedCostModule.
    static void Reflect(engine::TypeBuilder<FixedCostModule>& t) { t.Base<UpgradableItemModule>(); }
};

} // namespace PaymentTest

using PaymentTest::FixedCostModule;

namespace {

// Joins the leaves under one And node, the form in which an unlock price of several parts is given
// to the unlock module.
std::shared_ptr<Requirement> AllOf(RequirementList leaves) {
    return std::make_shared<CompositeRequirement>(CompositeRequirement::Operator::And, std::move(leaves));
}

class RequirementPaymentTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Has to come before LoadEconomy, because the crown's content names this type.
        engine::Register<FixedCostModule>();
        LoadEconomy({
            {"i/Crown.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "crown", "m_ItemModules": [
                {"$type": "UnlockableItemModule"}, {"$type": "NewItemModule"}, {"$type": "CardItemModule"},
                {"$type": "PaymentTest::FixedCostModule"}]}})"},
        });
        // Taken after loading, and the modules are fetched from this same item, so a test that
        // changes a module changes what the item extensions see.
        crown = &Asset<ItemSO>("i/Crown");
        unlock = crown->GetModule<UnlockableItemModule>();
        // Stores the balances at the moment of the event and not at the end of the test, which
        // shows whether payment was already complete when the unlock was announced.
        unlock->onItemUnlocked.Add([this](UnlockableItemModule&) {
            unlockedWith.push_back({coins->value(), gems->value()});
        });
        upgrade = crown->GetModule<FixedCostModule>();
    }

    // Asks for cards of the crown itself, so it can be used only after SetUp has set crown.
    std::shared_ptr<Requirement_GachaCard> Cards(int count) const {
        auto cards = std::make_shared<Requirement_GachaCard>();
        cards->gachaItemSO(crown);
        cards->requiredNumOfCards(count);
        return cards;
    }

    // While on, every logged coin spend empties the gems, so a gem spend after it is refused.
    void DrainGemsOnCoinSpends(bool on) {
        // The handler is added once and then switched by a flag, so calling this again with true
        // does not add a second one. It reads the currency from the first event parameter and
        // depends on the spend being logged: a spend without a location provider does not trigger
        // it.
        if (!m_DrainHandlerAdded) {
            GameEventHandler::AddActionEvent(
                EconomyEventCode::ConsumeResource, GameEventHandler::ParamAction([this](const Payload& p) {
                    if (m_Drain && p[0].Get<CurrencyType>() == CurrencyType::Standard) gems->value(0);
                }));
            m_DrainHandlerAdded = true;
        }
        m_Drain = on;
    }

    struct Balances {
        float coins;
        float gems;
    };

    ItemSO* crown = nullptr;
    std::shared_ptr<UnlockableItemModule> unlock;
    std::shared_ptr<FixedCostModule> upgrade;
    std::vector<Balances> unlockedWith; // the balances seen by each unlock event

private:
    bool m_DrainHandlerAdded = false;
    bool m_Drain = false;
};

// Shows why leaves cannot be tested one by one: two of 60 each fit a balance of 100, but together
// they need 120. A balance equal to the total is enough. A Medal price is refused even at 0,
// because the manager does not handle that currency, while an empty list is met and costs nothing.
TEST_F(RequirementPaymentTest, PricesAreTestedByTheirTotalPerCurrency) {
    struct Case {
        const char* name;
        // A function and not a list, so the leaves of a case are built only when its turn comes,
        // after its balances are set.
        std::function<RequirementList()> leaves;
        float coins;
        float gems;
        bool met;
        float coinsAfter; // after paying, when met
        float gemsAfter;
    };
    const auto standard = [](float amount) { return Price(CurrencyType::Standard, amount); };
    const auto premium = [](float amount) { return Price(CurrencyType::Premium, amount); };
    const Case cases[] = {
        {"one coin leaf within the balance", [&] { return RequirementList{standard(40)}; }, 100, 0, true, 60,
         0},
        {"one coin leaf of exactly the balance", [&] { return RequirementList{standard(100)}; }, 100, 0, true,
         0, 0},
        {"one coin leaf above the balance", [&] { return RequirementList{standard(101)}; }, 100, 0, false, 0,
         0},
        {"two coin leaves within the balance together",
         [&] {
             return RequirementList{standard(40), standard(60)};
         },
         100, 0, true, 0, 0},
        {"two coin leaves each within the balance, together above it",
         [&] {
             return RequirementList{standard(60), standard(60)};
         },
         100, 0, false, 0, 0},
        {"three coin leaves among gems",
         [&] {
             return RequirementList{standard(30), premium(2), standard(30), standard(30)};
         },
         90, 2, true, 0, 0},
        {"coins and gems, both covered",
         [&] {
             return RequirementList{standard(50), premium(5)};
         },
         50, 5, true, 0, 0},
        {"coins covered, gems short",
         [&] {
             return RequirementList{standard(50), premium(5)};
         },
         50, 4, false, 0, 0},
        {"a leaf that is never met",
         [&] {
             return RequirementList{standard(10), std::make_shared<Requirement_IAP>()};
         },
         100, 0, false, 0, 0},
        {"a currency out of the manager's reach",
         [&] { return RequirementList{Price(CurrencyType::Medal, 0)}; }, 0, 0, false, 0, 0},
        {"nothing to pay", [] { return RequirementList{}; }, 7, 7, true, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both balances are set afresh, so what one case paid does not carry over into the next.
        coins->value(c.coins);
        gems->value(c.gems);
        const RequirementList leaves = c.leaves();
        ASSERT_EQ(RequirementPayment::IsMet(leaves), c.met);
        // An unmet list is not paid, and the after values of such cases are placeholders that are
        // not compared.
        if (!c.met) continue;
        EXPECT_TRUE(RequirementPayment::Pay(leaves));
        EXPECT_FLOAT_EQ(coins->value(), c.coinsAfter);
        EXPECT_FLOAT_EQ(gems->value(), c.gemsAfter);
    }
}

TEST_F(RequirementPaymentTest, TwoLeavesOfOneCurrencyDoNotUnlockOnTheBalanceOfOne) {
    unlock->unlockRequirementTree(
        AllOf({Price(CurrencyType::Standard, 60), Price(CurrencyType::Standard, 60)}));
    coins->value(100);
    // Gives back the leaves of the tree, or nothing when there are none to give, so the result is
    // tested before it is used.
    const auto leaves = unlock->GetUnlockRequirements();
    ASSERT_TRUE(leaves);
    ASSERT_EQ(leaves->size(), 2u);
    for (const auto& leaf : *leaves)
        EXPECT_TRUE(leaf->IsMeetRequirement()); // each alone fits the balance
    // The same shortage is put to the module and to the item extensions, both for the check and
    // for the attempt, since each is a separate way to an unlock.
    EXPECT_FALSE(unlock->IsMeetRequirements());
    EXPECT_FALSE(ItemSOExtensions::IsMeetUnlockRequirements(*crown));
    EXPECT_FALSE(unlock->TryUnlock(true));
    EXPECT_FALSE(ItemSOExtensions::TryUnlockItemByPaying(*crown, true, true));
    EXPECT_FALSE(unlock->isUnlocked());
    EXPECT_FLOAT_EQ(coins->value(), 100.0f);

    // Exactly the total of the two leaves, 60 + 60, so the unlock succeeds and leaves nothing
    // over.
    coins->value(120);
    EXPECT_TRUE(ItemSOExtensions::TryUnlockItemByPaying(*crown, true, true));
    EXPECT_TRUE(unlock->isUnlocked());
    EXPECT_TRUE(ItemSOExtensions::IsNew(*crown));
    EXPECT_FLOAT_EQ(coins->value(), 0.0f);
}

TEST_F(RequirementPaymentTest, EveryLeafIsPaidBeforeTheUnlockIsStoredAndLoggedWhereTheCallerSays) {
    unlock->unlockRequirementTree(
        AllOf({Price(CurrencyType::Standard, 50), Price(CurrencyType::Premium, 5)}));
    coins->value(80);
    gems->value(5);
    bool lockedWhileSpending = true;
    GameEventHandler::AddActionEvent(
        EconomyEventCode::ConsumeResource,
        GameEventHandler::ParamAction([this, &lockedWhileSpending](const Payload&) {
            // Stays true only if the item was still locked at each logged spend. One spend that
            // came after the unlock would turn it false for good.
            lockedWhileSpending = lockedWhileSpending && !unlock->isUnlocked();
        }));
    const auto shop = std::make_shared<ResourceLocationProvider>(ResourceLocation::GemPack, "Crown");
    EXPECT_TRUE(unlock->TryUnlockByPaying(true, shop));
    EXPECT_TRUE(lockedWhileSpending);
    // One unlock event for two leaves, and it already sees both paid: 80 - 50 = 30 coins and 5 - 5
    // = 0 gems.
    ASSERT_EQ(unlockedWith.size(), 1u);
    EXPECT_FLOAT_EQ(unlockedWith[0].coins, 30.0f);
    EXPECT_FLOAT_EQ(unlockedWith[0].gems, 0.0f);
    // One logged change per currency leaf, in the order of the leaves, and both carry the location
    // and item of the provider given by the caller.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].type, CurrencyType::Standard);
    EXPECT_EQ(changes[1].type, CurrencyType::Premium);
    for (const auto& change : changes) {
        EXPECT_EQ(change.kind, "spend");
        EXPECT_EQ(change.location, ResourceLocation::GemPack);
        EXPECT_EQ(change.itemId, "Crown");
    }
    EXPECT_FALSE(unlock->TryUnlockByPaying(true, shop)); // already unlocked: nothing more is paid
    EXPECT_FLOAT_EQ(coins->value(), 30.0f);
}

// The check passes with 5 gems in hand, then the coin spend empties them and the gem leaf is
// refused. By that time the cards and the coins have been taken, so both must come back: 3 cards
// and 50 coins.
TEST_F(RequirementPaymentTest, ARefusedSpendGivesBackWhatWasTakenAndLeavesTheItemLocked) {
    ItemSOExtensions::UpdateNumOfCards(*crown, 3, false);
    unlock->unlockRequirementTree(
        AllOf({Cards(2), Price(CurrencyType::Standard, 50), Price(CurrencyType::Premium, 5)}));
    coins->value(50);
    gems->value(5);
    DrainGemsOnCoinSpends(true);
    // The provider is needed for more than the location checks: it makes the coin spend raise the
    // event that the drain waits for.
    const auto shop = std::make_shared<ResourceLocationProvider>(ResourceLocation::GemPack, "Crown");
    EXPECT_FALSE(ItemSOExtensions::TryUnlockItemByPaying(*crown, true, true, shop));
    EXPECT_FALSE(unlock->isUnlocked());
    EXPECT_TRUE(unlockedWith.empty());
    EXPECT_FALSE(ItemSOExtensions::IsNew(*crown));
    EXPECT_FLOAT_EQ(coins->value(), 50.0f);
    EXPECT_EQ(ItemSOExtensions::GetNumOfCards(*crown), 3);
    // The give-back is logged where the spend was, so the two balance out.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].kind, "spend");
    EXPECT_EQ(changes[1].kind, "acquire");
    EXPECT_EQ(changes[1].type, CurrencyType::Standard);
    EXPECT_FLOAT_EQ(changes[1].amount, 50.0f);
    EXPECT_EQ(changes[1].location, ResourceLocation::GemPack);
    EXPECT_EQ(changes[1].itemId, "Crown");
}

// A price may also be a single requirement without an And node around it, and it has to go through
// the same check and payment.
TEST_F(RequirementPaymentTest, ASingleLeafPriceUnlocksAndPaysAsBefore) {
    unlock->unlockRequirementTree(Price(CurrencyType::Standard, 100));
    coins->value(100);
    EXPECT_TRUE(unlock->IsMeetRequirements());
    EXPECT_TRUE(unlock->isAbleToUnlock());
    EXPECT_TRUE(ItemSOExtensions::TryUnlockItemByPaying(*crown, false, false));
    EXPECT_TRUE(unlock->isUnlocked());
    EXPECT_TRUE(unlockedWith.empty()); // not asked to notify
    EXPECT_FALSE(ItemSOExtensions::IsNew(*crown));
    EXPECT_FLOAT_EQ(coins->value(), 0.0f);
    EXPECT_TRUE(changes.empty()); // no provider: spent without the economy event
}

TEST_F(RequirementPaymentTest, UpgradesAreTestedAndPaidTheSameWay) {
    int upgrades = 0;
    // Counts the change events, so a refused upgrade that still announced itself would be noticed.
    upgrade->onUpgradeLevelChanged.Add([&upgrades](UpgradableItemModule&) { ++upgrades; });
    // The same case as for unlocks: each leaf fits 100 coins, the total of 120 does not, and
    // nothing may be taken.
    upgrade->cost = {Price(CurrencyType::Standard, 60), Price(CurrencyType::Standard, 60)};
    coins->value(100);
    EXPECT_FALSE(upgrade->IsMeetCurrentRequirements());
    EXPECT_FALSE(upgrade->isAbleToUpgrade());
    EXPECT_FALSE(upgrade->TryUpgrade(true));
    EXPECT_FLOAT_EQ(coins->value(), 100.0f);

    ItemSOExtensions::UpdateNumOfCards(*crown, 4, false);
    upgrade->cost = {Cards(4), Price(CurrencyType::Standard, 40), Price(CurrencyType::Premium, 1)};
    gems->value(1);
    DrainGemsOnCoinSpends(true);
    // An upgrade takes no provider from its caller here, so one is set on each currency leaf.
    // Without it the coin spend would not be logged and the drain would never run. The cast skips
    // the card leaf, which is no currency price.
    for (auto& leaf : upgrade->cost) {
        if (auto* price = dynamic_cast<Requirement_Currency*>(leaf.get()))
            price->resourceLocationProvider(
                std::make_shared<ResourceLocationProvider>(ResourceLocation::Upgrade, "Crown"));
    }
    // The check is still true at this point, so the refusal that follows comes from the payment
    // itself and not from the test before it.
    EXPECT_TRUE(upgrade->isAbleToUpgrade());
    EXPECT_FALSE(upgrade->TryUpgrade(true));
    // The level starts at 1, so this means that the level did not move, and the cards and coins
    // are back at 4 and 100.
    EXPECT_EQ(upgrade->upgradeLevel(), 1);
    EXPECT_EQ(upgrades, 0);
    EXPECT_FLOAT_EQ(coins->value(), 100.0f);
    EXPECT_EQ(ItemSOExtensions::GetNumOfCards(*crown), 4);

    DrainGemsOnCoinSpends(false);
    gems->value(1); // the drain took them; no payment gives back what it did not take
    // The same leaves are paid again after the refusal, which shows that a failed payment leaves
    // them usable. Now 100 - 40 = 60 coins remain, and the gem and the 4 cards are spent.
    EXPECT_TRUE(upgrade->TryUpgrade(true));
    EXPECT_EQ(upgrade->upgradeLevel(), 2);
    EXPECT_EQ(upgrades, 1);
    EXPECT_FLOAT_EQ(coins->value(), 60.0f);
    EXPECT_FLOAT_EQ(gems->value(), 0.0f);
    EXPECT_EQ(ItemSOExtensions::GetNumOfCards(*crown), 0);
}

} // namespace
