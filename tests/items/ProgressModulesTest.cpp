/*
 * Tests the item modules that hold a player's progress: unlocking, the new flag, card counts and
 * upgrade levels. The first three keep their state in Prefs under a key made of the module name
 * and the item's guid, with a default that applies while the key is absent; the upgrade level
 * lives in the module object. The fixture loads three items and counts unlock and upgrade events,
 * and its tests set coins and levels before each attempt. The last test runs two worlds in turn
 * over copied data to show which state outlives a run.
 */
#include "tests/support/EconomyTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/storage/Prefs.h"
#include "items/CardItemModule.h"
#include "items/ItemSO.h"
#include "items/NewItemModule.h"
#include "items/UnlockableItemModule.h"
#include "items/UpgradableItemModule.h"
#include "items/requirements/CompositeRequirement.h"
#include "items/requirements/Requirement_Empty.h"
#include "items/requirements/Requirement_IAP.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using economy_test::Describe;
using economy_test::EconomyTest;
using economy_test::Price;
using persistence_test::Asset;

namespace ProgressTest {

// Level L costs 10 x L coins; the maximum is set by the test (the base's by default).
class LadderModule : public UpgradableItemModule {
public:
    int32_t maxUpgradeLevel() const override { return m_Max; }
    RequirementList GetUpgradeRequirementsOfLevel(int32_t level) const override {
        // Counted so that a test can prove that no level was queried; the counter is mutable
        // because this method is const.
        ++asked;
        return {Price(CurrencyType::Standard, 10.0f * static_cast<float>(level))};
    }
    void max(int32_t value) { m_Max = value; }
    mutable int asked = 0;

    // Only the base is declared. m_Max is not a reflected field, so tests set it through max().
    static void Reflect(engine::TypeBuilder<LadderModule>& t) { t.Base<UpgradableItemModule>(); }

private:
    int32_t m_Max = std::numeric_limits<int32_t>::max();
};

} // namespace ProgressTest

using ProgressTest::LadderModule;

namespace {

// A locked sword priced at 50 coins, a shield unlocked by default and marked new by default, and a
// ladder-upgraded bow.
std::vector<engine::ContentFile> ProgressItems() {
    // The sword's unlock and new flags default to false and the shield's to true, so both sides of
    // each default are covered.
    return {
        {"i/Sword.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "sword", "m_ItemModules": [
            {"$type": "UnlockableItemModule", "m_UnlockRequirementTree":
                {"$type": "Requirement_Currency", "m_RequiredAmountOfCurrency": 50,
                "m_CurrencyType": "Standard"}},
            {"$type": "NewItemModule"}, {"$type": "CardItemModule"}]}})"},
        {"i/Shield.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "shield", "m_ItemModules": [
            {"$type": "UnlockableItemModule", "m_DefaultIsUnlocked": true},
            {"$type": "NewItemModule", "m_DefaultIsNew": true}]}})"},
        {"i/Bow.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "bow", "m_ItemModules": [
            {"$type": "ProgressTest::LadderModule"}]}})"},
    };
}

// Holds the items and modules that most tests share. Both counters start at zero for each test, as
// the framework builds a new fixture every time.
class ProgressModulesTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Must come before LoadEconomy: the bow's content names ProgressTest::LadderModule as a
        // module type.
        engine::Register<LadderModule>();
        LoadEconomy(ProgressItems());
        sword = &Asset<ItemSO>("i/Sword");
        shield = &Asset<ItemSO>("i/Shield");
        bow = &Asset<ItemSO>("i/Bow");
        swordUnlock = sword->GetModule<UnlockableItemModule>();
        swordUnlock->onItemUnlocked.Add([this](UnlockableItemModule&) { ++unlockEvents; });
        ladder = bow->GetModule<LadderModule>();
        ladder->onUpgradeLevelChanged.Add([this](UpgradableItemModule&) { ++upgradeEvents; });
    }

    ItemSO* sword = nullptr;
    ItemSO* shield = nullptr;
    ItemSO* bow = nullptr;
    std::shared_ptr<UnlockableItemModule> swordUnlock;
    std::shared_ptr<LadderModule> ladder;
    int unlockEvents = 0;
    int upgradeEvents = 0;
};

// Reading a default must not write it: the keys are still absent after all the getters have run.
TEST_F(ProgressModulesTest, DefaultsApplyWhileNoKeyIsWritten) {
    const auto shieldUnlock = shield->GetModule<UnlockableItemModule>();
    EXPECT_TRUE(shieldUnlock->isUnlocked());
    EXPECT_TRUE(shieldUnlock->defaultIsUnlocked());
    EXPECT_TRUE(shield->GetModule<NewItemModule>()->isNew());
    EXPECT_FALSE(swordUnlock->isUnlocked());
    EXPECT_FALSE(sword->GetModule<NewItemModule>()->isNew());
    EXPECT_EQ(sword->GetModule<CardItemModule>()->numOfCards(), 0);
    for (const char* key : {"UnlockableItemModule_shield", "NewItemModule_shield",
                            "UnlockableItemModule_sword", "NewItemModule_sword", "CardItemModule_sword"})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;

    // Only 1 means unlocked or new.
    engine::Prefs::SetInt("UnlockableItemModule_shield", 2);
    // 2 and -1 both read as false although the shield's defaults are true, so a written key wins
    // over the default even when its value is odd.
    engine::Prefs::SetInt("NewItemModule_shield", -1);
    EXPECT_FALSE(shieldUnlock->isUnlocked());
    EXPECT_FALSE(shield->GetModule<NewItemModule>()->isNew());
    // Resetting deletes the key instead of writing the default, so the content's default applies
    // again.
    shieldUnlock->ResetUnlockToDefault();
    EXPECT_FALSE(engine::Prefs::HasKey("UnlockableItemModule_shield"));
    EXPECT_TRUE(shieldUnlock->isUnlocked());
}

// Plain setters store the state and stay silent; events belong to the Try and Update methods. The
// fallback of -1 tells a written 0 from a missing key.
TEST_F(ProgressModulesTest, SettersWriteOneOrZeroAndRaiseNothing) {
    swordUnlock->isUnlocked(true);
    EXPECT_EQ(engine::Prefs::GetInt("UnlockableItemModule_sword", -1), 1);
    swordUnlock->isUnlocked(false);
    EXPECT_EQ(engine::Prefs::GetInt("UnlockableItemModule_sword", -1), 0);
    const auto cards = sword->GetModule<CardItemModule>();
    int cardEvents = 0;
    cards->onNumOfCardsChanged.Add([&cardEvents](CardItemModule&) { ++cardEvents; });
    cards->numOfCards(7);
    EXPECT_EQ(engine::Prefs::GetInt("CardItemModule_sword"), 7);
    ladder->upgradeLevel(4);
    EXPECT_EQ(unlockEvents, 0);
    EXPECT_EQ(cardEvents, 0);
    EXPECT_EQ(upgradeEvents, 0);
}

// Each row sets the coins, tries to unlock once, and compares the result, the stored state and the
// number of events. The price is 50, so 50 is just enough and 49 is not.
TEST_F(ProgressModulesTest, UnlockTable) {
    struct Case {
        const char* name;
        float coins;
        bool ignoreRequirements;
        bool notify;
        bool unlocked;
        int events;
    };
    const Case cases[] = {
        {"requirements met, notifying", 50, false, true, true, 1},
        {"requirements met, quietly", 80, false, false, true, 0},
        {"requirements unmet", 49, false, true, false, 0},
        {"requirements ignored", 0, true, true, true, 1},
        {"requirements ignored, quietly", 0, true, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sword is locked by default, so removing the key starts each row locked, whatever the
        // row before did.
        swordUnlock->ResetUnlockToDefault();
        unlockEvents = 0;
        coins->value(c.coins);
        // isAbleToUnlock looks at the requirements, so it is false in the rows that ignore them:
        // they have 0 coins.
        EXPECT_EQ(swordUnlock->isAbleToUnlock(), !c.ignoreRequirements && c.unlocked);
        const bool result = c.ignoreRequirements ? swordUnlock->TryUnlockIgnoreRequirement(c.notify)
                                                 : swordUnlock->TryUnlock(c.notify);
        EXPECT_EQ(result, c.unlocked);
        EXPECT_EQ(swordUnlock->isUnlocked(), c.unlocked);
        EXPECT_EQ(unlockEvents, c.events);
        EXPECT_FLOAT_EQ(coins->value(), c.coins); // nothing is paid
        // Once unlocked, both refuse.
        if (c.unlocked) {
            // Having been unlocked already is a refusal even with notify set, so listeners hear of
            // an unlock at most once.
            EXPECT_FALSE(swordUnlock->TryUnlock(true));
            EXPECT_FALSE(swordUnlock->TryUnlockIgnoreRequirement(true));
            EXPECT_FALSE(swordUnlock->isAbleToUnlock());
            EXPECT_EQ(unlockEvents, c.events);
        }
    }
}

TEST_F(ProgressModulesTest, AnItemWithoutATreeUnlocksForFree) {
    const auto shieldUnlock = shield->GetModule<UnlockableItemModule>();
    // The shield is unlocked by default, so a 0 has to be written before an unlock can be tried.
    shieldUnlock->isUnlocked(false);
    EXPECT_EQ(shieldUnlock->GetUnlockRequirementTree(), nullptr);
    // No tree gives no list at all rather than an empty one, and counts as requirements met.
    EXPECT_EQ(shieldUnlock->GetUnlockRequirements(), std::nullopt);
    EXPECT_TRUE(shieldUnlock->IsMeetRequirements());
    int events = 0;
    shieldUnlock->onItemUnlocked.Add([&events](UnlockableItemModule&) { ++events; });
    EXPECT_TRUE(shieldUnlock->TryUnlock(false));
    EXPECT_EQ(events, 0);
    // Refused because the quiet call above already unlocked the shield; the missed event is not
    // raised later.
    EXPECT_FALSE(shieldUnlock->TryUnlock(true));
    EXPECT_EQ(events, 0);
}

// The lookup goes through the leaves in order and returns the first one of the asked type that
// passes the optional predicate. The tree here holds two currencies around an empty requirement,
// so type, order and predicate each matter.
TEST_F(ProgressModulesTest, UnlockRequirementLookup) {
    swordUnlock->unlockRequirementTree(std::make_shared<CompositeRequirement>(
        CompositeRequirement::Operator::And,
        RequirementList{Price(CurrencyType::Standard, 10), std::make_shared<Requirement_Empty>(),
                        Price(CurrencyType::Premium, 3)}));
    EXPECT_EQ(Describe(swordUnlock->GetUnlockRequirements()),
              "Currency Standard 10, other, Currency Premium 3");

    std::shared_ptr<Requirement_Currency> found;
    // Both currency leaves match by type; Standard is found because it comes first.
    EXPECT_TRUE(swordUnlock->TryGetUnlockRequirement<Requirement_Currency>(found));
    EXPECT_EQ(found->currencyType(), CurrencyType::Standard);
    // The predicate passes over the Standard leaf, so the second currency, 3 Premium, is returned.
    EXPECT_TRUE(swordUnlock->TryGetUnlockRequirement<Requirement_Currency>(
        found, [](const Requirement_Currency& r) { return r.currencyType() == CurrencyType::Premium; }));
    EXPECT_FLOAT_EQ(found->requiredAmountOfCurrency(), 3.0f);
    EXPECT_FALSE(swordUnlock->TryGetUnlockRequirement<Requirement_Currency>(
        found, [](const Requirement_Currency& r) { return r.requiredAmountOfCurrency() > 100; }));
    // found still held the Premium leaf from the call before, so null shows that a failed lookup
    // clears its output.
    EXPECT_EQ(found, nullptr);
    std::shared_ptr<Requirement_IAP> purchase;
    EXPECT_FALSE(swordUnlock->TryGetUnlockRequirement<Requirement_IAP>(purchase));
    std::shared_ptr<Requirement> any;
    // Asking for the base type matches a leaf of whatever kind. It also leaves a non-null pointer
    // that the lookup without a tree must clear.
    EXPECT_TRUE(swordUnlock->TryGetUnlockRequirement<Requirement>(any));

    swordUnlock->unlockRequirementTree(nullptr);
    EXPECT_FALSE(swordUnlock->TryGetUnlockRequirement<Requirement>(any));
    EXPECT_EQ(any, nullptr);
}

// A purchase requirement does not count as met here, so neither the plain nor the paying unlock
// gets through and the item stays locked.
TEST_F(ProgressModulesTest, AnItemWhoseOnlyLeafIsAPurchaseNeverUnlocksThroughItsRequirements) {
    swordUnlock->unlockRequirementTree(std::make_shared<Requirement_IAP>());
    EXPECT_FALSE(swordUnlock->IsMeetRequirements());
    EXPECT_FALSE(swordUnlock->TryUnlock(true));
    EXPECT_FALSE(swordUnlock->TryUnlockByPaying(true));
    EXPECT_FALSE(swordUnlock->isUnlocked());
}

// The shield starts as new by default with no key. Setting true is therefore no change and raises
// nothing, yet it still writes 1; false raises once, its repeat does not, and going back to true
// raises again.
TEST_F(ProgressModulesTest, TheNewFlagRaisesOnlyOnChange) {
    const auto flag = shield->GetModule<NewItemModule>();
    int events = 0;
    flag->onNewStateChanged.Add([&events](NewItemModule&) { ++events; });
    const struct {
        bool set;
        int events;
    } steps[] = {{true, 0}, {false, 1}, {false, 1}, {true, 2}};
    for (const auto& step : steps) {
        flag->isNew(step.set);
        EXPECT_EQ(flag->isNew(), step.set);
        EXPECT_EQ(engine::Prefs::GetInt("NewItemModule_shield", -1), step.set ? 1 : 0);
        EXPECT_EQ(events, step.events);
    }
}

// Unlike the new flag, the card count raises whenever notify is set, even for the same number: 3
// set twice gives two events. The negative count is stored as given, not clamped to 0.
TEST_F(ProgressModulesTest, CardUpdatesNotifyWhenAskedChangedOrNot) {
    const auto cards = sword->GetModule<CardItemModule>();
    int events = 0;
    cards->onNumOfCardsChanged.Add([&events](CardItemModule&) { ++events; });
    const struct {
        int count;
        bool notify;
        int events;
    } steps[] = {{3, true, 1}, {3, true, 2}, {-4, false, 2}, {-4, true, 3}};
    for (const auto& step : steps) {
        cards->UpdateNumOfCards(step.count, step.notify);
        EXPECT_EQ(cards->numOfCards(), step.count);
        EXPECT_EQ(events, step.events);
    }
    // Raises the event without touching the count.
    cards->NotifyNumOfCardsChangedEvent();
    EXPECT_EQ(events, 4);
}

// Going up from level L costs the price of level L + 1, so level 1 with 20 coins ends at 0 and
// with 25 at 5. A refused attempt, or one that ignores requirements, leaves the coins alone.
TEST_F(ProgressModulesTest, UpgradeTable) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t max;
        float coins;
        bool ignoreRequirements;
        bool notify;
        bool upgraded;
        float coinsAfter;
    };
    // The last row must stay last: it leaves the ladder at the largest int with the maximum equal
    // to it, which the checks after the loop rely on.
    const Case cases[] = {
        {"level 1 to 2 costs 20", 1, 5, 20, false, true, true, 0},
        {"quietly", 1, 5, 25, false, false, true, 5},
        {"short of coins", 1, 5, 19, false, true, false, 19},
        {"at the maximum", 5, 5, 500, false, true, false, 500},
        {"above the maximum", 7, 5, 500, false, true, false, 500},
        {"ignoring requirements pays nothing", 1, 5, 0, true, true, true, 0},
        {"ignoring requirements still stops at the maximum", 5, 5, 0, true, true, false, 0},
        {"the base maximum is never reached from below", std::numeric_limits<int32_t>::max() - 1,
         std::numeric_limits<int32_t>::max(), 0, true, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ladder->max(c.max);
        // The setter takes levels past the maximum as they are: the row with level 7 and maximum 5
        // expects 7 to remain.
        ladder->upgradeLevel(c.level);
        coins->value(c.coins);
        // Reset after the preparations, so only the attempt itself is counted.
        upgradeEvents = 0;
        const bool result = c.ignoreRequirements ? ladder->TryUpgradeIgnoreRequirement(c.notify)
                                                 : ladder->TryUpgrade(c.notify);
        EXPECT_EQ(result, c.upgraded);
        // c.level + 1 is evaluated only for a successful row; its highest input is the largest int
        // minus 1, so the sum does not overflow.
        EXPECT_EQ(ladder->upgradeLevel(), c.upgraded ? c.level + 1 : c.level);
        EXPECT_EQ(upgradeEvents, c.upgraded && c.notify ? 1 : 0);
        EXPECT_FLOAT_EQ(coins->value(), c.coinsAfter);
    }
    // At the largest int the base module is at its maximum and goes no further.
    EXPECT_TRUE(ladder->isMaxUpgradeLevel());
    EXPECT_FALSE(ladder->isAbleToUpgrade());
    // Ignoring requirements does not lift the maximum. One more level would overflow the int.
    EXPECT_FALSE(ladder->TryUpgradeIgnoreRequirement(true));
}

// At level 3 the next level is 4, so the current requirement is 10 x 4 = 40 coins. The methods
// ending in OfLevel take the target level itself: 7 asks for 70.
TEST_F(ProgressModulesTest, CurrentRequirementsAreThoseOfTheNextLevel) {
    ladder->max(10);
    ladder->upgradeLevel(3);
    EXPECT_EQ(Describe(ladder->GetCurrentUpgradeRequirements()), "Currency Standard 40");
    std::shared_ptr<Requirement_Currency> found;
    EXPECT_TRUE(ladder->TryGetCurrentUpgradeRequirement<Requirement_Currency>(found));
    EXPECT_FLOAT_EQ(found->requiredAmountOfCurrency(), 40.0f);
    EXPECT_TRUE(ladder->TryGetUpgradeRequirementOfLevel<Requirement_Currency>(7, found));
    EXPECT_FLOAT_EQ(found->requiredAmountOfCurrency(), 70.0f);
    std::shared_ptr<Requirement_Empty> none;
    EXPECT_FALSE(ladder->TryGetCurrentUpgradeRequirement<Requirement_Empty>(none));
    coins->value(40);
    EXPECT_TRUE(ladder->IsMeetCurrentRequirements());
    // Level 5 costs 50 and the balance is 40.
    EXPECT_FALSE(ladder->IsMeetRequirementsOfLevel(5));
    // Executing pays without testing and levels nothing up.
    ladder->ExecuteCurrentUpgradeRequirements();
    EXPECT_FLOAT_EQ(coins->value(), 0.0f);
    ladder->ExecuteUpgradeRequirementsOfLevel(1);
    EXPECT_FLOAT_EQ(coins->value(), 0.0f); // refused by the currency: 10 > 0
    EXPECT_EQ(ladder->upgradeLevel(), 3);
    // The level goes back to the default of 1, not to 0 and not one step down.
    ladder->ResetUpgradeLevelToDefault();
    EXPECT_EQ(ladder->upgradeLevel(), 1);
    EXPECT_EQ(ladder->defaultUpgradeLevel(), 1);
}

// Entry i belongs to level i + 2, since level 1 is where an item starts and costs nothing here.
// With a maximum of 5 the list has five entries, for levels 2 to 6. Entries for levels already
// reached, and for the one past the maximum, are empty lists, so the index still tells the level.
TEST_F(ProgressModulesTest, AllUpgradeRequirementsAreListedUpToAFiniteMaximumOnly) {
    ladder->max(5);
    ladder->upgradeLevel(2);
    const auto all = ladder->GetAllUpgradeRequirements();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_TRUE(all[0].empty()); // level 2: below the current level's next
    // Index 1 is level 3, the next one from level 2, at 10 x 3 = 30.
    EXPECT_EQ(Describe(all[1]), "Currency Standard 30");
    EXPECT_EQ(Describe(all[2]), "Currency Standard 40");
    EXPECT_EQ(Describe(all[3]), "Currency Standard 50");
    EXPECT_TRUE(all[4].empty()); // level 6 does not exist
    ladder->upgradeLevel(0);     // after a downgrade, every level is listed
    EXPECT_EQ(Describe(ladder->GetAllUpgradeRequirements()[0]), "Currency Standard 20");

    // The base maximum (the largest int) means no table: nothing is listed, nothing is asked.
    ladder->max(std::numeric_limits<int32_t>::max());
    // The listings above have raised the counter, so it is cleared before the check that no level
    // is queried. Walking up to the largest int would mean over two billion calls.
    ladder->asked = 0;
    EXPECT_TRUE(ladder->GetAllUpgradeRequirements().empty());
    EXPECT_EQ(ladder->asked, 0);
}

// CreateModule builds the module without content, so the level of 1 and the unlimited maximum come
// from the class's own defaults.
TEST_F(ProgressModulesTest, AModuleMadeInCodeStartsAtLevelOne) {
    const auto made = ItemModule::CreateModule<LadderModule>(*bow);
    EXPECT_EQ(made->upgradeLevel(), 1);
    EXPECT_EQ(made->maxUpgradeLevel(), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(made->isMaxUpgradeLevel());
}

// The state of one run, read back by the next over the same data folder: unlock, new flag, cards and
// ad progress are kept; the upgrade level is not.
TEST(ProgressModulesRestart, StoredStateSurvivesARestartAndTheUpgradeLevelDoesNot) {
    // The process id keeps test runs going on at the same time out of each other's folder. A
    // leftover folder with the same id is removed first, and removing a missing path is no error.
    const auto kept = std::filesystem::temp_directory_path() / ("zr-progress-" + std::to_string(::getpid()));
    std::filesystem::remove_all(kept);
    // What a start of the game does for this test: register the types, then load the content. It
    // runs once in each world, so both runs begin alike.
    const auto boot = [] {
        RegisterItemsTypes();
        engine::Register<LadderModule>();
        persistence_test::LoadContent(ProgressItems());
    };
    {
        engine::testing::World world;
        boot();
        auto& sword = Asset<ItemSO>("i/Sword");
        auto& shield = Asset<ItemSO>("i/Shield");
        // Each flag is set to the opposite of its default, here and for the shield below. If the
        // second run fell back to defaults, every one of the four flag rows would fail.
        EXPECT_TRUE(sword.GetModule<UnlockableItemModule>()->TryUnlockIgnoreRequirement(false));
        sword.GetModule<NewItemModule>()->isNew(true);
        sword.GetModule<CardItemModule>()->UpdateNumOfCards(-3, false);
        shield.GetModule<NewItemModule>()->isNew(false);
        shield.GetModule<UnlockableItemModule>()->isUnlocked(false);
        Requirement_RewardedAd ads;
        // The item is set before the progress, because the progress key carries its guid:
        // RewardedAdProgress_sword.
        ads.itemSO(&sword);
        ads.requiredRewardedAd(4);
        ads.progressRewardedAd(2);
        Asset<ItemSO>("i/Bow").GetModule<LadderModule>()->upgradeLevel(6);
        // Quit comes before the copy, so whatever is saved on quitting is in the copied folder,
        // and the copy comes before the world goes out of scope.
        world.Quit();
        std::filesystem::copy(world.dataPath(), kept, std::filesystem::copy_options::recursive);
        // Drops the loaded assets. Modules that stayed in memory would still hold level 6, and the
        // second run would not be a restart.
        engine::AssetDatabase::UnloadAll();
    }
    {
        engine::testing::World world;
        // The new world may already have files in its data folder; without overwrite_existing the
        // copy would throw on the first one that exists.
        std::filesystem::copy(kept, world.dataPath(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        // The second world's Prefs exist before the copy, so they have to read the files again,
        // and they do so before the modules are asked for their state.
        engine::Prefs::Reload();
        boot();
        auto& sword = Asset<ItemSO>("i/Sword");
        auto& shield = Asset<ItemSO>("i/Shield");
        // Flags convert to 1 or 0, so that all rows share one integer comparison. The bow's 1 is
        // the default level, not the 6 set in the first run.
        const struct {
            const char* what;
            int value;
            int expected;
        } rows[] = {
            {"sword unlocked", sword.GetModule<UnlockableItemModule>()->isUnlocked(), 1},
            {"sword new", sword.GetModule<NewItemModule>()->isNew(), 1},
            {"sword cards", sword.GetModule<CardItemModule>()->numOfCards(), -3},
            {"shield new", shield.GetModule<NewItemModule>()->isNew(), 0},
            {"shield unlocked", shield.GetModule<UnlockableItemModule>()->isUnlocked(), 0},
            {"sword ads watched", engine::Prefs::GetInt("RewardedAdProgress_sword"), 2},
            {"bow level", Asset<ItemSO>("i/Bow").GetModule<LadderModule>()->upgradeLevel(), 1},
        };
        for (const auto& row : rows)
            EXPECT_EQ(row.value, row.expected) << row.what;
    }
    std::filesystem::remove_all(kept);
}

} // namespace
